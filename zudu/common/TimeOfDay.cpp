#include "zudu/common/TimeOfDay.h"

#include "zudu/common/Settings.h"

DateFormat timeOfDayFormat()
{
    return setting::Planner12Hour() ? DateFormat::MediumTime : DateFormat::ShortTime;
}

QString FormatTimeOfDay(Date time)
{
    return formatDate(time, timeOfDayFormat());
}
