#pragma once

#include "zudu/reminders/DueReminders.h"

#include <QDialog>
#include <QPointer>
#include <QWindow>

#include <memory>

class QComboBox;
class Ticker;

/// The window that announces one occurrence of an alarm or event, above all others, with a sound; it can be dismissed
/// or snoozed, and then comes back with its sound once the time has run out.
///
/// It has no owner and lives until it is dismissed; it changes no data. It appears without taking the keyboard or
/// closing an open menu, so that typing goes on where it was. One that falls due while a modal window is open, under
/// which it could not be answered, or while a menu is open, appears once that has closed; those already shown do not
/// stay above a modal window, where they would hide its buttons, until it has closed. Pop-ups shown together open one
/// below the other at the screen's top right, in columns from right to left, each with its title bar in sight, and
/// once every place is taken, a little offset from the first round. The countdown counts its own ticks, so a change
/// of the clock does not shorten or lengthen it.
class ReminderPopup : public QDialog {
public:
    static constexpr std::chrono::milliseconds countdownStep{5000};

    ReminderPopup(ReminderKind kind, std::shared_ptr<ReminderItem> item, Date occurrence);

    /// Shows the window in front, as it must be seen now, or once the modal window or menu that is open has closed.
    void showReminder();

    void accept() override { Snooze(); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void Snooze();
    void countDown();
    void Sound();
    void waitFor(QWidget& inTheWay);
    void keepAbove(bool above);
    /// Raises the pop-ups that are shown, the first place lowest, so that each title bar is in sight.
    static void raiseInOrder();
    void placeAmongOthers();
    /// The frame of the pop-up in `place` (0 the first) of `screen`, for pop-ups of a frame of `size` that lie
    /// `step` apart.
    static QRect frameAt(int place, QSize size, const QRect& screen, int step);

    const ReminderKind mKind;
    const std::shared_ptr<ReminderItem> mItem;
    QComboBox* mReminder;
    Ticker* mCountdown;
    qint64 mSnoozeTime = 0;
    bool mSoundDue = true;
    int mPlace = 0;
    QPointer<QWindow> mAwaited;
};
