#pragma once

#include "zudu/reminders/DueReminders.h"

#include <QDialog>

#include <memory>

class QComboBox;
class Ticker;

/// The window that announces one occurrence of an alarm or event, above all others, with a sound; it can be dismissed
/// or snoozed, and then comes back with its sound once the time has run out.
///
/// It has no owner and lives until it is dismissed; it changes no data. While another window is modal, it shows as
/// modal too, so that it can be answered at once. The countdown counts its own ticks, so a change of the clock does
/// not shorten or lengthen it.
class ReminderPopup : public QDialog {
public:
    static constexpr std::chrono::milliseconds countdownStep{5000};

    ReminderPopup(ReminderKind kind, std::shared_ptr<ReminderItem> item, Date occurrence);

    /// Shows the window in front, as it must be seen now.
    void showReminder();

    void accept() override { Snooze(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void Snooze();
    void countDown();
    void Sound();

    const ReminderKind mKind;
    const std::shared_ptr<ReminderItem> mItem;
    QComboBox* mReminder;
    Ticker* mCountdown;
    qint64 mSnoozeTime = 0;
    bool mFirstActivation = true;
};
