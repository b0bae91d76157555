#include "zudu/calendar/DayExpansion.h"

#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/records/SeriesReach.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Loading.h"

#include <algorithm>

namespace {

RecurrenceRule ruleOf(const RecurringItem& item)
{
    return item.RecurrenceID() > 0 ? item.Recurrence().rule() : RecurrenceRule();
}

/// The list of `entries` that `entry` belongs in; null when it ends just as the day begins.
CalendarEntries* listFor(const CalendarEntry& entry, DayEntries& entries)
{
    const Date day = entries.day;
    if ((entry.start <= day && entry.end >= day.addDays(1)) || (entry.start == day && !entry.isOwn))
        return &entries.wholeDay;
    return entry.start >= day || entry.end > day ? &entries.timed : nullptr;
}

void addToDays(const CalendarEntry& entry, std::vector<DayEntries>& days)
{
    const Date first = days.front().day;
    const int lastIndex = std::min(first.daysTo(std::max(entry.start, entry.end)), int(days.size()) - 1);
    for (int index = std::max(first.daysTo(entry.start), 0); index <= lastIndex; ++index) {
        CalendarEntries* list = listFor(entry, days[index]);
        if (list && (list->empty() || list->back().id != entry.id))
            list->push_back(entry);
    }
}

bool showsEveryFolder(CSession& session, int folderID)
{
    if (folderID == everyFolder)
        return true;
    const auto folder = session.GetFolder(folderID);
    return folder && folder->IsAllEventsFolder();
}

} // namespace

std::vector<DayEntries> expandEvents(Date first, Date last, const CEvents& events)
{
    std::vector<DayEntries> days;
    for (Date day = first; day <= last; day = day.addDays(1))
        days.push_back({day});
    if (days.empty())
        return days;

    for (const auto& event : events) {
        const Series series(ruleOf(*event), event->StartDate(), event->EndDate());
        for (const auto& [start, end] : series.touching(first, last.endOfDay()))
            addToDays({event->ID(), event->Text(), start, end, event->EType() == "E", event->CategoryID()}, days);
    }
    return days;
}

DayEntries ExpandEventsForDay(Date day, const CEvents& events)
{
    return expandEvents(day, day, events).front();
}

CTasks ExpandTasksForDay(Date day, const CTasks& tasks)
{
    CTasks due;
    for (const auto& task : tasks) {
        if (task->DueDate().isZero())
            continue;
        const auto occurrence = Series(ruleOf(*task), task->DueDate()).firstFrom(day);
        if (occurrence && occurrence->start <= day.endOfDay()) {
            const auto copy = task->Clone();
            copy->SetDueDate(occurrence->start);
            due.Add(copy);
        }
    }
    return due;
}

CEvents loadEventsMeeting(CSession& session, int folderID, Date first, Date last)
{
    // ifnull keeps this a scan of the table, which is several times quicker than the index on the start that the
    // planner would take for the past it leaves, and than the one on the end for the future.
    const SqlCondition series =
        repetitionsMayTouch({"EVE_StartDate", "EVE_EndDate", "EVE_RecurrenceID"}, first, last.endOfDay());
    QString criteria =
        "ifnull(EVE_StartDate, '') <= ? AND (EVE_EndDate >= ? OR EVE_StartDate >= ? OR (" + series.sql + "))";
    Values values{last.endOfDay(), first, first};
    values.insert(values.end(), series.values.begin(), series.values.end());
    if (!showsEveryFolder(session, folderID)) {
        criteria += " AND EVE_FolderID = ? ORDER BY EVE_StartDate, EVE_ID";
        values.emplace_back(folderID);
    }
    CEvents events;
    checkSession(session, session.LoadEventsWithCriteria(events, criteria, values));
    return events;
}

std::vector<DayEntries> loadDays(CSession& session, int folderID, Date first, Date last)
{
    return expandEvents(first, last, loadEventsMeeting(session, folderID, first, last));
}
