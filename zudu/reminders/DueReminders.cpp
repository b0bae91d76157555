#include "zudu/reminders/DueReminders.h"

#include "ZuduComponents/records/ReminderItem.h"

#include <algorithm>

namespace {

/// The moment to announce an occurrence at; the zero date for never.
Date momentOf(const ReminderItem& item, ReminderKind kind, Date start)
{
    if (item.Reminder() < 0)
        return kind == ReminderKind::Alarm ? start : Date();
    return reminderMoment(start, item.Reminder());
}

} // namespace

bool isDue(Date moment, Date now)
{
    return !moment.isZero() && moment < now && moment.startOfDay() == now.startOfDay();
}

Date reminderHorizon(Date now)
{
    return now.addMonths(REMINDER6MO / REMINDER1MO).startOfMonth().addMonths(1).addSeconds(-1);
}

std::vector<PendingOccurrence> occurrencesDueOnDay(const ReminderItem& item, ReminderKind kind, Date now)
{
    if (item.StartDate().isZero() || (kind == ReminderKind::Event && item.Reminder() < 0))
        return {};
    const bool recurs = item.RecurrenceID() > 0;
    const Series series(recurs ? item.Recurrence().rule() : RecurrenceRule(), item.StartDate());
    // No lead time is negative, so nothing that starts before today can be announced today; and a lead time in minutes
    // reaches no further than its own length past today.
    const int lead = item.Reminder();
    const Date latest = lead <= REMINDER2WK ? now.endOfDay().addMinutes(std::max(lead, 0)) : reminderHorizon(now);
    std::vector<PendingOccurrence> pending;
    for (const Occurrence& occurrence : series.touching(now.startOfDay(), latest)) {
        const Date moment = momentOf(item, kind, occurrence.start);
        if (!moment.isZero() && moment.startOfDay() == now.startOfDay())
            pending.push_back({{occurrence.start, recurs && occurrence.start == item.StartDate()}, moment});
    }
    return pending;
}

std::vector<DueOccurrence> dueOccurrences(const ReminderItem& item, ReminderKind kind, Date now)
{
    std::vector<DueOccurrence> due;
    for (const PendingOccurrence& pending : occurrencesDueOnDay(item, kind, now)) {
        if (isDue(pending.moment, now))
            due.push_back(pending.occurrence);
    }
    return due;
}
