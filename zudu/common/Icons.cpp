#include "zudu/common/Icons.h"

#include "platform/base/Paths.h"

#include <QApplication>
#include <QPalette>

namespace {

void chooseTheme()
{
    // Without a desktop environment Qt knows neither a theme nor where themes are.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    const bool dark = QApplication::palette().window().color().lightness() < 128;
    const QString breeze = dark ? "breeze-dark" : "breeze";
    QIcon::setFallbackThemeName(breeze);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == u"hicolor")
        QIcon::setThemeName(breeze);
}

} // namespace

QIcon themeIcon(const QString& name)
{
    [[maybe_unused]] static const bool chosen = (chooseTheme(), true);
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

QIcon programIcon()
{
    return QIcon(shippedFile("kestrova.svg"));
}
