#include "zudu/common/ToolWindowKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace {

/// The tool window that `widget` lies in, when its owner's shortcuts are live in it.
QWidget* ownedToolWindow(QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    QWidget* window = static_cast<QWidget*>(object)->window();
    return window->windowType() == Qt::Tool && window->parentWidget() ? window : nullptr;
}

bool reachable(const QWidget& widget, const QWidget& window)
{
    return widget.window() == &window && widget.isVisible() && widget.isEnabled();
}

/// The one control of `window` that `key` is the access key of: a button, or the control that a label names. None
/// when no control or several have it (Qt then steps among them, as in any window).
QWidget* ownControl(const QWidget& window, const QKeySequence& key)
{
    QWidget* found = nullptr;
    int count = 0;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (reachable(*button, window) && button->shortcut().matches(key) == QKeySequence::ExactMatch) {
            found = button;
            ++count;
        }
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy && reachable(*label, window) && reachable(*buddy, window) &&
            QKeySequence::mnemonic(label->text()).matches(key) == QKeySequence::ExactMatch) {
            found = buddy;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

/// What a control's own access key does to it: a button is pressed, any other control takes the keyboard.
void press(QWidget& control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->animateClick();
    else
        control.setFocus(Qt::ShortcutFocusReason);
}

} // namespace

ToolWindowKeys::ToolWindowKeys(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ToolWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Announced before the shortcuts are looked up: taken here, the key comes on as a key press, and no shortcut
        // of the owner sees it.
        mTarget = nullptr;
        QWidget* window = ownedToolWindow(watched);
        if (!window || keyEvent->modifiers() == Qt::NoModifier)
            return false;
        QWidget* control = ownControl(*window, QKeySequence(keyEvent->keyCombination()));
        if (!control)
            return false;
        mTarget = control;
        mKey = keyEvent->keyCombination();
        keyEvent->accept();
        return true;
    }
    if (!mTarget || keyEvent->keyCombination() != mKey || ownedToolWindow(watched) != mTarget->window())
        return false;
    // The control that has the keyboard does not see the key either, so that a list does not also jump to a row.
    QPointer<QWidget> control = mTarget;
    mTarget = nullptr;
    press(*control);
    return true;
}
