#include "zudu/common/OpenWindows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

const char* const tagProperty = "Tag";

QList<QPointer<QWidget>> openWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && isOwnWindow(*widget))
            windows.append(widget);
    }
    return windows;
}

} // namespace

bool isOwnWindow(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

void setWindowTag(QWidget& window, const QString& tag)
{
    window.setProperty(tagProperty, tag);
}

bool ActivateForm(const QString& tag)
{
    for (const QPointer<QWidget>& window : openWindows()) {
        if (window->property(tagProperty) == tag) {
            bringForward(*window);
            return true;
        }
    }
    return false;
}

void bringForward(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

bool closeOtherWindows(const QWidget* mainWindow)
{
    bool allClosed = true;
    for (const QPointer<QWidget>& window : openWindows()) {
        if (!window || window == mainWindow || !window->isVisible())
            continue;
        // It may ask a question, and the user must see what that is about.
        bringForward(*window);
        allClosed &= window->close();
    }
    return allClosed;
}
