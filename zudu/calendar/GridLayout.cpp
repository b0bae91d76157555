#include "zudu/calendar/GridLayout.h"

#include "platform/base/DateFormat.h"

#include <algorithm>

namespace {

constexpr int daysPerWeek = 7;

Date mondayOf(Date day)
{
    return day.startOfDay().addDays(-day.weekday());
}

/// The part, of `count` equal ones, that holds `position`. The inverse of the rounding in cellRect.
int partAt(int position, int length, int count)
{
    return std::clamp(((position + 1) * count - 1) / std::max(length, 1), 0, count - 1);
}

} // namespace

GridLayout GridLayout::fiveDaysAround(Date day)
{
    return {.first = mondayOf(day), .dayCount = 5, .columns = 2, .rows = 3};
}

GridLayout GridLayout::weekAround(Date day)
{
    return {.first = mondayOf(day), .dayCount = daysPerWeek, .columns = 2, .rows = 4};
}

GridLayout GridLayout::monthAround(Date day)
{
    const Date first = day.startOfMonth();
    const int offset = (first.weekday() + 1) % daysPerWeek;
    return {.first = first,
            .dayCount = first.daysInMonth(),
            .columns = daysPerWeek,
            .rows = first.daysInMonth() + offset > 5 * daysPerWeek ? 6 : 5,
            .offset = offset,
            .isMonth = true};
}

QRect GridLayout::cellRect(int cell, QSize area) const
{
    const auto corner = [&](int column, int row) {
        return QPoint(area.width() * column / columns, area.height() * row / rows);
    };
    const int column = (cell + offset) % columns;
    const int row = (cell + offset) / columns;
    return {corner(column, row), corner(column + 1, row + 1) - QPoint(1, 1)};
}

int GridLayout::cellAt(QPoint point, QSize area) const
{
    return partAt(point.y(), area.height(), rows) * columns + partAt(point.x(), area.width(), columns) - offset;
}

DayCell::DayCell(const DayEntries& entries, const PlannerHours& hours)
    : mDay(entries.day), mEntries(sortedByStart(entries.wholeDay)), mWholeDayCount(count()),
      mTotalCount(count() + int(entries.timed.size()))
{
    std::ranges::copy_if(sortedByStart(entries.timed), std::back_inserter(mEntries),
                         [&](const CalendarEntry& timed) { return hours.shows(timed, mDay); });
}

QString DayCell::text(int index, bool brief) const
{
    const CalendarEntry& shown = entry(index);
    if (index < mWholeDayCount)
        return brief ? shown.text : allDayText(shown);
    return brief ? shown.text + " - " + startTimeText(shown, mDay) + "-" + endTimeText(shown, mDay)
                 : fromToText(shown, mDay);
}

int DayCell::lastPage(int rowsPerPage) const
{
    return std::max(count() - 1, 0) / rowsPerPage;
}

QString GetWeekdayDateFormat()
{
    const QString shortDate = datePattern(DateFormat::ShortDate);
    return shortDate.contains("ddd") ? shortDate : "ddd, " + shortDate;
}
