#include "zudu/common/TimeOfDay.h"

#include "zudu/common/Settings.h"

#include <iterator>

DateFormat timeOfDayFormat()
{
    return setting::Planner12Hour() ? DateFormat::MediumTime : DateFormat::ShortTime;
}

QString FormatTimeOfDay(Date time)
{
    return formatDate(time, timeOfDayFormat());
}

int plannerSlotMinutes()
{
    constexpr int choices[] = {5, 10, 15, 30, 60, 120, 300};
    constexpr int halfHour = 30;
    const int stored = setting::PlannerSubinterval();
    if (stored < 0)
        return halfHour;
    // A number beyond the choices is the length itself.
    return stored < std::ssize(choices) ? choices[stored] : stored;
}
