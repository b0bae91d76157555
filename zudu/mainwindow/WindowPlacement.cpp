#include "zudu/mainwindow/WindowPlacement.h"

#include "zudu/common/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

namespace {

int pixels(const setting::Integer& twips)
{
    return twips() / twipsPerPixel;
}

bool onSomeScreen(const QRect& frame)
{
    return std::ranges::any_of(QGuiApplication::screens(),
                               [&](const QScreen* screen) { return screen->availableGeometry().intersects(frame); });
}

} // namespace

void restorePlacement(QWidget& window)
{
    const QSize size(std::max(pixels(setting::MainWidth), 200), std::max(pixels(setting::MainHeight), 150));
    window.resize(size);
    QPoint position(pixels(setting::MainLeft), pixels(setting::MainTop));
    if (!onSomeScreen({position, size}))
        position = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    window.move(position);
    if (!setting::MainWidth.stored())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void savePlacement(const QWidget& window)
{
    setting::MainLeft.set(window.x() * twipsPerPixel);
    setting::MainTop.set(window.y() * twipsPerPixel);
    setting::MainWidth.set(window.width() * twipsPerPixel);
    setting::MainHeight.set(window.height() * twipsPerPixel);
}

void widenFirstPane(QSplitter& splitter, int width)
{
    if (QList<int> sizes = splitter.sizes(); sizes.size() == 2 && sizes[0] < width) {
        sizes[1] += sizes[0] - width;
        sizes[0] = width;
        splitter.setSizes(sizes);
    }
}
