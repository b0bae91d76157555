#include "zudu/printing/engine/Markup.h"

#include "platform/base/DateFormat.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

#include <QRegularExpression>

#include <optional>

namespace {

enum class Tag { Bold, Italic, Underline, Font, Color, Size, Align, LeftIndent, RightIndent, Force, LessThan };

struct TagName {
    QStringView name;
    Tag tag;
    bool hasValue = false;
};

constexpr TagName tagNames[] = {
    {u"B", Tag::Bold},
    {u"I", Tag::Italic},
    {u"U", Tag::Underline},
    {u"FONT", Tag::Font, true},
    {u"COLOR", Tag::Color, true},
    {u"SIZE", Tag::Size, true},
    {u"ALIGN", Tag::Align, true},
    {u"LINDENT", Tag::LeftIndent, true},
    {u"RINDENT", Tag::RightIndent, true},
};

struct ParsedTag {
    Tag tag;
    bool opens = true;
    QStringView value;
};

std::optional<ParsedTag> readTag(QStringView content)
{
    for (const auto& [name, tag, hasValue] : tagNames) {
        if (content.startsWith(u'/') && equalsIgnoringCase(content.sliced(1), name))
            return ParsedTag{tag, false};
        if (!content.startsWith(name, Qt::CaseInsensitive))
            continue;
        const QStringView rest = content.sliced(name.size());
        if (hasValue ? rest.startsWith(u'=') : rest.isEmpty())
            return ParsedTag{tag, true, rest.mid(1)};
    }
    if (content.startsWith(u"FORCE", Qt::CaseInsensitive))
        return ParsedTag{Tag::Force};
    if (equalsIgnoringCase(content, u"LT"))
        return ParsedTag{Tag::LessThan};
    return std::nullopt;
}

double numberIn(QStringView value)
{
    return value.startsWith(u'#') ? ParseHtmlColor(value) : leadingDecimal(value);
}

std::optional<int> colorIn(QStringView value)
{
    return value.startsWith(u'#') ? ParseHtmlColor(value) : parseInteger(value);
}

std::optional<TextAlignment> alignmentIn(QStringView value)
{
    using enum TextAlignment;
    constexpr std::pair<QStringView, TextAlignment> words[] = {
        {u"LEFT", Left}, {u"CENTRE", Centre}, {u"CENTER", Centre}, {u"RIGHT", Right}, {u"JUSTIFY", Justify}};
    for (const auto& [word, alignment] : words) {
        if (equalsIgnoringCase(value, word))
            return alignment;
    }
    return std::nullopt;
}

class Parser {
public:
    Parser(const MarkupState& initial, double indentUnit) : mInitial(initial), mIndentUnit(indentUnit), mState(initial)
    {
    }

    std::vector<Span> parse(QStringView text)
    {
        // Looked for once for all the "<" before it, so that a text full of them takes linear time.
        qsizetype close = 0;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar character = text[at];
            if (character == u'\r' || character == u'\n') {
                at += text.sliced(at).startsWith(u"\r\n") ? 1 : 0;
                if (at + 1 < text.size())
                    endSpan(Span::End::Line);
                continue;
            }
            if (character == u'<' && close >= 0 && close <= at)
                close = text.indexOf(u'>', at);
            const bool mayBeTag = character == u'<' && close > at;
            if (const auto tag = mayBeTag ? readTag(text.sliced(at + 1, close - at - 1)) : std::nullopt) {
                apply(*tag);
                at = close;
            } else {
                mText += character.category() == QChar::Other_Control ? QChar(u' ') : character;
            }
        }
        endSpan(Span::End::Line);
        return std::move(mSpans);
    }

private:
    void endSpan(Span::End end)
    {
        if (end != Span::End::Tag || !mText.isEmpty())
            mSpans.push_back({std::exchange(mText, {}), mState, end});
    }

    void apply(const ParsedTag& parsed)
    {
        const auto& [tag, opens, value] = parsed;
        if (tag == Tag::LessThan) {
            mText += u'<';
            return;
        }
        const bool stops = tag == Tag::LeftIndent || tag == Tag::RightIndent || tag == Tag::Force;
        endSpan(stops ? Span::End::Stop : Span::End::Tag);

        TextStyle& style = mState.style;
        switch (tag) {
        case Tag::Bold:
            style.bold = opens;
            break;
        case Tag::Italic:
            style.italic = opens;
            break;
        case Tag::Underline:
            style.underline = opens;
            break;
        case Tag::Font:
            style.fontName = opens ? value.toString() : mInitial.style.fontName;
            break;
        case Tag::Color:
            style.color = opens ? colorIn(value).value_or(style.color) : mInitial.style.color;
            break;
        case Tag::Size:
            style.fontSize = opens ? numberIn(value) : mInitial.style.fontSize;
            break;
        case Tag::Align:
            mState.alignment = opens ? alignmentIn(value).value_or(mState.alignment) : mInitial.alignment;
            break;
        case Tag::LeftIndent:
            mState.leftIndent = numberIn(value) * mIndentUnit;
            break;
        case Tag::RightIndent:
            mState.rightIndent = numberIn(value) * mIndentUnit;
            break;
        case Tag::Force:
        case Tag::LessThan:
            break;
        }
    }

    const MarkupState mInitial;
    const double mIndentUnit;
    MarkupState mState;
    QString mText;
    std::vector<Span> mSpans;
};

} // namespace

std::vector<Span> parseMarkup(QStringView text, const MarkupState& initial, double indentUnit)
{
    return Parser(initial, indentUnit).parse(text);
}

QString escapeMarkup(QString text)
{
    return text.replace(u'<', "<LT>");
}

int ParseHtmlColor(QStringView text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern("#[0-9A-Fa-f]{6}"));
    if (!form.match(text.toString()).hasMatch())
        return 0;
    const auto byteAt = [&](int position) { return text.sliced(position, 2).toInt(nullptr, 16); };
    return byteAt(1) | byteAt(3) << 8 | byteAt(5) << 16;
}

QString ReplacePlaceholders(QString text, const PageFacts& page)
{
    constexpr std::pair<const char*, DateFormat> times[] = {{"#longdate#", DateFormat::LongDate},
                                                            {"#shortdate#", DateFormat::ShortDate},
                                                            {"#longtime#", DateFormat::LongTime},
                                                            {"#shorttime#", DateFormat::ShortTime}};
    text.replace("#pagenumber#", QString::number(page.number));
    text.replace("#pagetotal#", QString::number(page.total));
    for (const auto& [placeholder, format] : times) {
        if (text.contains(placeholder))
            text.replace(placeholder, formatDate(page.now, format));
    }
    return text.replace("#appname#", page.appName);
}
