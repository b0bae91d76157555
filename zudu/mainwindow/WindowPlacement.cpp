#include "zudu/mainwindow/WindowPlacement.h"

#include "zudu/common/NewWindows.h"
#include "zudu/common/Settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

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

/// The stored size is the window's inside, to which the desktop adds a frame only once the window is shown: a size
/// stored from a maximised window, whose inside had the whole screen, would put the frame past the screen's edges.
/// Once the frame is drawn, a window whose frame does not fit is narrowed and moved onto its screen.
class FrameOntoScreen : public QObject {
public:
    explicit FrameOntoScreen(QWidget& window) : QObject(&window), mWindow(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &mWindow && (event->type() == QEvent::Move || event->type() == QEvent::Paint) &&
            frameIsKnown(mWindow)) {
            mWindow.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                fit();
                deleteLater();
            });
        }
        return false;
    }

private:
    void fit()
    {
        if (mWindow.isMaximized() || mWindow.isFullScreen() || mWindow.isMinimized() || !mWindow.screen())
            return;
        const QRect area = mWindow.screen()->availableGeometry();
        QRect frame = mWindow.frameGeometry();
        if (area.contains(frame))
            return;
        const QSize excess = (frame.size() - area.size()).expandedTo({0, 0});
        frame.setSize(frame.size() - excess);
        frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
        frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
        if (excess.width() > 0 || excess.height() > 0)
            mWindow.resize(mWindow.size() - excess);
        mWindow.move(frame.topLeft());
    }

    QWidget& mWindow;
};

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
    else
        new FrameOntoScreen(window);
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
