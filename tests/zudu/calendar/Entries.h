#pragma once

// Entries of Wednesday 13 March 2024, for the tests of layouts and views.

#include "tests/support/Values.h"
#include "zudu/calendar/CalendarEntry.h"

#include <string>

inline const Date wednesday = at("2024-03-13");

/// onWednesday("09:30")
inline Date onWednesday(const std::string& time)
{
    return at("2024-03-13 " + time);
}

inline CalendarEntry timed(int id, const std::string& start, const std::string& end)
{
    return {id, "Event " + QString::number(id), onWednesday(start), onWednesday(end)};
}

inline CalendarEntry wholeDay(int id, const QString& text, bool isOwn = true)
{
    return {id, text, wednesday, wednesday.addDays(1), isOwn};
}
