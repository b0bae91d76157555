#include "platform/jet/writer/IndexLeaf.h"

#include "platform/base/Error.h"
#include "platform/jet/JetBytes.h"

#include <algorithm>
#include <set>

namespace jet {

namespace {

constexpr int entryEndsOffset = 27;
constexpr int entriesOffset = 480;

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(sizeof value, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray sortCode(QChar character)
{
    static const QByteArray letters = QByteArray::fromHex("4A4C4D4F51535557595B5C5E6062646668696B6D6F7173757678");
    const char ascii = character.toUpper().toLatin1();
    if (ascii >= 'A' && ascii <= 'Z')
        return letters.sliced(ascii - 'A', 1);
    if (ascii >= '0' && ascii <= '9')
        return {1, char(0x36 + 2 * (ascii - '0'))};
    if (ascii == ' ')
        return "\x07";
    if (ascii == '_')
        return "\x2B\x03";
    throw Error(errorNumber::invalidArgument, QString("A table name cannot hold '%1'.").arg(character));
}

QByteArray keyOf(const JetValue& value)
{
    QByteArray key = "\x7F";
    if (const auto* number = std::get_if<int>(&value))
        return key + bigEndian(quint32(*number) ^ 0x80000000);
    for (const QChar character : std::get<QString>(value))
        key += sortCode(character);
    return key.append("\1\0", 2);
}

} // namespace

IndexLeaf writeIndexLeaf(PageFile& file, int definitionPage, const Index& index, const JetTable& table,
                         const std::vector<RowPointer>& pointers)
{
    std::set<QByteArray> keys;
    std::set<QByteArray> entries;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        QByteArray key;
        for (const int column : index.columns)
            key += keyOf(table.rows[row][column]);
        keys.insert(key);
        entries.insert(key + bigEndian(pointers[row]));
    }

    const int number = file.appendPage(PageType::IndexLeaf);
    char* page = file.page(number);
    qsizetype used = 0;
    for (const QByteArray& entry : entries) {
        if (entriesOffset + used + entry.size() > pageSize)
            throw Error(errorNumber::overflow, "There are too many tables for one Access file.");
        std::ranges::copy(entry, page + entriesOffset + used);
        used += entry.size();
        setBit(page + entryEndsOffset, used);
    }
    put<quint16>(page + 2, pageSize - entriesOffset - used);
    put<quint32>(page + 4, definitionPage);
    return {number, int(keys.size())};
}

} // namespace jet
