#include "platform/database/CaseFolding.h"

#include <QString>

#include <sqlite3.h>

#include <optional>

namespace {

/// Reads UTF-8 as case-folded code points. Malformed bytes give some code point, and always the same.
class FoldedText {
public:
    FoldedText(const void* bytes, int size) : mNext(static_cast<const uchar*>(bytes)), mEnd(mNext + size) {}

    bool atEnd() const { return mNext == mEnd; }

    char32_t take()
    {
        const uchar lead = *mNext++;
        if (lead >= 0x80)
            return takeRest(lead);
        return lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead;
    }

private:
    char32_t takeRest(uchar lead)
    {
        int remaining = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t code = lead & (0x3F >> remaining);
        for (; remaining > 0 && !atEnd() && (*mNext & 0xC0) == 0x80; --remaining)
            code = code << 6 | (*mNext++ & 0x3F);
        return QChar::toCaseFolded(code);
    }

    const uchar* mNext;
    const uchar* mEnd;
};

char32_t baseLetter(char32_t code)
{
    constexpr char32_t firstAccented = 0xC0;
    constexpr char32_t lastAccented = 0x1FFF;
    while (code >= firstAccented && code <= lastAccented && QChar::decompositionTag(code) == QChar::Canonical)
        code = QChar::decomposition(code).front().unicode();
    return code;
}

int compare(void*, int leftSize, const void* leftBytes, int rightSize, const void* rightBytes)
{
    FoldedText left(leftBytes, leftSize);
    FoldedText right(rightBytes, rightSize);
    int byAccents = 0;
    while (!left.atEnd() && !right.atEnd()) {
        const char32_t a = left.take();
        const char32_t b = right.take();
        if (a == b)
            continue;
        if (const int byLetters = int(baseLetter(a)) - int(baseLetter(b)))
            return byLetters;
        if (byAccents == 0)
            byAccents = int(a) - int(b);
    }
    const int byLength = int(right.atEnd()) - int(left.atEnd());
    return byLength != 0 ? byLength : byAccents;
}

/// Matches one character of the text against the next item of the pattern, whose first character is `item`.
bool takeMatch(char32_t item, FoldedText& pattern, FoldedText& text, std::optional<char32_t> escape)
{
    const char32_t character = text.take();
    if (item == escape)
        return !pattern.atEnd() && pattern.take() == character;
    return item == '_' || item == character;
}

/// After a mismatch only the latest % needs to take one more character, so the time is never exponential.
bool matches(FoldedText pattern, FoldedText text, std::optional<char32_t> escape)
{
    bool canRetry = false;
    FoldedText retryPattern = pattern;
    FoldedText retryText = text;
    while (!pattern.atEnd() || !text.atEnd()) {
        if (!pattern.atEnd()) {
            const char32_t item = pattern.take();
            if (item == '%' && item != escape) {
                if (pattern.atEnd())
                    return true;
                canRetry = true;
                retryPattern = pattern;
                retryText = text;
                continue;
            }
            if (text.atEnd())
                return false;
            if (takeMatch(item, pattern, text, escape))
                continue;
        }
        if (!canRetry)
            return false;
        retryText.take();
        pattern = retryPattern;
        text = retryText;
    }
    return true;
}

std::optional<FoldedText> textOf(sqlite3_value* value)
{
    const uchar* bytes = sqlite3_value_text(value);
    return bytes ? std::optional(FoldedText(bytes, sqlite3_value_bytes(value))) : std::nullopt;
}

/// like(pattern, text[, escape]); without a result it is Null.
void like(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    const std::optional<FoldedText> text = textOf(arguments[1]);
    const std::optional<FoldedText> pattern = text ? textOf(arguments[0]) : std::nullopt;
    if (!pattern)
        return;
    std::optional<FoldedText> escape = count == 3 ? textOf(arguments[2]) : std::nullopt;
    const bool hasEscape = escape && !escape->atEnd();
    sqlite3_result_int(context, matches(*pattern, *text, hasEscape ? std::optional(escape->take()) : std::nullopt));
}

} // namespace

int compareFolded(QStringView left, QStringView right)
{
    const QByteArray leftBytes = left.toUtf8();
    const QByteArray rightBytes = right.toUtf8();
    return compare(nullptr, int(leftBytes.size()), leftBytes.constData(), int(rightBytes.size()),
                   rightBytes.constData());
}

void installCaseFolding(sqlite3* database)
{
    sqlite3_create_collation(database, "NOCASE", SQLITE_UTF8, nullptr, compare);
    for (const int argumentCount : {2, 3}) {
        sqlite3_create_function(database, "like", argumentCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                nullptr, like, nullptr, nullptr);
    }
}
