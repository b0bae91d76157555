#pragma once

#include "zudu/reminders/ReminderScheduler.h"

#include <QObject>

#include <chrono>

class Ticker;

/// The main window's two reminder timers, "tmAlarm" over the alarms and "tmEvent" over the events of the program's
/// session, each once a minute. Every due occurrence gets a ReminderPopup of its own.
///
/// The timers measure time as it passes, whatever the clock says, and each tick asks the clock afresh; a tick whose
/// error box is still open is not run again.
class ReminderTimers : public QObject {
public:
    static constexpr std::chrono::minutes interval{1};

    explicit ReminderTimers(QObject* parent, ReminderScheduler::Hooks hooks = {});

    void start();

private:
    ReminderScheduler mScheduler;
    Ticker* mAlarms;
    Ticker* mEvents;
};

class ReminderPopup;

/// Opens the pop-up of an occurrence, as the timers do by default. The window owns itself.
ReminderPopup* showReminderPopup(ReminderKind kind, std::shared_ptr<ReminderItem> item, Date occurrence);
