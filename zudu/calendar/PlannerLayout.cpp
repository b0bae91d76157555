#include "zudu/calendar/PlannerLayout.h"

#include <algorithm>

namespace {

/// The minute marks between two times; seconds play no part.
qint64 minutesBetween(Date from, Date to)
{
    return from.addSeconds(-from.second()).secondsTo(to.addSeconds(-to.second())) / 60;
}

Date soundEnd(const CalendarEntry& entry)
{
    return std::max(entry.start, entry.end);
}

/// An entry ranks behind those that precede it by both text and ID. Ties keep their order.
CalendarEntries inBandOrder(const CalendarEntries& entries)
{
    std::vector<std::pair<qsizetype, size_t>> ranks;
    for (const CalendarEntry& entry : entries) {
        const auto precedes = [&](const CalendarEntry& other) {
            return other.id <= entry.id && other.text <= entry.text;
        };
        ranks.emplace_back(std::ranges::count_if(entries, precedes), ranks.size());
    }
    std::ranges::sort(ranks);
    CalendarEntries band;
    for (const auto& [rank, index] : ranks)
        band.push_back(entries[index]);
    return band;
}

int countRows(const PlannerHours& hours)
{
    const qint64 slot = qint64(hours.slotMinutes) * 60;
    return int(std::max<qint64>((hours.start.secondsTo(hours.end) + slot - 1) / slot, 1));
}

/// An entry that ends as the slot begins counts, so back-to-back entries stand side by side.
int countOverlapping(const CalendarEntries& entries, Date slotStart, Date slotEnd)
{
    return int(std::ranges::count_if(
        entries, [&](const CalendarEntry& entry) { return entry.start < slotEnd && soundEnd(entry) >= slotStart; }));
}

} // namespace

PlannerLayout::PlannerLayout(const DayEntries& entries, const PlannerHours& hours)
    : firstSlot(entries.day.withTimeOf(hours.start)), slotMinutes(hours.slotMinutes), rowCount(countRows(hours)),
      band(inBandOrder(entries.wholeDay))
{
    for (int row = 0; row < rowCount; ++row)
        columnCount = std::max(columnCount, countOverlapping(entries.timed, slotStart(row), slotStart(row + 1)));

    const auto rowOf = [this](Date time) { return int(minutesBetween(firstSlot, time) / slotMinutes); };
    std::vector<int> lastRowTaken(size_t(columnCount), -1);
    for (const CalendarEntry& entry : sortedByStart(entries.timed)) {
        if (!hours.shows(entry, entries.day))
            continue;
        const Date from = std::max(entry.start, firstSlot);
        const Date to = std::max(from, std::min(entry.end, entries.day.withTimeOf(hours.end)));
        const int row = rowOf(from);

        auto column = std::ranges::find_if(lastRowTaken, [row](int taken) { return taken < row; });
        if (column == lastRowTaken.end())
            column = lastRowTaken.begin();
        *column = std::max(*column, rowOf(to));

        const bool hasDuration = minutesBetween(entry.start, entry.end) > 0;
        const double height = hasDuration ? double(minutesBetween(from, to)) / slotMinutes : 1;
        boxes.push_back({entry, row, int(column - lastRowTaken.begin()), height});
    }
}

int PlannerLayout::bandColumns(int rows, int columns) const
{
    const int count = int(band.size());
    const int wanted = rows > 0 ? (count + rows - 1) / rows : count;
    return std::clamp(wanted, 1, std::max(columns, 1));
}
