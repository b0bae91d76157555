#include "zudu/reminders/ReminderScheduler.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Launching.h"

namespace {

/// The items that may be due at `now`: those without recurrence whose start lies between today and the horizon, then
/// every series. A Null recurrence is none.
struct Pass {
    QString criteria;
    bool isDated;
};

const Pass alarmPasses[] = {
    {"ifnull(ALA_RecurrenceID, 0) <= 0 AND ALA_StartDate >= ? AND ALA_StartDate <= ?", true},
    {"ALA_RecurrenceID > 0", false},
};
const Pass eventPasses[] = {
    {"ifnull(EVE_RecurrenceID, 0) <= 0 AND EVE_Reminder >= 0 AND EVE_StartDate >= ? AND EVE_StartDate <= ?", true},
    {"EVE_RecurrenceID > 0", false},
};

Failure failureOf(const CSession& session)
{
    return Failure(session.GetEntireErrorDesc());
}

template <typename Collection, auto load>
std::vector<ReminderScheduler::ItemPtr> loadItems(CSession& session, const Pass& pass, Date now)
{
    Collection items;
    const Values values = pass.isDated ? Values{now.startOfDay(), reminderHorizon(now)} : Values{};
    if (!(session.*load)(items, pass.criteria, values))
        throw failureOf(session);
    return {items.begin(), items.end()};
}

std::vector<ReminderScheduler::ItemPtr> loadPass(ReminderKind kind, CSession& session, int pass, Date now)
{
    if (kind == ReminderKind::Alarm)
        return loadItems<CAlarms, &CSession::LoadAlarmsWithCriteria>(session, alarmPasses[pass], now);
    return loadItems<CEvents, &CSession::LoadEventsWithCriteria>(session, eventPasses[pass], now);
}

} // namespace

ReminderScheduler::ReminderScheduler(Hooks hooks) : mHooks(std::move(hooks))
{
    if (!mHooks.send)
        mHooks.send = sendEmailMessage;
}

void ReminderScheduler::tick(ReminderKind kind, const std::shared_ptr<CSession>& session, Date now) const
{
    if (!session || !session->IsConnected() || session->UserID() < 0)
        return;
    for (const int pass : {0, 1}) {
        for (const ItemPtr& item : loadPass(kind, *session, pass, now)) {
            for (const DueOccurrence& due : dueOccurrences(*item, kind, now))
                announce(kind, item, due);
        }
    }
}

void ReminderScheduler::announce(ReminderKind kind, const ItemPtr& item, const DueOccurrence& due) const
{
    bool show = false;
    if (!item->SeenByUser(due.start, show))
        throw failureOf(*item->Session());
    if (!show)
        return;
    mHooks.announce(kind, item, due.start);
    if (!item->MarkSeenByUser(due.start))
        throw failureOf(*item->Session());
    if (item->NotificationID() >= 1)
        notify(item, due);
}

void ReminderScheduler::notify(const ItemPtr& item, const DueOccurrence& due) const
{
    const CNotification& notification = item->Notification();
    if (due.opensSeries && notification.SendingDate() == item->StartDate() && notification.Status() != NS_NOTSENT)
        return;
    const MailMessage mail{notification.Email(), notification.CC(), notification.BCC(), notification.Subject(),
                           notification.Message()};
    // The status says what became of the mail, so it is written once sendmail has answered.
    mHooks.send(mail, [item](const std::optional<QString>& error) {
        CNotification& sent = item->Notification();
        sent.SetStatus(error ? NS_ERRORS : NS_SENTOK);
        sent.SetSendingDate(Clock::now());
        if (!sent.Save())
            throw failureOf(*item->Session());
        if (error)
            throw Failure(*error);
    });
}
