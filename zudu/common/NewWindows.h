#pragma once

// Where and how the program's windows open: over the window they belong to, wholly on the screen, with the title bar
// buttons that fit them.

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

/// Where a new window's frame may go.
struct OpeningArea {
    QRect anchor;        ///< the frame of the window it opens over, or the screen when that is not shown
    QRect screen;        ///< the part of that screen that windows may cover
    QList<QPoint> taken; ///< the corners of the frames of the windows already open
    QPoint step;         ///< how far a window moves past one that opened at its place
};

/// The frame of a new window of `size`: centred on the anchor, moved on by the step while another window has its
/// corner there (so that both can be seen), and then moved, or cut when it is larger, to lie wholly on the screen.
QRect openingFrame(QSize size, const OpeningArea& area);

/// Arranges every top-level window as it is first shown, for as long as it lives: a window that the program has not
/// placed itself opens over its parent window (a window without one over `mainWindow`); a window with a stored place
/// keeps it, moved onto the screen if need be. Dialogs of a fixed size and message boxes get no minimise or maximise
/// button. A window is placed once, after it has handled being shown, so at its final size, and before the desktop
/// has drawn its frame: it is taken to wear the frame of the last window seen framed, and a parent whose frame the
/// program does not know (see `frameIsKnown`) the same. The main window, menus, tool tips and the splash are left
/// alone.
class NewWindows : public QObject {
public:
    explicit NewWindows(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange(QWidget& window) const;
    void place(QWidget& window) const;

    QWidget& mMainWindow;
};

/// Marks `window` as one that stands at the screen's right edge above the others, such as a reminder: windows that
/// open while it is shown open beside it where they fit, so that it does not hide their buttons.
void standAside(QWidget& window);

/// Whether the program knows the frame that the desktop drew around `window`. It does not before the frame is drawn,
/// nor for as long as it keeps the widths it read while the desktop was still building the frame, by which the frame
/// reads as smaller than the window, at its inside's corner.
bool frameIsKnown(const QWidget& window);

/// The widths of the frame that the desktop draws around the program's windows, as it drew them around one that is
/// shown, or else around the last one seen that was not maximised; a maximised one's, which lack the borders, only
/// when no other was seen; none when no window showed one.
QMargins windowFrameMargins();
