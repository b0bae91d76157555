#include "zudu/calendar/PlannerHours.h"

#include "zudu/common/Settings.h"
#include "zudu/common/TimeOfDay.h"

#include <algorithm>

PlannerHours PlannerHours::fromSettings()
{
    return {setting::PlannerStart().timeOfDay(), setting::PlannerEnd().timeOfDay(), plannerSlotMinutes()};
}

bool PlannerHours::shows(const CalendarEntry& entry, Date day) const
{
    return entry.start <= day.withTimeOf(end) && std::max(entry.start, entry.end) >= day.withTimeOf(start);
}
