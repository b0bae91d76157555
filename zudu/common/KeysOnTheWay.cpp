#include "zudu/common/KeysOnTheWay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeysOnTheWay::KeysOnTheWay(QWidget& from) : mFrom(from.window())
{
    qApp->installEventFilter(this);
}

KeysOnTheWay::~KeysOnTheWay()
{
    qApp->removeEventFilter(this);
}

void KeysOnTheWay::handOn(std::unique_ptr<KeysOnTheWay> keys, QWidget* to)
{
    keys->mTo = to;
    keys->mHanding = true;
    for (const auto& key : std::exchange(keys->mHeld, {}))
        keys->deliver(*key);
    if (!keys->done())
        keys.release();
}

bool KeysOnTheWay::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (mHanding && (done() || (type == QEvent::WindowActivate && watched == mTo))) {
        end();
        return false;
    }
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (type != QEvent::MouseButtonPress && !isKey)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !mFrom || widget->window() != mFrom)
        return false;
    if (type == QEvent::MouseButtonPress) {
        // The person has gone on in the window they typed in.
        if (mHanding)
            end();
        else
            mFrom = nullptr;
        return false;
    }
    // A shortcut of the window typed in is no key for the new window: only presses and releases go on.
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (mHanding)
            deliver(key);
        else
            mHeld.push_back(std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.text(),
                                                        key.isAutoRepeat(), key.count()));
    }
    return true;
}

void KeysOnTheWay::end()
{
    qApp->removeEventFilter(this);
    mFrom = nullptr;
    deleteLater();
}

void KeysOnTheWay::deliver(const QKeyEvent& key)
{
    if (!mTo)
        return;
    QWidget* receiver = mTo->focusWidget() ? mTo->focusWidget() : mTo.get();
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(receiver, &copy);
}

bool KeysOnTheWay::done() const
{
    return !mTo || !mFrom || !mTo->isVisible() || mTo->isActiveWindow();
}
