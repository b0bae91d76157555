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
    QSize size(std::max(pixels(setting::MainWidth), 200), std::max(pixels(setting::MainHeight), 150));
    QPoint position(pixels(setting::MainLeft), pixels(setting::MainTop));
    if (!onSomeScreen({position, size}))
        position = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    // A place stored on a larger screen, or at a smaller scale, is cut to the screen it is on now.
    const QScreen* screen = QGuiApplication::screenAt(position);
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    size = size.boundedTo(area.size());
    position.setX(std::min(position.x(), area.right() + 1 - size.width()));
    position.setY(std::min(position.y(), area.bottom() + 1 - size.height()));
    window.resize(size);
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
