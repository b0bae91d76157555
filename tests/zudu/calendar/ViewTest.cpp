#include "tests/support/Palettes.h"
#include "tests/support/Windows.h"
#include "tests/zudu/calendar/Entries.h"
#include "zudu/calendar/DateSelector.h"
#include "zudu/calendar/DayGrid.h"
#include "zudu/calendar/Planner.h"
#include "zudu/common/Contrast.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Shows a view, and writes down its requests.
template <typename View>
class EntryViewTest : public testing::Test {
protected:
    EntryViewTest()
    {
        QObject::connect(&view, &View::openRequested, [this](int id) { requests << "open " + QString::number(id); });
        QObject::connect(&view, &View::entryMenuRequested,
                         [this](int id) { requests << "menu " + QString::number(id); });
        QObject::connect(&view, &View::newEventRequested, [this](const QString& text, Date start, Date end) {
            requests << "new '" + text + "' " + start.toStored() + " " + end.toQTime().toString();
        });
        view.resize(800, 500);
        view.show();
    }

    QStringList takeRequests() { return std::exchange(requests, {}); }
    void doubleClick(QPoint point) { QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point); }

    void press(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(&view, key);
    }

    void askForMenu(QPoint point, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
    {
        QContextMenuEvent event(reason, point, point);
        QApplication::sendEvent(view.viewport(), &event);
    }

    void drop(const QString& text, QPoint point)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(point, Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(view.viewport(), &enter);
        QDropEvent event(point, Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(view.viewport(), &event);
    }

    View view;
    QStringList requests;
};

class DayGridTest : public EntryViewTest<DayGrid> {
protected:
    DayGridTest()
    {
        QObject::connect(&view, &DayGrid::dayRequested, [this](Date day) { requests << day.toStored().left(10); });
    }

    void display(const GridLayout& layout, int entriesOnWednesday = 0)
    {
        std::vector<DayEntries> days;
        for (Date day = layout.first; day <= layout.last(); day = day.addDays(1)) {
            days.push_back({day});
            for (int id = 1; day == wednesday && id <= entriesOnWednesday; ++id)
                days.back().timed.push_back(timed(id, "09:00", "10:00"));
        }
        view.display(layout, days, {}, wednesday);
    }
};

class PlannerTest : public EntryViewTest<Planner> {
protected:
    PlannerTest()
    {
        QObject::connect(&view, &Planner::menuRequested, [this] { requests << "calendar menu"; });
        QObject::connect(&view, &Planner::preferencesRequested, [this] { requests << "preferences"; });
        view.display(day, {});
    }

    const DayEntries day{wednesday, {wholeDay(1, "Fair")}, {timed(2, "02:00", "03:00"), timed(3, "23:30", "23:59")}};
};

} // namespace

TEST_F(DayGridTest, EveryEntryOfAFullDayCanBeScrolledWhollyIntoView)
{
    for (const GridLayout& layout : {GridLayout::monthAround(wednesday), GridLayout::fiveDaysAround(wednesday)}) {
        display(layout, 500);
        const int cell = layout.first.daysTo(wednesday);
        auto& bar = child<QScrollBar>(view, "vsEvent31Days" + QString::number(cell));
        ASSERT_TRUE(bar.isVisible());
        std::set<int> seen;
        for (int page = 0; page <= bar.maximum(); ++page) {
            EXPECT_EQ(bar.value(), page);
            for (const EntryView::Box& box : view.boxes()) {
                EXPECT_TRUE(view.cellRect(cell).contains(box.rect));
                seen.insert(box.eventID);
            }
            QWheelEvent wheel(view.cellRect(cell).center(), {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &wheel);
        }
        EXPECT_EQ(seen.size(), 500U);

        display(layout, 500);
        EXPECT_EQ(bar.value(), 0);
        display(GridLayout::weekAround(wednesday));
        EXPECT_FALSE(bar.isVisible());
    }
}

TEST_F(DayGridTest, AnswersTheMouse)
{
    display(GridLayout::monthAround(wednesday), 2);
    doubleClick(view.boxes()[1].rect.center());
    askForMenu(view.boxes()[0].rect.center());
    doubleClick(view.cellRect(30).center());
    drop("Call Ann", view.cellRect(2).center());
    EXPECT_THAT(takeRequests(),
                ElementsAre("open 2", "menu 1", "2024-03-31", "new 'Call Ann' 2024-03-03 12:00:00 12:00:00"));

    for (const int blank : {-1, 31}) {
        doubleClick(view.cellRect(blank).center());
        askForMenu(view.cellRect(blank).center());
        drop("Call Ann", view.cellRect(blank).center());
    }
    view.setAcceptsNewEvents(false);
    drop("Call Ann", view.cellRect(2).center());
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(DayGridTest, AnswersTheKeyboard)
{
    display(GridLayout::weekAround(wednesday), 30);
    for (int step = 0; step < 30; ++step)
        press({Qt::Key_Down});
    press({Qt::Key_Return, Qt::Key_Up});
    askForMenu({}, QContextMenuEvent::Keyboard);
    press({Qt::Key_Right, Qt::Key_Return, Qt::Key_End, Qt::Key_Right, Qt::Key_Return});
    EXPECT_THAT(requests, ElementsAre("open 30", "menu 29", "2024-03-14", "2024-03-17"));
}

TEST_F(PlannerTest, SlotsAskForNewEvents)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.slotRect(2).center());
    QTest::keyClicks(&view, "  ");
    EXPECT_THAT(requests, IsEmpty());
    QTest::keyClicks(&view, "D");
    doubleClick(view.slotRect(2).center());
    drop(" ", view.slotRect(1).center());
    drop("Call Ann", view.slotRect(0).center());
    EXPECT_THAT(takeRequests(),
                ElementsAre("new '  D' 2024-03-13 01:00:00 01:30:00", "new '' 2024-03-13 01:00:00 01:30:00",
                            "new 'Call Ann' 2024-03-13 00:00:00 00:30:00"));

    view.setAcceptsNewEvents(false);
    doubleClick(view.slotRect(2).center());
    QTest::keyClicks(&view, "D");
    drop("Call Ann", view.slotRect(0).center());
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(PlannerTest, AnswersTheMouse)
{
    EXPECT_EQ(view.boxes()[0].text, "All day event: Fair");
    doubleClick(view.boxes()[0].rect.center());
    askForMenu(view.boxes()[1].rect.center());
    askForMenu(view.slotRect(0).center());
    doubleClick(view.slotRect(0).topLeft() + QPoint(-10, 5));
    EXPECT_THAT(requests, ElementsAre("open 1", "menu 2", "calendar menu", "preferences"));
}

TEST_F(PlannerTest, ScrollsToWhatTheKeyboardReaches)
{
    press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    EXPECT_TRUE(view.viewport()->rect().contains(view.boxes().back().rect));
    press({Qt::Key_End, Qt::Key_Up, Qt::Key_Return});
    EXPECT_THAT(requests, ElementsAre("open 3", "new '' 2024-03-13 23:00:00 23:30:00"));

    view.display(day, {});
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    const QPoint middle = view.viewport()->rect().center();
    QWheelEvent wheel(middle, view.viewport()->mapToGlobal(middle), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
}

TEST_F(PlannerTest, ATimedBoxIsAsHighAsThePartOfItsEntryThatTheHoursShow)
{
    const struct {
        const char* what;
        CalendarEntry entry;
        double rows;
    } cases[] = {
        {"ten minutes", timed(5, "15:10", "15:20"), 1.0 / 3},
        {"an hour and a half", timed(5, "15:00", "16:30"), 3},
        {"no duration", timed(5, "15:00", "15:00"), 1},
    };
    for (const auto& test : cases) {
        view.display({wednesday, {}, {test.entry}}, {});
        press({Qt::Key_Right});
        ASSERT_EQ(view.boxes().size(), 1U) << test.what;
        const QRect box = view.boxes()[0].rect;
        const QRect row = view.slotRect(30);
        EXPECT_EQ(box.top(), row.top() + 1) << test.what;
        EXPECT_NEAR(box.height(), test.rows * row.height(), 1.5) << test.what;
    }

    // Below a short entry the rest of its row takes a new event.
    view.display({wednesday, {}, {timed(5, "15:10", "15:20")}}, {});
    press({Qt::Key_Right});
    const QRect box = view.boxes()[0].rect;
    doubleClick(box.center());
    doubleClick({box.center().x(), view.slotRect(30).bottom() - 2});
    EXPECT_THAT(requests, ElementsAre("open 5", "new '' 2024-03-13 15:00:00 15:30:00"));
}

TEST_F(PlannerTest, ABusyDayLeavesRoomForItsRowsAndTextInItsBoxes)
{
    DayEntries busy{wednesday};
    for (int id = 1; id <= 30; ++id)
        busy.wholeDay.push_back(wholeDay(id, "Birthday " + QString::number(id), false));
    for (int id = 31; id <= 70; ++id)
        busy.timed.push_back(timed(id, "09:00", "10:00"));
    view.display(busy, {});

    EXPECT_LT(view.slotRect(0).top(), view.viewport()->height() / 2) << "the band takes less than half";
    const int character = view.fontMetrics().averageCharWidth();
    const std::vector<EntryView::Box> band = view.boxes();
    ASSERT_EQ(std::ranges::count_if(band, [](const auto& box) { return box.eventID <= 30; }), 30);
    for (const EntryView::Box& box : band) {
        if (box.eventID > 30)
            continue;
        EXPECT_GE(box.rect.width(), 20 * character) << box.eventID;
        EXPECT_TRUE(view.viewport()->rect().contains(box.rect)) << box.eventID;
    }

    // Every timed entry is reached by keyboard, scrolled into view, and wide enough to show some of its text.
    for (int step = 0; step < 70; ++step)
        press({Qt::Key_Right});
    press({Qt::Key_Return});
    EXPECT_THAT(takeRequests(), ElementsAre("open 70"));
    const std::vector<EntryView::Box> shown = view.boxes();
    EXPECT_GE(std::ranges::count_if(shown, [](const auto& box) { return box.eventID > 30; }), 3);
    const auto last = std::ranges::find(shown, 70, &EntryView::Box::eventID);
    ASSERT_NE(last, shown.end());
    EXPECT_GE(last->rect.width(), 8 * character);
    doubleClick(last->rect.center());
    EXPECT_THAT(takeRequests(), ElementsAre("open 70"));
}

TEST_F(PlannerTest, ABandTooBusyForANarrowViewScrollsWithinItselfAndLeavesTheHoursInSight)
{
    view.resize(260, 360);
    DayEntries busy{wednesday};
    for (int id = 1; id <= 30; ++id)
        busy.wholeDay.push_back(wholeDay(id, "Birthday " + QString::number(id), false));
    view.display(busy, {});

    const int bandBottom = view.slotRect(0).top();
    ASSERT_LT(bandBottom, view.viewport()->height() / 2);
    const auto bandShown = [&] {
        std::set<int> shown;
        for (const EntryView::Box& box : view.boxes()) {
            EXPECT_LE(box.rect.bottom(), bandBottom) << box.eventID;
            shown.insert(box.eventID);
        }
        return shown;
    };
    ASSERT_LT(bandShown().size(), 30U);

    // Below the band stand the hours, not the entries that the band has no room for.
    const QRect firstRow = view.slotRect(0);
    doubleClick({firstRow.center().x(), firstRow.top() + firstRow.height() / 4});
    EXPECT_THAT(takeRequests(), ElementsAre("new '' 2024-03-13 00:00:00 00:30:00"));

    std::set<int> seen;
    const QPoint inBand(view.viewport()->width() / 2, bandBottom / 2);
    for (int turn = 0; turn < 30; ++turn) {
        seen.merge(bandShown());
        QWheelEvent wheel(inBand, view.viewport()->mapToGlobal(inBand), {}, {0, -120}, {}, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(view.viewport(), &wheel);
    }
    EXPECT_EQ(seen.size(), 30U);
    EXPECT_EQ(view.slotRect(0).top(), bandBottom) << "the wheel over the band moves only the band";

    view.display(busy, {});
    for (int step = 0; step < 30; ++step)
        press({Qt::Key_Right});
    EXPECT_TRUE(bandShown().contains(30));
    press({Qt::Key_Return});
    EXPECT_THAT(takeRequests(), ElementsAre("open 30"));
}

TEST_F(PlannerTest, ANarrowViewCutsItsDayShortAtTheEnd)
{
    const auto& heading = child<QLabel>(view, "lblDay");
    const QString day = heading.toolTip();
    ASSERT_TRUE(day.contains("2024")) << day.toStdString();
    EXPECT_EQ(heading.text(), day);

    view.resize(120, 360);
    QApplication::processEvents();
    const QString shown = heading.text();
    EXPECT_LE(heading.fontMetrics().horizontalAdvance(shown), heading.width());
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(day.startsWith(shown.chopped(1))) << shown.toStdString();
}

TEST_F(PlannerTest, TimeLabelsReadInLightAndDarkPalettes)
{
    for (const auto& [name, palette] : bothPalettes) {
        const ApplicationPalette shown(palette());
        view.display(day, {});
        const QImage image = view.viewport()->grab().toImage();
        const QColor window = palette().color(QPalette::Window);
        for (const int row : {0, 1}) {
            const QRect label(0, view.slotRect(row).top(), view.slotRect(row).left(), view.slotRect(row).height());
            double best = 1;
            for (int y = label.top(); y <= label.bottom(); ++y) {
                for (int x = label.left(); x <= label.right(); ++x)
                    best = std::max(best, contrastRatio(image.pixelColor(x, y), window));
            }
            EXPECT_GE(best, readableContrast) << name << " row " << row;
        }
    }
}

TEST(DateSelector, ReportsOnlyWhatTheUserDoes)
{
    DateSelector selector;
    QStringList reports;
    QObject::connect(&selector, &DateSelector::dateClicked, [&] { reports << selector.value().toStored().left(10); });
    QObject::connect(&selector, &DateSelector::dateDoubleClicked, [&] { reports << "double"; });
    selector.show();
    selector.setValue(at("2024-01-31"));
    selector.showNextMonth();
    settle();

    auto& days = *selector.findChild<QTableView*>();
    const QPoint tuesday = days.visualRect(days.model()->index(2, 2)).center();
    QTest::mouseClick(days.viewport(), Qt::LeftButton, {}, tuesday);
    QTest::mouseDClick(days.viewport(), Qt::LeftButton, {}, tuesday);
    settle();
    EXPECT_THAT(reports, ElementsAre("2024-02-29", "2024-02-06", "double"));
}
