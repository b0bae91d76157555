#include "zudu/common/NewWindows.h"

#include "zudu/common/OpenWindows.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

/// Set once a window has been arranged, so that showing it again leaves it where the user put it.
const char* const arrangedProperty = "kestrovaArranged";
/// Set on a window that others open beside.
const char* const asideProperty = "kestrovaStandsAside";
/// Where the window's frame was to go. Until the desktop has drawn the frame, the window itself cannot tell.
const char* const cornerProperty = "kestrovaCorner";

bool isTakenBy(QPoint corner, const QList<QPoint>& taken, QPoint step)
{
    const int near = std::max(1, std::min(std::abs(step.x()), std::abs(step.y())) / 2);
    return std::any_of(taken.begin(), taken.end(), [&](QPoint other) {
        return std::abs(other.x() - corner.x()) < near && std::abs(other.y() - corner.y()) < near;
    });
}

/// `frame` moved, and cut where it is larger, to lie within `screen`.
QRect onto(QRect frame, const QRect& screen)
{
    frame.setSize(frame.size().boundedTo(screen.size()));
    frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() - frame.height() + 1));
    return frame;
}

bool isArrangedKind(const QWidget& widget)
{
    return isOwnWindow(widget);
}

bool hasFixedSize(const QWidget& window)
{
    if (qobject_cast<const QMessageBox*>(&window))
        return true;
    const QLayout* layout = window.layout();
    return (layout && layout->sizeConstraint() == QLayout::SetFixedSize) ||
           window.minimumSize() == window.maximumSize();
}

QMargins ownMargins(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

/// The frame of a shown window, or, while the program does not know it, its inside in a frame of `margins`, as the
/// desktop frames the program's windows alike.
QRect frameOf(const QWidget& window, const QMargins& margins)
{
    return frameIsKnown(window) ? window.frameGeometry() : window.geometry().marginsAdded(margins);
}

/// The widths of the frame of a window that is not maximised, as last seen; a new window gets them, and it may be
/// shown while no other window that wears them is.
QMargins& lastSeenMargins()
{
    static QMargins margins;
    return margins;
}

/// A dialog that cannot be resized has no use for minimise and maximise buttons.
void dropSizeButtons(QWidget& window)
{
    const Qt::WindowFlags flags = (window.windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::CustomizeWindowHint |
                                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (flags == window.windowFlags())
        return;
    // Set on the widget, the flags would make it a new window, in the middle of being shown.
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle())
        handle->setFlags(flags);
}

/// The part of `screen` left of the windows that stand aside, where a frame `width` wide fits there.
QRect besideTheAside(const QRect& screen, int width, const QWidget& window)
{
    QRect aside;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->property(asideProperty).toBool())
            aside |= other->frameGeometry();
    }
    if (aside.isEmpty() || aside.left() - screen.left() < width)
        return screen;
    return QRect(screen.topLeft(), QPoint(aside.left() - 1, screen.bottom()));
}

/// A window that the program has not sized itself is first given a size by Qt that is cut to two thirds of the
/// screen, which a large font soon outgrows: it takes what its contents ask, as far as the screen has room.
void growToContents(QWidget& window, QSize room)
{
    const QSize wanted =
        window.sizeHint().expandedTo(window.minimumSize()).boundedTo(window.maximumSize()).boundedTo(room);
    if (wanted.width() > window.width() || wanted.height() > window.height()) {
        window.resize(window.size().expandedTo(wanted));
        window.setAttribute(Qt::WA_Resized, false);
    }
}

} // namespace

bool frameIsKnown(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return outer != inner && outer.contains(inner);
}

void standAside(QWidget& window)
{
    window.setProperty(asideProperty, true);
}

QMargins windowFrameMargins()
{
    // A maximised window's frame lacks the borders of the others.
    std::optional<QMargins> maximised;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && isArrangedKind(*window) && frameIsKnown(*window)) {
            if (!window->isMaximized() && !window->isFullScreen())
                return lastSeenMargins() = ownMargins(*window);
            if (!maximised)
                maximised = ownMargins(*window);
        }
    }
    if (!lastSeenMargins().isNull())
        return lastSeenMargins();
    return maximised.value_or(QMargins());
}

QRect openingFrame(QSize size, const OpeningArea& area)
{
    QRect frame({}, size);
    frame.moveCenter(area.anchor.center());
    frame = onto(frame, area.screen);
    QPoint step = area.step;
    for (int tries = 0; tries < 100 && isTakenBy(frame.topLeft(), area.taken, area.step); ++tries) {
        QRect next = onto(frame.translated(step), area.screen);
        if (next.topLeft() == frame.topLeft()) {
            // At the screen's edge the steps run the other way.
            step = -step;
            next = onto(frame.translated(step), area.screen);
        }
        frame = next;
    }
    return frame;
}

NewWindows::NewWindows(QWidget& mainWindow) : QObject(&mainWindow), mMainWindow(mainWindow)
{
    QApplication::instance()->installEventFilter(this);
}

bool NewWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move && watched->isWidgetType()) {
        // Once a window's frame is drawn, the next window to open can wear the same.
        const auto& window = static_cast<const QWidget&>(*watched);
        // Just after the frame is drawn, it may read as lying at the inside's corner for a moment.
        if (window.isWindow() && isArrangedKind(window) && frameIsKnown(window) && !window.isMaximized() &&
            !window.isFullScreen() && ownMargins(window).top() > 0)
            lastSeenMargins() = ownMargins(window);
    }
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto& window = static_cast<QWidget&>(*watched);
        if (&window != &mMainWindow && isArrangedKind(window) && !window.property(arrangedProperty).toBool()) {
            window.setProperty(arrangedProperty, true);
            // A window may take its final size as it handles being shown (a message box fits its width to its text
            // there), so it handles the event first, and is placed once, before the desktop maps it.
            QCoreApplication::sendEvent(&window, event);
            arrange(window);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void NewWindows::arrange(QWidget& window) const
{
    if (qobject_cast<QDialog*>(&window) && hasFixedSize(window))
        dropSizeButtons(window);
    place(window);
}

void NewWindows::place(QWidget& window) const
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : &mMainWindow;
    const bool overParent = parent->isVisible() && !parent->isMinimized();
    const QScreen* screen = overParent ? parent->screen() : window.screen();
    if (!screen)
        return;
    const QMargins margins = frameIsKnown(window) ? ownMargins(window) : windowFrameMargins();
    if (!window.testAttribute(Qt::WA_Resized))
        growToContents(window, screen->availableGeometry().size().shrunkBy(margins));
    const QSize frameSize = window.size().grownBy(margins);
    // A window that is being maximised may not have its full size yet.
    const bool overScreen = !overParent || parent->isMaximized() || parent->isFullScreen();
    const QRect room = window.property(asideProperty).toBool()
                           ? screen->availableGeometry()
                           : besideTheAside(screen->availableGeometry(), frameSize.width(), window);
    OpeningArea area{.anchor = overScreen ? room : frameOf(*parent, margins),
                     .screen = room,
                     .taken = {},
                     .step = QPoint(1, 1) *
                             std::max(margins.top(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight))};
    if (window.testAttribute(Qt::WA_Moved)) {
        // A place of its own, kept unless it lies off the screen.
        area.anchor = QRect(window.pos(), frameSize);
    } else {
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other != &window && other != &mMainWindow && other->isVisible() && isArrangedKind(*other))
                area.taken.append(other->property(cornerProperty).isValid() ? other->property(cornerProperty).toPoint()
                                                                            : other->pos());
        }
    }
    const QRect frame = openingFrame(frameSize, area);
    window.setProperty(cornerProperty, frame.topLeft());
    // The inner geometry, for before the window is first shown, its frame is not known yet.
    const QSize inner =
        frame.size() == frameSize ? window.size() : frame.size().shrunkBy(margins).expandedTo(window.minimumSize());
    window.setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), inner));
}
