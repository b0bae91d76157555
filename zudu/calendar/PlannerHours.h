#pragma once

#include "zudu/calendar/CalendarEntry.h"

/// The part of the day that the calendar views show, and the length of the daily view's rows.
struct PlannerHours {
    /// Times of day.
    Date start;
    Date end = Date().addMinutes(24 * 60 - 1);
    /// At least 1.
    int slotMinutes = 30;

    static PlannerHours fromSettings();

    /// Whether a timed entry meets these hours on `day`. Touching either end counts.
    bool shows(const CalendarEntry& entry, Date day) const;
};
