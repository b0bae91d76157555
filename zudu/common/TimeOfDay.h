#pragma once

// Times of day on the clock that the user prefers, 12-hour or 24-hour.

#include "platform/base/DateFormat.h"

/// MediumTime or ShortTime, by the setting `Planner12Hour`.
DateFormat timeOfDayFormat();

/// "03:05 PM" or "15:05"
QString FormatTimeOfDay(Date time);

/// The length of a planner slot, by the setting `PlannerSubinterval`; at least 1.
int plannerSlotMinutes();
