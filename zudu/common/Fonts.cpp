#include "zudu/common/Fonts.h"

#include "zudu/common/Settings.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

bool isInstalled(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QFont desktopFont()
{
    // Taken before ApplyInterfaceFont first replaces it.
    static const QFont font = QApplication::font();
    return font;
}

} // namespace

QFont screenFont(const FontSetting& setting)
{
    QFont font = desktopFont();
    if (isInstalled(setting.Name)) {
        font.setFamily(setting.Name);
        if (setting.Size > 0)
            font.setPointSize(qMin(setting.Size, 72));
    }
    font.setBold(setting.Bold);
    font.setItalic(setting.Italic);
    font.setUnderline(setting.Underline);
    return font;
}

QString paperFamily(const QString& family)
{
    if (isInstalled(family))
        return family;
    if (family.startsWith("Times", Qt::CaseInsensitive) || family.compare("MS Serif", Qt::CaseInsensitive) == 0)
        return "Liberation Serif";
    return family.startsWith("Courier", Qt::CaseInsensitive) ? "Liberation Mono" : "Liberation Sans";
}

FontSetting toFontSetting(const QFont& font)
{
    return {font.family(), font.pointSize(), font.bold(), font.italic(), font.underline()};
}

void ApplyInterfaceFont()
{
    const FontSetting chosen = setting::InterfaceFont();
    if (!chosen.Name.isEmpty())
        QApplication::setFont(screenFont(chosen));
}
