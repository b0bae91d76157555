#include "platform/desktop/MailMessage.h"

#include "platform/base/Error.h"
#include "platform/base/Text.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int unknownRecipient = 32014;
constexpr qsizetype longestLine = 76;

QString onOneLine(const QString& text)
{
    static const QRegularExpression controls(R"([\x00-\x1f\x7f\x{85}\x{2028}\x{2029}]+)");
    return QString(text).replace(controls, " ");
}

QStringList entriesOf(const QString& list)
{
    QStringList entries = list.split(';');
    for (QString& entry : entries)
        entry = onOneLine(entry).trimmed();
    if (entries.last().isEmpty())
        entries.removeLast();
    return entries;
}

QStringList addressesOf(const QString& list)
{
    static const QRegularExpression named("^[^<>]*<([^<>]*)>$");
    // To sendmail, a leading "-", "|" or "/" would mean an option, a command or a file.
    static const QRegularExpression address(R"(^[^-|/\s<>(),:"\\][^\s<>(),:"\\]*$)");

    QStringList addresses = entriesOf(list);
    for (QString& entry : addresses) {
        entry.replace(named, "\\1");
        if (!entry.contains(address))
            throw Error(unknownRecipient, QString("Unknown recipient \"%1\"").arg(entry));
    }
    return addresses;
}

QByteArray mailtoList(const QString& list)
{
    QByteArrayList encoded;
    for (const QString& entry : entriesOf(list)) {
        if (!entry.isEmpty())
            encoded << QUrl::toPercentEncoding(entry, "@");
    }
    return encoded.join(',');
}

QByteArray addressHeader(const QByteArray& name, const QString& list)
{
    const QStringList addresses = addressesOf(list);
    return addresses.isEmpty() ? QByteArray() : name + ": " + addresses.join(",\n ").toUtf8() + '\n';
}

/// The text itself when it is short and plain, else encoded words (RFC 2047), which must not split a character.
QByteArray headerText(const QString& text)
{
    constexpr qsizetype bytesPerWord = 39;
    const QByteArray bytes = onOneLine(text).toUtf8();
    const bool isAscii = std::ranges::all_of(bytes, [](uchar byte) { return byte < 0x80; });
    if (isAscii && bytes.size() <= longestLine && !bytes.contains("=?"))
        return bytes;

    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        end = std::min(start + bytesPerWord, bytes.size());
        while (end < bytes.size() && (bytes[end] & 0xc0) == 0x80)
            --end;
        words << "=?UTF-8?B?" + bytes.sliced(start, end - start).toBase64() + "?=";
    }
    return words.join("\n ");
}

QByteArray quotedPrintableLine(const QByteArray& line)
{
    QByteArray encoded;
    qsizetype column = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const uchar byte = line[i];
        const bool isPlain = byte == ' ' ? i + 1 < line.size() : byte > ' ' && byte <= '~' && byte != '=';
        const QByteArray piece = isPlain ? line.sliced(i, 1) : '=' + line.sliced(i, 1).toHex().toUpper();
        if (column + piece.size() >= longestLine) {
            encoded += "=\n";
            column = 0;
        }
        encoded += piece;
        column += piece.size();
    }
    return encoded + '\n';
}

} // namespace

bool MailMessage::hasRecipients() const
{
    return !(to + cc + bcc).trimmed().isEmpty();
}

QUrl MailMessage::toMailto() const
{
    const std::pair<QByteArray, QByteArray> fields[] = {
        {"cc", mailtoList(cc)},
        {"bcc", mailtoList(bcc)},
        {"subject", QUrl::toPercentEncoding(onOneLine(subject))},
        {"body", QUrl::toPercentEncoding(withLineEnds(body, "\r\n"))},
    };
    QByteArrayList query;
    for (const auto& [name, value] : fields) {
        if (!value.isEmpty())
            query << name + '=' + value;
    }
    return QUrl::fromEncoded("mailto:" + mailtoList(to) + (query.isEmpty() ? "" : "?") + query.join('&'));
}

QStringList MailMessage::recipients() const
{
    return addressesOf(to) + addressesOf(cc) + addressesOf(bcc);
}

QByteArray MailMessage::toMime() const
{
    QByteArray mime = addressHeader("To", to) + addressHeader("Cc", cc);
    mime += "Subject: " + headerText(subject) + '\n';
    mime += "MIME-Version: 1.0\n"
            "Content-Type: text/plain; charset=UTF-8\n"
            "Content-Transfer-Encoding: quoted-printable\n\n";
    for (const QString& line : splitLines(body))
        mime += quotedPrintableLine(line.toUtf8());
    return mime;
}
