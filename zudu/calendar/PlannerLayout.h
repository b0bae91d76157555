#pragma once

#include "zudu/calendar/CalendarEntry.h"
#include "zudu/calendar/PlannerHours.h"

#include <vector>

/// Where the daily view puts a day's entries, in rows and columns.
struct PlannerLayout {
    struct Box {
        CalendarEntry entry;
        /// The row in which the entry starts; the box begins at its top.
        int row = 0;
        int column = 0;
        /// In rows. 0 for an entry that only touches the planner's hours.
        double height = 0;
    };

    PlannerLayout(const DayEntries& entries, const PlannerHours& hours);

    Date slotStart(int row) const { return firstSlot.addMinutes(qint64(row) * slotMinutes); }
    /// The columns that the band stands in: as few as keep it within `rows` rows, and no more than `columns`. Across a
    /// row first, so that the band reads in its order.
    int bandColumns(int rows, int columns) const;

    Date firstSlot;
    int slotMinutes;
    int rowCount;
    /// The most entries that share one row, and at least 1. All boxes of the day have the same width.
    int columnCount = 1;
    /// The whole-day entries, from the top.
    CalendarEntries band;
    /// The timed entries, earliest first.
    std::vector<Box> boxes;
};
