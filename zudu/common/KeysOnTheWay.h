#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

/// Keys typed into a window that is opening another in answer to typing. The window system goes on delivering keys to
/// the window they were typed in until the new one has the keyboard, which takes longer the more the new window has to
/// load; those keys belong to the new window all the same. Made before the new window, it holds the keys that come to
/// the window of `from`; given the new window, it hands them on to it, in order, and so every key after them, until
/// the new window has the keyboard, closes, or the person clicks somewhere.
class KeysOnTheWay : public QObject {
public:
    explicit KeysOnTheWay(QWidget& from);
    ~KeysOnTheWay() override;

    /// Hands the keys to `to`. The object then deletes itself once it is no longer needed.
    static void handOn(std::unique_ptr<KeysOnTheWay> keys, QWidget* to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver(const QKeyEvent& key);
    /// Lets the keys go where the window system sends them again.
    void end();
    /// Whether the new window has taken over or is gone, and nothing is left to hand on.
    bool done() const;

    QPointer<QWidget> mFrom;
    QPointer<QWidget> mTo;
    bool mHanding = false;
    std::vector<std::unique_ptr<QKeyEvent>> mHeld;
};
