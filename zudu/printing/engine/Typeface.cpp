#include "zudu/printing/engine/Typeface.h"

#include "platform/base/Text.h"
#include "platform/desktop/PrintJob.h"
#include "zudu/common/Fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace {

constexpr double defaultSize = 10;
/// A larger character would not fit on a sheet.
constexpr double largestSize = 500;

int sizeInTwips(const TextStyle& style)
{
    return qRound((style.fontSize > 0 ? std::clamp(style.fontSize, 1.0, largestSize) : defaultSize) * twipsPerPoint);
}

QFont paperFont(const TextStyle& style)
{
    QFont font(paperFamily(style.fontName));
    font.setPixelSize(sizeInTwips(style));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

using Key = std::tuple<int, bool, bool, bool, QString>;

std::map<Key, std::unique_ptr<Typeface>>& typefaces()
{
    static std::map<Key, std::unique_ptr<Typeface>> made;
    // Fonts must not outlive the application.
    if (made.empty())
        qAddPostRoutine([] { made.clear(); });
    return made;
}

} // namespace

const Typeface& Typeface::of(const TextStyle& style)
{
    auto& typeface = typefaces()[{sizeInTwips(style), style.bold, style.italic, style.underline, style.fontName}];
    if (!typeface)
        typeface.reset(new Typeface(style));
    return *typeface;
}

Typeface::Typeface(const TextStyle& style)
    : mFont(paperFont(style)), mUnshaped(mFont), mMetrics(mFont), mAscent(mMetrics.ascent()),
      mHeight(mMetrics.lineSpacing()), mStandsInForWingdings(equalsIgnoringCase(style.fontName, u"Wingdings") &&
                                                             !QFontDatabase::hasFamily(style.fontName))
{
    mUnshaped.setStyleStrategy(QFont::PreferNoShaping);
}

const QFont& Typeface::fontFor(QStringView text) const
{
    return isSimpleText(text) ? mUnshaped : mFont;
}

double Typeface::widthOf(QStringView text) const
{
    if (text.size() != 1)
        return mMetrics.horizontalAdvance(text.toString());
    auto known = mWidths.constFind(text.front());
    if (known == mWidths.cend())
        known = mWidths.insert(text.front(), mMetrics.horizontalAdvance(text.toString()));
    return *known;
}

QString Typeface::spell(QString text) const
{
    if (mStandsInForWingdings)
        text.replace(QChar(254), u'☑').replace(QChar(111), u'☐');
    return text;
}

bool isSimpleText(QStringView text)
{
    constexpr char16_t firstCombiningMark = 0x300;
    return std::ranges::all_of(text, [](QChar character) { return character.unicode() < firstCombiningMark; });
}
