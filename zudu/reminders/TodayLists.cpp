#include "zudu/reminders/TodayLists.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/DateFormat.h"
#include "zudu/calendar/DayExpansion.h"
#include "zudu/common/Loading.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int daysListed = 7;
constexpr int completedPercent = 100;
const QChar noBreakSpace(0xA0);

QString referenceOf(QChar letter, int id, int folderID)
{
    return QString("%1%2,%3").arg(letter).arg(id).arg(folderID);
}

TodayCell wide(const QString& text, const QString& role)
{
    return {text, {}, 2, role};
}

/// QString orders by character code, so upper-case letters come first. Equal keys keep the source's order.
template <typename Element, typename Key>
std::vector<Element> sortedBy(std::vector<Element> elements, Key key)
{
    std::ranges::stable_sort(elements, {}, key);
    return elements;
}

RecurrenceRule ruleOf(const RecurringItem& item)
{
    return item.RecurrenceID() > 0 ? item.Recurrence().rule() : RecurrenceRule();
}

} // namespace

TodayRows eventRows(const std::vector<DayEntries>& days, const std::function<int(int eventID)>& folderOf)
{
    const auto link = [&](const CalendarEntry& entry) {
        return TodayCell{entry.text, referenceOf('E', entry.id, folderOf(entry.id)), 1, "item"};
    };
    TodayRows rows;
    for (const DayEntries& day : days) {
        rows.push_back({wide(formatDate(day.day, DateFormat::ShortDate), "day")});
        const auto wholeDay =
            sortedBy(day.wholeDay, [](const CalendarEntry& entry) { return std::tuple(entry.text, entry.id); });
        for (const CalendarEntry& entry : wholeDay)
            rows.push_back({{"All day", {}, 1, "allday"}, link(entry)});
        if (!wholeDay.empty())
            rows.push_back({{noBreakSpace, {}, 1, "gap"}, {noBreakSpace, {}, 1, "gap"}});
        for (const CalendarEntry& entry : sortedByStart(day.timed)) {
            const QString times =
                formatDate(entry.start, DateFormat::MediumTime) + " - " + formatDate(entry.end, DateFormat::MediumTime);
            rows.push_back({{times, {}, 1, "time"}, link(entry)});
        }
        if (day.isEmpty())
            rows.push_back({wide("No events", "none")});
        rows.push_back({wide(noBreakSpace, "gap")});
    }
    return rows;
}

CAlarms GetAlarmsOccurringOn(Date day, const CAlarms& alarms)
{
    CAlarms found;
    for (const auto& alarm : alarms) {
        const auto occurrence = Series(ruleOf(*alarm), alarm->StartDate()).firstFrom(day);
        if (!alarm->StartDate().isZero() && occurrence && occurrence->start <= day.endOfDay()) {
            const auto copy = alarm->Clone();
            copy->SetStartDate(occurrence->start);
            found.Add(copy);
        }
    }
    return found;
}

TodayRows alarmRows(const CAlarms& today)
{
    const auto alarms = sortedBy(std::vector(today.begin(), today.end()),
                                 [](const auto& alarm) { return std::pair(alarm->StartDate(), alarm->ID()); });
    TodayRows rows;
    for (const auto& alarm : alarms) {
        rows.push_back({{formatDate(alarm->StartDate(), DateFormat::MediumTime), {}, 1, "time"},
                        {alarm->Text(), referenceOf('A', alarm->ID(), alarm->FolderID()), 1, "item"}});
    }
    return rows;
}

CTasks overdueTasks(const CTasks& tasks, Date today, const std::function<QString(int statusID)>& statusOf)
{
    CTasks overdue;
    for (const auto& task : tasks) {
        const QString status = statusOf(task->StatusID());
        if (!task->DueDate().isZero() && task->DueDate() < today && task->Completed() < completedPercent &&
            status != u"Completed" && status != u"Cancelled")
            overdue.Add(task);
    }
    return overdue;
}

TodayRows taskRows(const CTasks& tasks)
{
    const auto sorted = sortedBy(std::vector(tasks.begin(), tasks.end()),
                                 [](const auto& task) { return std::tuple(task->Name(), task->ID()); });
    TodayRows rows;
    for (const auto& task : sorted)
        rows.push_back({{task->Name(), referenceOf('T', task->ID(), task->FolderID()), 1, "item"}});
    return rows;
}

TodayRows loadEventRows(CSession& session, Date today)
{
    const Date last = today.addDays(daysListed - 1);
    const CEvents events = loadEventsMeeting(session, everyFolder, today, last);
    return eventRows(expandEvents(today, last, events), [&](int id) {
        const auto event = events.find(id);
        return event ? event->FolderID() : 0;
    });
}

TodayRows loadAlarmRows(CSession& session, Date today)
{
    CAlarms alarms;
    if (!session.LoadAlarmsWithCriteria(alarms, "ALA_RecurrenceID > 0 OR (ALA_StartDate >= ? AND ALA_StartDate <= ?)",
                                        {today, today.endOfDay()}))
        throw sessionFailure(session);
    return alarmRows(GetAlarmsOccurringOn(today, alarms));
}

std::pair<TodayRows, TodayRows> loadTaskRows(CSession& session, Date today)
{
    CTasks tasks;
    // Only what can be listed: a series, what is due today, and what is overdue unless it is done.
    if (!session.LoadTasksWithCriteria(tasks,
                                       "TSK_RecurrenceID > 0 OR TSK_DueDate BETWEEN ? AND ? OR (TSK_DueDate < ? AND "
                                       "TSK_DueDate <> ? AND ifnull(TSK_Completed, 0) < ?)",
                                       {today, today.endOfDay(), today, Date(), completedPercent}))
        throw sessionFailure(session);
    QHash<int, QString> statuses;
    const auto statusOf = [&](int id) {
        if (!statuses.contains(id)) {
            const auto status = session.GetTaskStatus(id);
            statuses.insert(id, status ? status->Text : QString());
        }
        return statuses.value(id);
    };
    return {taskRows(overdueTasks(tasks, today, statusOf)), taskRows(ExpandTasksForDay(today, tasks))};
}
