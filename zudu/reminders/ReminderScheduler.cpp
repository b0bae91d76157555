#include "zudu/reminders/ReminderScheduler.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Loading.h"

namespace {

/// The items that may be due at `now`: those without recurrence whose start lies between today and the horizon, then
/// every series. A Null recurrence is none. Of the items that are not series, only those with a lead time of months can
/// be due for a start beyond the two weeks that the longest lead time in minutes reaches.
struct Pass {
    QString criteria;
    bool isDated;
};

const Pass alarmPasses[] = {
    {"ifnull(ALA_RecurrenceID, 0) <= 0 AND ALA_StartDate >= ? AND ALA_StartDate <= ? AND (ALA_StartDate <= ? OR "
     "ALA_Reminder > ?)",
     true},
    {"ALA_RecurrenceID > 0", false},
};
const Pass eventPasses[] = {
    {"ifnull(EVE_RecurrenceID, 0) <= 0 AND EVE_Reminder >= 0 AND EVE_StartDate >= ? AND EVE_StartDate <= ? AND "
     "(EVE_StartDate <= ? OR EVE_Reminder > ?)",
     true},
    {"EVE_RecurrenceID > 0", false},
};

template <typename Collection, auto load>
std::vector<ReminderScheduler::ItemPtr> loadItems(CSession& session, const Pass& pass, Date now)
{
    Collection items;
    const Values values = pass.isDated ? Values{now.startOfDay(), reminderHorizon(now),
                                                now.endOfDay().addMinutes(REMINDER2WK), int(REMINDER2WK)}
                                       : Values{};
    checkSession(session, (session.*load)(items, pass.criteria, values));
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
    for (const auto& [item, occurrences] : itemsOf(kind, session, now)) {
        for (const PendingOccurrence& pending : occurrences) {
            if (isDue(pending.moment, now))
                announce(kind, item, pending.occurrence);
        }
    }
}

std::vector<ReminderScheduler::PendingItem>
ReminderScheduler::itemsOf(ReminderKind kind, const std::shared_ptr<CSession>& session, Date now) const
{
    Loaded& loaded = mLoaded[std::size_t(kind)];
    const std::shared_ptr<Connection>& database = session->conDBConnection();
    // Read before loading, so that a write that comes while the items are read is seen at the next tick.
    const Connection::Revision revision = database->revision();
    if (loaded.session.lock() == session && loaded.database.lock() == database && loaded.revision == revision &&
        loaded.day == now.startOfDay())
        return loaded.items;

    loaded = {};
    std::vector<PendingItem> items;
    for (const int pass : {0, 1}) {
        for (ItemPtr& item : loadPass(kind, *session, pass, now)) {
            if (auto occurrences = occurrencesDueOnDay(*item, kind, now); !occurrences.empty())
                items.push_back({std::move(item), std::move(occurrences)});
        }
    }
    loaded = {session, database, revision, now.startOfDay(), std::move(items)};
    return loaded.items;
}

void ReminderScheduler::announce(ReminderKind kind, const ItemPtr& item, const DueOccurrence& due) const
{
    bool show = false;
    if (!item->SeenByUser(due.start, show))
        throw sessionFailure(*item->Session());
    if (!show)
        return;
    mHooks.announce(kind, item, due.start);
    if (!item->MarkSeenByUser(due.start))
        throw sessionFailure(*item->Session());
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
    // The status says what became of the mail, so it is written once sendmail has answered: also when the program is
    // ending or has let go of the file by then.
    mHooks.send(mail, [database = item->Session()->conDBConnection(),
                       id = notification.ID()](const std::optional<QString>& error) {
        try {
            CNotification::saveOutcome(*database, id, error ? NS_ERRORS : NS_SENTOK, Clock::now());
        } catch (const Error& failure) {
            throw Failure(failure.text("CNotification.Save"));
        }
        if (error)
            throw Failure(*error);
    });
}
