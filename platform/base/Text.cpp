#include "platform/base/Text.h"

#include <QStringDecoder>

QString decodeText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    // The code page is Latin-1 but for these 32 characters.
    static constexpr char16_t from0x80[] = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ";
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text)
        if (character.unicode() >= 0x80 && character.unicode() < 0xa0)
            character = from0x80[character.unicode() - 0x80];
    return text;
}

QStringList splitLines(QStringView text)
{
    QStringList lines = withLineEnds(text.toString(), "\n").split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString withLineEnds(QString text, const QString& lineEnd)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', lineEnd);
}

QString escapeHtml(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const char32_t character : text.toUcs4()) {
        if (character == '&')
            escaped += u"&amp;";
        else if (character == '<')
            escaped += u"&lt;";
        else if (character == '>')
            escaped += u"&gt;";
        else if (character == '"')
            escaped += u"&quot;";
        else if (character > 126)
            escaped += "&#" + QString::number(character) + ';';
        else
            escaped += QChar(character);
    }
    return escaped;
}
