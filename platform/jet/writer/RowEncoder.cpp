#include "platform/jet/writer/RowEncoder.h"

#include "platform/base/Error.h"
#include "platform/jet/JetBytes.h"

#include <QVarLengthArray>

#include <algorithm>

namespace jet {

namespace {

constexpr int maxRowSize = 4060;
constexpr int maxTextWidth = 255;

constexpr quint32 longValueOwner = 0x4C41564C; // "LVAL"
constexpr int longValueHeadSize = 12;
constexpr int maxInlineSize = 64;
constexpr int maxSingleRowSize = 4076;
constexpr int chainPieceSize = maxSingleRowSize - sizeof(RowPointer);
constexpr quint32 inlineFlag = 0x80000000;
constexpr quint32 singleRowFlag = 0x40000000;

template <typename Value>
const Value& as(const JetValue& value)
{
    if (const auto* held = std::get_if<Value>(&value))
        return *held;
    throw Error(errorNumber::typeMismatch, "A value does not suit the type of its column.");
}

/// Readers would take a leading byte-order mark for the sign of compressed text.
QStringView storedText(const JetValue& value)
{
    QStringView text = as<QString>(value);
    while (text.startsWith(QChar::ByteOrderMark))
        text = text.sliced(1);
    return text;
}

/// What every row takes besides its variable values.
qsizetype frameSize(const std::vector<JetColumn>& columns)
{
    qsizetype size = 2 + (std::ssize(columns) + 7) / 8 + 4;
    for (const JetColumn& column : columns)
        size += isVariable(column.type) ? 2 : fixedSize(column.type);
    return size;
}

/// What a value takes in its row when long values are kept outside.
qsizetype variableSize(JetType type, const JetValue& value)
{
    if (isNull(value) || !isVariable(type))
        return 0;
    if (isLongValue(type))
        return longValueHeadSize;
    return type == JetType::Text ? 2 * storedText(value).size() : as<QByteArray>(value).size();
}

qsizetype variableSize(const std::vector<JetColumn>& columns, const JetRow& row)
{
    if (row.size() != columns.size())
        throw Error(errorNumber::invalidArgument, "A row does not have one value for each column.");
    qsizetype size = 0;
    for (size_t i = 0; i < row.size(); ++i)
        size += variableSize(columns[i].type, row[i]);
    return size;
}

/// False when no text of the row is long enough for that to save room.
bool turnLongestTextIntoMemo(std::vector<JetColumn>& columns, const JetRow& row)
{
    JetColumn* longest = nullptr;
    qsizetype longestSize = longValueHeadSize;
    for (size_t i = 0; i < row.size(); ++i) {
        const qsizetype size = variableSize(columns[i].type, row[i]);
        if (columns[i].type == JetType::Text && size > longestSize) {
            longest = &columns[i];
            longestSize = size;
        }
    }
    if (longest)
        longest->type = JetType::Memo;
    return longest != nullptr;
}

void widenTextColumns(JetTable& table)
{
    for (const JetRow& row : table.rows) {
        for (size_t i = 0; i < std::min(row.size(), table.columns.size()); ++i) {
            if (const auto* text = std::get_if<QString>(&row[i]))
                table.columns[i].width = std::max(table.columns[i].width, int(text->size()));
        }
    }
    for (JetColumn& column : table.columns) {
        if (column.type == JetType::Text && column.width > maxTextWidth)
            column.type = JetType::Memo;
    }
}

} // namespace

bool isVariable(JetType type)
{
    return type == JetType::Binary || type == JetType::Text || isLongValue(type);
}

bool isLongValue(JetType type)
{
    return type == JetType::Ole || type == JetType::Memo;
}

int fixedSize(JetType type)
{
    switch (type) {
    case JetType::Byte:
        return 1;
    case JetType::Integer:
        return 2;
    case JetType::Long:
        return 4;
    case JetType::DateTime:
        return 8;
    default:
        if (type == JetType::Boolean || isVariable(type))
            return 0;
        throw Error(errorNumber::invalidArgument, "Columns of this type cannot be written.");
    }
}

void fitColumns(JetTable& table)
{
    widenTextColumns(table);

    // A memo takes more room than a very short text, so a change may push a row over the limit that did fit.
    const qsizetype room = maxRowSize - frameSize(table.columns);
    for (bool changed = true; changed;) {
        changed = false;
        for (const JetRow& row : table.rows) {
            while (variableSize(table.columns, row) > room && turnLongestTextIntoMemo(table.columns, row))
                changed = true;
        }
    }
}

RowEncoder::RowEncoder(PageFile& file, const std::vector<JetColumn>& columns)
    : mFile(file), mColumns(columns), mFrameSize(frameSize(columns))
{
    for (size_t i = 0; i < columns.size(); ++i) {
        if (isLongValue(columns[i].type))
            mLongValues.try_emplace(i, file, longValueOwner);
    }
}

QByteArrayView RowEncoder::encode(const JetRow& row)
{
    qsizetype spareBytes = maxRowSize - mFrameSize - variableSize(mColumns, row);
    if (spareBytes < 0)
        throw Error(errorNumber::overflow, "A record is too large for an Access file.");

    mRow.resize(0);
    append<quint16>(mRow, row.size());
    for (size_t i = 0; i < row.size(); ++i)
        appendFixed(mColumns[i].type, row[i]);

    QVarLengthArray<quint16> starts;
    for (size_t i = 0; i < row.size(); ++i) {
        if (isVariable(mColumns[i].type)) {
            starts.append(quint16(mRow.size()));
            appendVariable(i, row[i], spareBytes);
        }
    }
    if (!starts.isEmpty()) {
        append<quint16>(mRow, mRow.size());
        std::for_each(starts.rbegin(), starts.rend(), [&](quint16 start) { append<quint16>(mRow, start); });
        append<quint16>(mRow, starts.size());
    }
    appendNullMask(row);
    return mRow;
}

void RowEncoder::appendFixed(JetType type, const JetValue& value)
{
    if (isNull(value))
        mRow.append(fixedSize(type), '\0');
    else if (type == JetType::Byte)
        append<quint8>(mRow, as<int>(value));
    else if (type == JetType::Integer)
        append<qint16>(mRow, qint16(as<int>(value)));
    else if (type == JetType::Long)
        append<qint32>(mRow, as<int>(value));
    else if (type == JetType::DateTime)
        append<double>(mRow, serialOf(as<Date>(value)));
}

void RowEncoder::appendVariable(size_t column, const JetValue& value, qsizetype& spareBytes)
{
    if (isNull(value))
        return;
    const JetType type = mColumns[column].type;
    if (type == JetType::Text) {
        appendText(mRow, storedText(value));
    } else if (type == JetType::Binary) {
        mRow.append(as<QByteArray>(value));
    } else if (type == JetType::Ole) {
        appendLongValue(column, as<QByteArray>(value), spareBytes);
    } else {
        QByteArray bytes;
        appendText(bytes, storedText(value));
        appendLongValue(column, bytes, spareBytes);
    }
}

void RowEncoder::appendLongValue(size_t column, const QByteArray& bytes, qsizetype& spareBytes)
{
    const auto appendHead = [&](quint32 flag, RowPointer data) {
        append<quint32>(mRow, quint32(bytes.size()) | flag);
        append<quint32>(mRow, data);
        append<quint32>(mRow, 0);
    };
    if (bytes.size() >= singleRowFlag)
        throw Error(errorNumber::overflow, "A value is too large for an Access file.");

    if (bytes.size() <= std::min<qsizetype>(maxInlineSize, spareBytes)) {
        appendHead(inlineFlag, 0);
        mRow.append(bytes);
        spareBytes -= bytes.size();
    } else if (bytes.size() <= maxSingleRowSize) {
        appendHead(singleRowFlag, mLongValues.at(column).add(bytes));
    } else {
        appendHead(0, storeChain(mLongValues.at(column), bytes));
    }
}

/// Each piece has a page to itself, and begins with a pointer to the next one.
RowPointer RowEncoder::storeChain(RowPages& pages, QByteArrayView bytes)
{
    const RowPointer first = RowPointer(mFile.pageCount()) * 256;
    pages.closePage();
    while (!bytes.isEmpty()) {
        const qsizetype size = std::min<qsizetype>(bytes.size(), chainPieceSize);
        QByteArray piece;
        append<quint32>(piece, size < bytes.size() ? RowPointer(mFile.pageCount() + 1) * 256 : 0);
        pages.add(piece.append(bytes.first(size)));
        pages.closePage();
        bytes = bytes.sliced(size);
    }
    return first;
}

/// A Boolean has no other place than its bit here.
void RowEncoder::appendNullMask(const JetRow& row)
{
    const qsizetype start = mRow.size();
    mRow.append((std::ssize(row) + 7) / 8, '\0');
    for (size_t i = 0; i < row.size(); ++i) {
        if (!isNull(row[i]) && (mColumns[i].type != JetType::Boolean || as<bool>(row[i])))
            setBit(mRow.data() + start, qsizetype(i));
    }
}

} // namespace jet
