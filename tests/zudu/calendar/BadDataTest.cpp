#include "ZuduComponents/records/CEvent.h"
#include "tests/zudu/calendar/Entries.h"
#include "zudu/calendar/DayExpansion.h"
#include "zudu/calendar/DayGrid.h"
#include "zudu/calendar/Planner.h"
#include "zudu/common/Settings.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>
#include <set>

namespace {

auto event(int id, Date start, Date end, const RecurrenceRule& rule = {}, int recurrenceID = 0)
{
    auto stored = std::make_shared<CEvent>();
    stored->SetID(id);
    stored->SetText("Event " + QString::number(id));
    stored->SetEType("E");
    stored->SetStartDate(start);
    stored->SetEndDate(end);
    stored->Recurrence().setRule(rule);
    stored->SetRecurrenceID(rule.type == REC_EMPTY ? recurrenceID : 1);
    return stored;
}

CEvents manyAtNine(int count)
{
    CEvents events;
    for (int id = 1; id <= count; ++id)
        events.Add(event(id, onWednesday("09:00"), onWednesday("09:30")));
    return events;
}

CEvents oneEvent(const CEvents::Pointer& stored)
{
    CEvents events;
    events.Add(stored);
    return events;
}

void rotateWheel(QWidget& target, QPoint point)
{
    QWheelEvent wheel(point, target.mapToGlobal(point), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &wheel);
}

/// The entries of a grid's cell that one comes across when wheeling through it page by page.
std::set<int> reachableIn(DayGrid& grid, int cell)
{
    std::set<int> seen;
    const QScrollBar* bar = grid.findChild<QScrollBar*>("vsEvent31Days" + QString::number(cell));
    for (int page = 0; page <= bar->maximum(); ++page) {
        for (const EntryView::Box& box : grid.boxes()) {
            if (grid.cellRect(cell).contains(box.rect))
                seen.insert(box.eventID);
        }
        rotateWheel(*grid.viewport(), grid.cellRect(cell).center());
    }
    return seen;
}

/// The entries that come into view when one pages through the whole day, down and across.
std::set<int> reachableIn(Planner& planner)
{
    std::set<int> seen;
    QScrollBar& down = *planner.verticalScrollBar();
    QScrollBar& across = *planner.horizontalScrollBar();
    for (int value = 0;; value += down.pageStep()) {
        down.setValue(value);
        for (int side = 0;; side += across.pageStep()) {
            across.setValue(side);
            for (const EntryView::Box& box : planner.boxes())
                seen.insert(box.eventID);
            if (side >= across.maximum())
                break;
        }
        if (value >= down.maximum())
            return seen;
    }
}

} // namespace

TEST(BadData, NeverHangsOrCrashesAView)
{
    const RecurrenceRule noWeekday{.type = REC_WEEKLY, .options1 = 1, .weekdays = 0};
    const RecurrenceRule unknownKind{.type = RecurrenceType(77), .options1 = -5};
    const RecurrenceRule thirtyFirstOfFebruary{.type = REC_YEARLY, .options1 = 1, .options2 = 31, .count = 1000};
    const struct {
        const char* what;
        std::function<CEvents()> events;
        const char* subinterval;
        const char* start;
        const char* end;
        /// On Wednesday.
        int shown;
    } cases[] = {
        {"an end before the start", [] { return oneEvent(event(1, onWednesday("14:00"), onWednesday("09:00"))); }, "3",
         "00:00", "23:59", 1},
        {"an end days before the start", [] { return oneEvent(event(1, onWednesday("14:00"), at("2024-03-01"))); }, "3",
         "00:00", "23:59", 1},
        {"a weekly rule on no weekday",
         [&] { return oneEvent(event(1, onWednesday("09:00"), onWednesday("10:00"), noWeekday)); }, "3", "00:00",
         "23:59", 1},
        {"a rule of an unknown kind",
         [&] { return oneEvent(event(1, onWednesday("09:00"), onWednesday("10:00"), unknownKind)); }, "3", "00:00",
         "23:59", 1},
        {"a rule on a day no month has",
         [&] { return oneEvent(event(1, at("2020-01-31 09:00"), at("2020-01-31 10:00"), thirtyFirstOfFebruary)); }, "3",
         "00:00", "23:59", 0},
        {"a missing rule row", [] { return oneEvent(event(1, onWednesday("09:00"), onWednesday("10:00"), {}, 42)); },
         "3", "00:00", "23:59", 1},
        {"500 entries on one day", [] { return manyAtNine(500); }, "0", "00:00", "23:59", 500},
        {"a negative slot", [] { return manyAtNine(3); }, "-30", "08:00", "18:00", 3},
        {"a slot of a lifetime", [] { return manyAtNine(3); }, "2147483647", "08:00", "18:00", 3},
        {"slots that are not numbers", [] { return manyAtNine(3); }, "half an hour", "08:00", "18:00", 3},
        {"hours that are not times", [] { return oneEvent(event(1, wednesday, wednesday.addDays(1))); }, "3",
         "breakfast", "25:99", 1},
        {"an end of the hours before their start", [] { return manyAtNine(3); }, "3", "18:00", "08:00", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        setting::PlannerSubinterval.setText(test.subinterval);
        setting::PlannerStart.setText(test.start);
        setting::PlannerEnd.setText(test.end);
        const PlannerHours hours = PlannerHours::fromSettings();
        const CEvents events = test.events();

        for (const GridLayout& layout : {GridLayout::monthAround(wednesday), GridLayout::weekAround(wednesday),
                                         GridLayout::fiveDaysAround(wednesday)}) {
            DayGrid grid;
            grid.resize(900, 600);
            grid.show();
            grid.display(layout, expandEvents(layout.first, layout.last(), events), hours, wednesday);
            EXPECT_FALSE(grid.grab().isNull());
            EXPECT_EQ(reachableIn(grid, layout.first.daysTo(wednesday)).size(), size_t(test.shown));
        }

        Planner planner;
        planner.resize(700, 500);
        planner.show();
        planner.display(ExpandEventsForDay(wednesday, events), hours);
        EXPECT_FALSE(planner.grab().isNull());
        EXPECT_EQ(reachableIn(planner).size(), size_t(test.shown));
    }
}
