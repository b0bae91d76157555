#include "zudu/reminders/ReminderTimers.h"

#include "platform/base/Clock.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Ticker.h"
#include "zudu/reminders/ReminderPopup.h"

namespace {

ReminderScheduler::Hooks withDefaults(ReminderScheduler::Hooks hooks)
{
    if (!hooks.announce) {
        hooks.announce = [](ReminderKind kind, const ReminderScheduler::ItemPtr& item, Date occurrence) {
            showReminderPopup(kind, item, occurrence);
        };
    }
    return hooks;
}

} // namespace

ReminderTimers::ReminderTimers(QObject* parent, ReminderScheduler::Hooks hooks)
    : QObject(parent), mScheduler(withDefaults(std::move(hooks))),
      mAlarms(new Ticker(
          "tmAlarm", interval, [this] { mScheduler.tick(ReminderKind::Alarm, gobjSession, Clock::now()); }, this)),
      mEvents(new Ticker(
          "tmEvent", interval, [this] { mScheduler.tick(ReminderKind::Event, gobjSession, Clock::now()); }, this))
{
}

void ReminderTimers::start()
{
    mAlarms->start();
    mEvents->start();
}

ReminderPopup* showReminderPopup(ReminderKind kind, std::shared_ptr<ReminderItem> item, Date occurrence)
{
    auto* popup = new ReminderPopup(kind, std::move(item), occurrence);
    popup->showReminder();
    return popup;
}
