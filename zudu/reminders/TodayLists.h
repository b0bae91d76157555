#pragma once

// The rows that the Today page lists: the week's events, today's alarms, the overdue tasks and those due today.
// Texts are plain: whoever writes them into the page escapes them.

#include "ZuduComponents/session/Collections.h"
#include "platform/base/Date.h"
#include "zudu/calendar/CalendarEntry.h"

#include <QString>

#include <functional>
#include <vector>

class CSession;

struct TodayCell {
    QString text;
    /// The item it links to, as "E12,4": letter, item ID and folder ID. Empty for plain text.
    QString reference;
    int columns = 1;
    /// What the page's style sheet knows the cell by: "day", "time", "allday", "item", "none" or "gap".
    QString role;

    bool operator==(const TodayCell&) const = default;
};

using TodayRow = std::vector<TodayCell>;
using TodayRows = std::vector<TodayRow>;

/// One heading per day, its whole-day events by text and its timed ones by start, each with its link.
/// `folderOf` gives an event's folder by its ID.
TodayRows eventRows(const std::vector<DayEntries>& days, const std::function<int(int eventID)>& folderOf);

/// Copies of the alarms that ring on `day`, each with the start of its occurrence there, at most one per alarm.
CAlarms GetAlarmsOccurringOn(Date day, const CAlarms& alarms);
TodayRows alarmRows(const CAlarms& today);

/// Tasks due before `today` that are neither done nor completed nor cancelled; `statusOf` gives a status's name, empty
/// when there is none.
CTasks overdueTasks(const CTasks& tasks, Date today, const std::function<QString(int statusID)>& statusOf);
TodayRows taskRows(const CTasks& tasks);

/// The lists of the page, loaded from every folder. Each throws a Failure with the session's error text.
TodayRows loadEventRows(CSession& session, Date today);
TodayRows loadAlarmRows(CSession& session, Date today);
/// The overdue rows, then those due today.
std::pair<TodayRows, TodayRows> loadTaskRows(CSession& session, Date today);
