#include "ZuduIO/import/DelimitedText.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace {

/// Far more than any address book, and little enough to be held in memory twice.
constexpr qint64 maxFileSize = qint64(512) << 20;

struct Piece {
    QString value;
    /// The piece is blanks only, or nothing, and not quoted.
    bool blank = true;
};

/// Splits the text into records of pieces, one record per line, the quoted line breaks aside.
class Records {
public:
    Records(QStringView text, QChar delimiter) : mText(text), mDelimiter(delimiter) {}

    /// False at the end of the text. A blank last piece is left out, as is a line of blanks.
    bool next(std::vector<Piece>& pieces)
    {
        pieces.clear();
        if (mPosition >= mText.size())
            return false;
        for (;;) {
            pieces.push_back(piece());
            if (mPosition < mText.size() && mText[mPosition] == mDelimiter) {
                ++mPosition;
                continue;
            }
            endLine();
            break;
        }
        if (pieces.back().blank)
            pieces.pop_back();
        return true;
    }

private:
    Piece piece()
    {
        if (mPosition < mText.size() && mText[mPosition] == '"')
            return quotedPiece();
        const qsizetype start = mPosition;
        while (mPosition < mText.size() && !isEnd(mText[mPosition]))
            ++mPosition;
        Piece piece{mText.sliced(start, mPosition - start).toString()};
        piece.blank = std::ranges::all_of(piece.value, [](QChar c) { return c == ' '; });
        return piece;
    }

    Piece quotedPiece()
    {
        const int firstLine = mLine;
        Piece piece{{}, false};
        ++mPosition;
        for (;;) {
            const qsizetype quote = mText.indexOf('"', mPosition);
            if (quote < 0)
                throw Error(errorNumber::badFileFormat,
                            QString("The quoted value that begins on line %1 has no closing quote").arg(firstLine));
            const QStringView part = mText.sliced(mPosition, quote - mPosition);
            mLine += int(part.count('\n') + part.count('\r') - part.count(u"\r\n"));
            piece.value += part;
            mPosition = quote + 1;
            if (mPosition < mText.size() && mText[mPosition] == '"') {
                piece.value += '"';
                ++mPosition;
                continue;
            }
            break;
        }
        // Whatever follows the closing quote before the delimiter belongs to the value as it stands.
        const qsizetype start = mPosition;
        while (mPosition < mText.size() && !isEnd(mText[mPosition]))
            ++mPosition;
        piece.value += mText.sliced(start, mPosition - start);
        return piece;
    }

    bool isEnd(QChar c) const { return c == mDelimiter || c == '\r' || c == '\n'; }

    void endLine()
    {
        if (mPosition < mText.size() && mText[mPosition] == '\r')
            ++mPosition;
        if (mPosition < mText.size() && mText[mPosition] == '\n')
            ++mPosition;
        ++mLine;
    }

    QStringView mText;
    QChar mDelimiter;
    qsizetype mPosition = 0;
    int mLine = 1;
};

QString decoded(QByteArrayView bytes)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decoder(bytes.sliced(2));
    } else {
        text = decodeText(bytes);
    }
    if (text.isEmpty())
        throw Error(errorNumber::badFileFormat, "The file is empty");
    if (text.contains(QChar::Null))
        throw Error(errorNumber::badFileFormat, "The file is not a text file");
    return text;
}

QByteArray fileContent(const QString& path)
{
    const auto refuse = [&] {
        return Error(errorNumber::outOfMemory, QString("The file %1 is too large to be read").arg(path));
    };
    if (QFileInfo(path).size() > maxFileSize)
        throw refuse();
    // It may have grown since.
    QByteArray bytes = readFile(path, maxFileSize + 1);
    if (bytes.size() > maxFileSize)
        throw refuse();
    return bytes;
}

QStringList fieldNames(const std::vector<Piece>& header)
{
    QStringList names;
    QSet<QString> taken;
    int emptyNames = 0;
    for (const Piece& piece : header) {
        QString name = piece.value.isEmpty() ? "_Empty" + QString::number(emptyNames++) : piece.value;
        if (taken.contains(name))
            name += QString::number(names.size());
        if (taken.contains(name))
            throw Error(errorNumber::badFileFormat, QString("The header names the field \"%1\" twice").arg(name));
        taken.insert(name);
        names += name;
    }
    return names;
}

/// Refuses a comma-separated file whose one field holds semicolons, as spreadsheets write it in many languages: read
/// with commas, its every row would be one field, and nothing would be paired.
QStringList headerNames(const std::vector<Piece>& header, QChar delimiter)
{
    if (delimiter == ',' && header.size() == 1 && header.front().value.contains(';'))
        throw Error(errorNumber::badFileFormat,
                    "The file appears to be separated by semicolons, but the import reads fields separated by commas");
    return fieldNames(header);
}

SourceTable parse(QStringView text, QChar delimiter, const std::function<void()>& eachRow)
{
    Records records(text, delimiter);
    std::vector<Piece> pieces;
    records.next(pieces);
    SourceTable table;
    for (const QString& name : headerNames(pieces, delimiter))
        table.columns.push_back({name, JetType::Memo});
    while (records.next(pieces)) {
        if (eachRow)
            eachRow();
        JetRow& row = table.rows.emplace_back(table.columns.size());
        for (size_t i = 0; i < std::min(pieces.size(), row.size()); ++i)
            row[i] = std::move(pieces[i].value);
    }
    return table;
}

} // namespace

QStringList delimitedFieldNames(const QString& path, QChar delimiter)
{
    const QString text = decoded(fileContent(path));
    Records records(text, delimiter);
    std::vector<Piece> header;
    records.next(header);
    return headerNames(header, delimiter);
}

SourceTable readDelimitedText(const QString& path, QChar delimiter, const std::function<void()>& eachRow)
{
    return parseDelimitedText(fileContent(path), delimiter, eachRow);
}

SourceTable parseDelimitedText(QByteArrayView bytes, QChar delimiter, const std::function<void()>& eachRow)
{
    return parse(decoded(bytes), delimiter, eachRow);
}
