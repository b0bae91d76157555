#pragma once

// What calendars, printouts and the Today page show of a day.

#include "platform/base/Date.h"

#include <QString>

#include <vector>

/// One occurrence of a stored event.
struct CalendarEntry {
    /// The stored event's, also for a later occurrence.
    int id = 0;
    QString text;
    Date start;
    Date end;
    /// False for birthdays, anniversaries and due dates.
    bool isOwn = true;
    int categoryID = 0;
};

using CalendarEntries = std::vector<CalendarEntry>;

/// The entries of one day, in the order of their events. Each list holds an event at most once.
struct DayEntries {
    Date day;
    CalendarEntries wholeDay;
    CalendarEntries timed;

    bool isEmpty() const { return wholeDay.empty() && timed.empty(); }
};

/// Earliest first, and by ID where the starts are equal.
CalendarEntries sortedByStart(CalendarEntries entries);

/// The times of the part of a timed entry that lies on `day`.
QString startTimeText(const CalendarEntry& entry, Date day);
QString endTimeText(const CalendarEntry& entry, Date day);

/// "From 09:00 to 10:00: Dentist"
QString fromToText(const CalendarEntry& entry, Date day);
/// "All day event: Fair" for an own event, else the text alone.
QString allDayText(const CalendarEntry& entry);
