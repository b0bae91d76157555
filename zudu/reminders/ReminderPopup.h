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
/// stay above a modal window, where they would hide its buttons, until it has closed. Pop-ups shown together stand in
/// one column at the screen's right edge, each lower than the one before by its title bar and its text, so that every
/// text is in sight and only the last one's buttons lie under nothing; one for which the column has no room waits
/// until one above it has been answered, and those below an answered one move up into its room. Other windows open
/// beside the column where they fit (see `NewWindows`). The countdown counts its own ticks, so a change of the clock
/// does not shorten or lengthen it.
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
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void Snooze();
    void countDown();
    void Sound();
    void waitFor(QWidget& inTheWay);
    void keepAbove(bool above);
    /// Raises the pop-ups that are shown, the first place lowest, so that each title bar is in sight.
    static void raiseInOrder();
    /// Where the column stands and what a frame adds to a pop-up.
    struct Column {
        QRect area;
        QMargins margins;
        int margin;
        int top;
    };
    Column column() const;
    /// How far down from its frame's top the pop-up must be left in sight.
    int heightInSight() const;
    /// Moves it below the pop-ups shown; false when the column has no room for it.
    bool placeAmongOthers();
    /// Where its frame's top left corner stands, or is to stand while the desktop has not drawn the frame yet.
    QPoint corner() const;
    void moveFrameTo(QPoint corner, const QMargins& margins);
    static QList<ReminderPopup*> shownInOrder(const ReminderPopup* except = nullptr);
    static QList<QPointer<ReminderPopup>>& waiting();
    static void closeRanks();

    const ReminderKind mKind;
    const std::shared_ptr<ReminderItem> mItem;
    // Before the controls, whose making already sends the window events that read them.
    QPoint mCorner;
    bool mFrameAwaited = false;
    QComboBox* mReminder;
    QWidget* mText = nullptr;
    Ticker* mCountdown;
    qint64 mSnoozeTime = 0;
    bool mSoundDue = true;
    int mPlace = 0;
    QPointer<QWindow> mAwaited;
};
