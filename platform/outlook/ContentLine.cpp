#include "platform/outlook/ContentLine.h"

#include "platform/base/Text.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace {

constexpr qsizetype maxLineLength = 75;

bool same(QByteArrayView left, QByteArrayView right)
{
    return left.size() == right.size() && left.compare(right, Qt::CaseInsensitive) == 0;
}

qsizetype indexOutsideQuotes(QByteArrayView bytes, char wanted, qsizetype from)
{
    bool isQuoted = false;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (bytes[i] == wanted && !isQuoted)
            return i;
        isQuoted = isQuoted != (bytes[i] == '"');
    }
    return bytes.size();
}

QByteArray nameOf(const QByteArray& parameter)
{
    return parameter.split('=').front().trimmed();
}

QByteArray valueOf(const QByteArray& parameter)
{
    return parameter.sliced(parameter.indexOf('=') + 1).replace('"', "").trimmed();
}

QByteArray folded(const QByteArray& line)
{
    if (line.size() <= maxLineLength)
        return line;
    QByteArray result;
    qsizetype length = 0;
    for (const char byte : line) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (length > maxLineLength - 4 && !continuesCharacter) {
            result += "\r\n ";
            length = 1;
        }
        result += byte;
        ++length;
    }
    return result;
}

/// Escapes the marks of the syntax, and leaves out the control characters that a value may not hold.
QByteArray escaped(const QString& text, LineSyntax syntax)
{
    const bool isStandard = syntax == LineSyntax::Standard;
    QByteArray result;
    for (const char byte : withLineEnds(text, "\n").toUtf8()) {
        if (byte == '\n')
            result += isStandard ? "\\n" : "\r\n";
        else if (byte == ';' || (isStandard && (byte == ',' || byte == '\\')))
            result.append('\\').append(byte);
        else if (byte == '\t' || (quint8(byte) >= ' ' && byte != 0x7F))
            result += byte;
    }
    return result;
}

QByteArray toQuotedPrintable(const QByteArray& bytes)
{
    const QByteArray encoded = bytes.toPercentEncoding(";\\", {}, '=');
    QByteArray result;
    qsizetype length = maxLineLength;
    for (qsizetype i = 0; i < encoded.size(); i += encoded[i] == '=' ? 3 : 1) {
        if (length > maxLineLength - 3) {
            result += "=\r\n";
            length = 0;
        }
        const qsizetype size = encoded[i] == '=' ? 3 : 1;
        result += encoded.sliced(i, size);
        length += size;
    }
    return result;
}

QByteArray fromQuotedPrintable(const QByteArray& encoded)
{
    const auto isHex = [&](qsizetype i) { return i < encoded.size() && std::isxdigit(quint8(encoded[i])); };
    QByteArray bytes;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '=' && isHex(i + 1) && isHex(i + 2)) {
            bytes += QByteArray::fromHex(encoded.sliced(i + 1, 2));
            i += 2;
        } else {
            bytes += encoded[i];
        }
    }
    return bytes;
}

QString inCharset(const QByteArray& bytes, const QByteArray& charset)
{
    if (!charset.isEmpty() && !same(charset, "UTF-8")) {
        if (QStringDecoder decoder(charset.constData()); decoder.isValid())
            return decoder(bytes);
    }
    return decodeText(bytes);
}

} // namespace

ContentLine::ContentLine(const QByteArray& head, const QByteArray& value)
    : mLine(head + ':' + value), mSource(folded(mLine))
{
    locateName();
}

ContentLine ContentLine::withText(QByteArray head, const QStringList& parts, LineSyntax syntax)
{
    QByteArrayList values;
    for (const QString& part : parts)
        values += escaped(part, syntax);
    if (syntax == LineSyntax::Standard)
        return {head, values.join(';')};

    head += ";CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE";
    const QByteArray encoded = toQuotedPrintable(values.join(';'));
    ContentLine line(head, QByteArray(encoded).replace("=\r\n", ""));
    line.mSource = head + ':' + encoded;
    return line;
}

std::optional<ContentLine> ContentLine::parse(QByteArray unfolded, QByteArray source)
{
    ContentLine line;
    line.mLine = std::move(unfolded);
    line.mSource = std::move(source);
    return line.locateName() ? std::optional(std::move(line)) : std::nullopt;
}

bool ContentLine::locateName()
{
    mColon = indexOutsideQuotes(mLine, ':', 0);
    mNameEnd = indexOutsideQuotes(QByteArrayView(mLine).first(mColon), ';', 0);
    mNameStart = QByteArrayView(mLine).first(mNameEnd).lastIndexOf('.') + 1;
    return mColon < mLine.size() && mNameStart < mNameEnd;
}

bool ContentLine::is(QByteArrayView name) const
{
    return same(QByteArrayView(mLine).sliced(mNameStart, mNameEnd - mNameStart), name);
}

QByteArrayList ContentLine::parameters() const
{
    QByteArrayList list;
    for (qsizetype start = mNameEnd + 1; start < mColon;) {
        const qsizetype end = indexOutsideQuotes(QByteArrayView(mLine).first(mColon), ';', start);
        list += mLine.sliced(start, end - start);
        start = end + 1;
    }
    return list;
}

QByteArray ContentLine::parameter(QByteArrayView name) const
{
    for (const QByteArray& parameter : parameters()) {
        if (same(nameOf(parameter), name))
            return valueOf(parameter);
    }
    return {};
}

bool ContentLine::hasType(QByteArrayView type) const
{
    const auto isWanted = [&](const QByteArray& candidate) { return same(candidate, type); };
    return std::ranges::any_of(parameters(), [&](const QByteArray& parameter) {
        return same(nameOf(parameter), "TYPE") ? std::ranges::any_of(valueOf(parameter).split(','), isWanted)
                                               : isWanted(nameOf(parameter));
    });
}

bool ContentLine::isQuotedPrintable() const
{
    return std::ranges::any_of(
        parameters(), [](const QByteArray& parameter) { return same(valueOf(parameter), "QUOTED-PRINTABLE"); });
}

QByteArray ContentLine::plainHead() const
{
    QByteArray head = mLine.first(mNameEnd);
    for (const QByteArray& parameter : parameters()) {
        const QByteArray name = nameOf(parameter).toUpper();
        if (name != "ENCODING" && name != "QUOTED-PRINTABLE" && name != "CHARSET" && name != "VALUE")
            head += ';' + parameter;
    }
    return head;
}

QStringList ContentLine::decode(LineSyntax syntax, bool split) const
{
    const QByteArray spelt = mLine.sliced(mColon + 1);
    const QString text = inCharset(isQuotedPrintable() ? fromQuotedPrintable(spelt) : spelt, parameter("CHARSET"));

    QStringList parts{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (text[i] == '\\' && (next == ';' || (syntax == LineSyntax::Standard && !next.isNull()))) {
            parts.back() += next.toLower() == 'n' ? '\n' : next;
            ++i;
        } else if (text[i] == ';' && split) {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    for (QString& part : parts)
        part = withLineEnds(part, "\r\n");
    return parts;
}
