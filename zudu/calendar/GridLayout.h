#pragma once

// The arrangement of the five-day, weekly and monthly views: days in cells, and entries in a cell.

#include "zudu/calendar/CalendarEntry.h"
#include "zudu/calendar/PlannerHours.h"

#include <QRect>

/// Which days a grid shows, and where. Cell k is the day `first` + k.
struct GridLayout {
    /// Monday to Friday, Monday to Sunday, and a month whose weeks begin on Sunday.
    static GridLayout fiveDaysAround(Date day);
    static GridLayout weekAround(Date day);
    static GridLayout monthAround(Date day);

    static constexpr int mostDays = 31;

    Date first;
    int dayCount = 0;
    int columns = 1;
    int rows = 1;
    /// The blank places before the first day.
    int offset = 0;
    /// A month's cells are narrow, and word their entries more briefly.
    bool isMonth = false;

    Date last() const { return first.addDays(dayCount - 1); }
    /// The cells that answer to a double click or a drop. After a short month, the first blank ones do as well.
    int reachableCells() const { return isMonth ? mostDays : dayCount; }

    /// The cells fill `area` edge to edge.
    QRect cellRect(int cell, QSize area) const;
    /// Negative before the first day, and `dayCount` or more after the last.
    int cellAt(QPoint point, QSize area) const;
};

/// The entries that a cell lists: whole-day ones first, then the timed ones within the planner's hours.
class DayCell {
public:
    DayCell(const DayEntries& entries, const PlannerHours& hours);

    int count() const { return int(mEntries.size()); }
    const CalendarEntry& entry(int index) const { return mEntries[size_t(index)]; }
    bool isBold(int index) const { return index < mWholeDayCount && entry(index).isOwn; }
    QString text(int index, bool brief) const;

    /// Entries outside the planner's hours count, so the bar hints that the day holds more.
    bool needsScrollBar(int rowsPerPage) const { return mTotalCount > rowsPerPage; }
    int lastPage(int rowsPerPage) const;

private:
    Date mDay;
    CalendarEntries mEntries;
    int mWholeDayCount;
    int mTotalCount;
};

/// The QLocale pattern of a cell's heading: the short date, with the weekday in front unless it has one.
QString GetWeekdayDateFormat();
