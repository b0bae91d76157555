#include "zudu/common/KeyboardReturn.h"

#include "zudu/common/OpenWindows.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

KeyboardReturn::KeyboardReturn(QWidget& mainWindow) : QObject(&mainWindow), mMainWindow(mainWindow)
{
    qApp->installEventFilter(this);
}

bool KeyboardReturn::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() != QEvent::Close && event->type() != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto& window = static_cast<QWidget&>(*watched);
    if (!isOwnWindow(window) || &window == &mMainWindow || !window.isActiveWindow())
        return false;
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : &mMainWindow;
    // A window that is asked to close may stay open; one that closes may be deleted. Whatever the window manager has
    // given the keyboard to meanwhile, it goes where the person was working.
    QTimer::singleShot(0, this, [this, closing = QPointer(&window), owner = QPointer(owner)] {
        if (closing && closing->isVisible())
            return;
        QWidget* next = owner && owner->isVisible() && !owner->isMinimized() ? owner.get() : &mMainWindow;
        if (next->isVisible() && !next->isMinimized())
            next->activateWindow();
    });
    return false;
}
