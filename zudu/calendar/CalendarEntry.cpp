#include "zudu/calendar/CalendarEntry.h"

#include "zudu/common/Settings.h"
#include "zudu/common/TimeOfDay.h"

#include <algorithm>
#include <utility>

CalendarEntries sortedByStart(CalendarEntries entries)
{
    std::ranges::sort(entries, {}, [](const CalendarEntry& entry) { return std::pair(entry.start, entry.id); });
    return entries;
}

QString startTimeText(const CalendarEntry& entry, Date day)
{
    if (entry.start >= day)
        return FormatTimeOfDay(entry.start);
    return setting::Planner12Hour() ? "00:00 AM" : "00:00";
}

QString endTimeText(const CalendarEntry& entry, Date day)
{
    return FormatTimeOfDay(std::min(entry.end, day.endOfDay()));
}

QString fromToText(const CalendarEntry& entry, Date day)
{
    return "From " + startTimeText(entry, day) + " to " + endTimeText(entry, day) + ": " + entry.text;
}

QString allDayText(const CalendarEntry& entry)
{
    return entry.isOwn ? "All day event: " + entry.text : entry.text;
}
