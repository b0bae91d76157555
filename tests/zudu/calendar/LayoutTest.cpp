#include "tests/zudu/calendar/Entries.h"
#include "zudu/calendar/CategoryColors.h"
#include "zudu/calendar/GridLayout.h"
#include "zudu/calendar/PlannerLayout.h"
#include "zudu/common/Contrast.h"
#include "zudu/common/Settings.h"

#include <QPalette>

#include <tuple>

using testing::ElementsAre;

namespace {

const PlannerHours officeHours{Date().addMinutes(8 * 60), Date().addMinutes(18 * 60)};

/// The ID, row, column and height of each box.
auto placesOf(const PlannerLayout& layout)
{
    std::vector<std::tuple<int, int, int, double>> places;
    for (const PlannerLayout::Box& box : layout.boxes)
        places.emplace_back(box.entry.id, box.row, box.column, box.height);
    return places;
}

QStringList textsOf(const DayCell& cell, bool brief)
{
    QStringList texts;
    for (int index = 0; index < cell.count(); ++index)
        texts << (cell.isBold(index) ? "*" : "") + cell.text(index, brief);
    return texts;
}

} // namespace

TEST(PlannerLayout, HasRowsWhateverTheSettingsHold)
{
    const struct {
        const char* subinterval;
        const char* start;
        const char* end;
        int rows;
    } cases[] = {
        {"3", "00:00:00", "23:59:00", 48}, {"0", "00:00:00", "23:59:00", 288}, {"6", "00:00:00", "23:59:00", 5},
        {"45", "08:00:00", "11:00:00", 4}, {"-2", "08:00:00", "10:00:00", 4},  {"3", "18:00:00", "08:00:00", 1},
        {"2147483647", "never", "", 1},
    };
    for (const auto& test : cases) {
        setting::PlannerSubinterval.setText(test.subinterval);
        setting::PlannerStart.setText(test.start);
        setting::PlannerEnd.setText(test.end);
        const PlannerLayout layout({wednesday, {}, {timed(1, "07:00", "19:00")}}, PlannerHours::fromSettings());
        EXPECT_EQ(layout.rowCount, test.rows) << test.subinterval << ' ' << test.start;
    }
}

TEST(PlannerLayout, PutsEntriesThatShareARowSideBySide)
{
    const CalendarEntries entries{timed(4, "15:10", "15:25"), timed(3, "10:00", "11:00"), timed(2, "09:00", "09:20"),
                                  timed(1, "09:00", "10:00")};
    const PlannerLayout layout({wednesday, {}, entries}, officeHours);
    EXPECT_EQ(layout.columnCount, 2);
    EXPECT_THAT(placesOf(layout), ElementsAre(std::tuple(1, 2, 0, 2), std::tuple(2, 2, 1, 2.0 / 3),
                                              std::tuple(3, 4, 1, 2), std::tuple(4, 14, 0, 0.5)));
}

TEST(PlannerLayout, CutsEntriesToThePlannersHours)
{
    const struct {
        const char* what;
        CalendarEntry entry;
        int row;
        double height;
    } cases[] = {
        {"begun earlier", timed(1, "07:00", "09:00"), 0, 2},
        {"ending later", timed(1, "17:30", "23:00"), 19, 1},
        {"ending as the hours begin", timed(1, "07:00", "08:00"), 0, 0},
        {"starting as they end", timed(1, "18:00", "19:00"), 20, 0},
        {"no duration", timed(1, "12:00", "12:00"), 8, 1},
        {"an end before the start", timed(1, "12:00", "03:00"), 8, 1},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(placesOf(PlannerLayout({wednesday, {}, {test.entry}}, officeHours)),
                    ElementsAre(std::tuple(1, test.row, 0, test.height)))
            << test.what;
    }
    const CalendarEntries outside{timed(1, "06:00", "07:59"), timed(2, "18:01", "19:00")};
    EXPECT_THAT(PlannerLayout({wednesday, {}, outside}, officeHours).boxes, testing::IsEmpty());
}

TEST(PlannerLayout, ReordersTheBandOnlyWhereTextAndIDAgree)
{
    const auto firstOf = [](const CalendarEntries& entries) {
        return PlannerLayout({wednesday, entries, {}}, {}).band.front().text;
    };
    EXPECT_EQ(firstOf({wholeDay(9, "Lunch"), wholeDay(5, "Dentist")}), "Dentist");
    EXPECT_EQ(firstOf({wholeDay(5, "Lunch"), wholeDay(9, "Dentist")}), "Lunch");
}

TEST(PlannerLayout, SpreadsABusyBandAcrossAsFewColumnsAsKeepItLow)
{
    const struct {
        int entries;
        int rows;
        int columns;
        int shown;
    } cases[] = {
        {0, 5, 4, 1}, {3, 5, 4, 1}, {5, 5, 4, 1}, {6, 5, 4, 2}, {30, 5, 4, 4}, {30, 0, 4, 4}, {30, 5, 0, 1},
    };
    for (const auto& test : cases) {
        CalendarEntries band;
        for (int id = 1; id <= test.entries; ++id)
            band.push_back(wholeDay(id, "Birthday"));
        EXPECT_EQ(PlannerLayout({wednesday, band, {}}, {}).bandColumns(test.rows, test.columns), test.shown)
            << test.entries << " in " << test.rows << " rows, " << test.columns << " columns";
    }
}

TEST(GridLayout, ShowsThePeriodAroundADay)
{
    const struct {
        GridLayout layout;
        const char* first;
        const char* last;
        int rows;
        int offset;
    } cases[] = {
        {GridLayout::fiveDaysAround(at("2024-03-17")), "2024-03-11", "2024-03-15", 3, 0},
        {GridLayout::weekAround(at("2024-03-17")), "2024-03-11", "2024-03-17", 4, 0},
        {GridLayout::weekAround(at("2024-03-18")), "2024-03-18", "2024-03-24", 4, 0},
        {GridLayout::monthAround(at("2024-03-17")), "2024-03-01", "2024-03-31", 6, 5},
        {GridLayout::monthAround(at("2024-11-30")), "2024-11-01", "2024-11-30", 5, 5},
        {GridLayout::monthAround(at("2026-02-01")), "2026-02-01", "2026-02-28", 5, 0},
    };
    const QSize area(803, 599);
    for (const auto& [layout, first, last, rows, offset] : cases) {
        EXPECT_EQ(std::tuple(layout.first, layout.last(), layout.rows, layout.offset),
                  std::tuple(at(first), at(last), rows, offset));
        for (int cell = 0; cell < layout.dayCount; ++cell) {
            EXPECT_EQ(layout.cellAt(layout.cellRect(cell, area).topLeft(), area), cell);
            EXPECT_EQ(layout.cellAt(layout.cellRect(cell, area).bottomRight(), area), cell);
        }
    }
}

TEST(DayCell, OrdersAndWordsItsEntries)
{
    const DayEntries day{wednesday,
                         {wholeDay(8, "Ann's Birthday", false), wholeDay(7, "Fair")},
                         {timed(12, "09:00", "10:00"),
                          timed(3, "05:00", "06:00"),
                          {4, "Party", onWednesday("17:00"), wednesday.addDays(1)},
                          {5, "Flight", wednesday.addMinutes(-120), onWednesday("09:30")}}};
    const DayCell cell(day, officeHours);
    EXPECT_THAT(textsOf(cell, false),
                ElementsAre("*All day event: Fair", "Ann's Birthday", "From 00:00 AM to 09:30 AM: Flight",
                            "From 09:00 AM to 10:00 AM: Event 12", "From 05:00 PM to 11:59 PM: Party"));
    setting::Planner12Hour.set(false);
    EXPECT_THAT(textsOf(cell, true), ElementsAre("*Fair", "Ann's Birthday", "Flight - 00:00-09:30",
                                                 "Event 12 - 09:00-10:00", "Party - 17:00-23:59"));
    EXPECT_TRUE(cell.needsScrollBar(5));
    EXPECT_FALSE(cell.needsScrollBar(6));
    EXPECT_EQ(QLocale().toString(wednesday.toQDate(), GetWeekdayDateFormat()), "Wed, 3/13/2024");
}

TEST(CategoryColors, LeaveTheStoredDefaultsToThePalette)
{
    QPalette dark;
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    const EntryColors own{QColor(230, 230, 230), QColor(60, 60, 60)};
    const struct {
        const char* what;
        EntryColors stored;
        EntryColors shown;
    } cases[] = {
        {"black on the stock grey", {Qt::black, QColor(0xC0, 0xC0, 0xC0)}, own},
        {"black on white", {Qt::black, Qt::white}, {QColor(230, 230, 230), QColor(30, 30, 32)}},
        {"black on a chosen colour", {Qt::black, Qt::yellow}, {Qt::black, Qt::yellow}},
        {"a chosen colour on the stock grey",
         {Qt::darkBlue, QColor(0xC0, 0xC0, 0xC0)},
         {Qt::darkBlue, QColor(0xC0, 0xC0, 0xC0)}},
        {"white on red, which can be read", {Qt::white, Qt::red}, {Qt::white, Qt::red}},
    };
    for (const auto& test : cases) {
        const EntryColors shown = onScreen(test.stored, own, dark);
        EXPECT_EQ(std::pair(shown.text, shown.background), std::pair(test.shown.text, test.shown.background))
            << test.what;
    }
}

TEST(CategoryColors, ToneATextColourThatCannotBeReadOnItsBackColour)
{
    const QColor grey(0xC0, 0xC0, 0xC0);
    for (const QColor& text : {QColor(255, 255, 153), QColor(Qt::red), QColor(170, 170, 170)}) {
        const EntryColors shown = onScreen({text, grey}, {}, {});
        EXPECT_EQ(shown.background, grey);
        EXPECT_GE(contrastRatio(shown.text, grey), readableContrast) << text.name().toStdString();
        EXPECT_EQ(shown.text.hsvHue(), text.hsvHue()) << text.name().toStdString();
    }
}
