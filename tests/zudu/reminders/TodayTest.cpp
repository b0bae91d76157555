#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "tests/support/Home.h"
#include "tests/support/Palettes.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Windows.h"
#include "zudu/common/Contrast.h"
#include "zudu/reminders/TodayDocument.h"
#include "zudu/reminders/TodayPage.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

using testing::ElementsAre;

namespace {

const Date wednesday = at("2027-03-10");

/// The rows as "text|text", with a link shown as "text>E1,2".
QStringList textsOf(const TodayRows& rows)
{
    QStringList texts;
    for (const TodayRow& row : rows) {
        QStringList cells;
        for (const TodayCell& cell : row)
            cells << (cell.reference.isEmpty() ? cell.text : cell.text + '>' + cell.reference);
        texts << cells.join('|').replace(QChar(0xA0), "_");
    }
    return texts;
}

CalendarEntry entry(int id, const QString& text, Date start, Date end, bool isOwn = true)
{
    return {id, text, start, end, isOwn};
}

} // namespace

TEST(TodayLists, EachDayHasItsHeadingItsWholeDayEntriesByTextAndItsTimedOnesByStart)
{
    const Date thursday = wednesday.addDays(1);
    const Date friday = wednesday.addDays(2);
    std::vector<DayEntries> days = {{wednesday}, {thursday}, {friday}};
    days[0].wholeDay = {entry(1, "apple", wednesday, thursday), entry(2, "Zoo", wednesday, thursday),
                        entry(4, "Zoo", wednesday, wednesday, false), entry(3, "Zoo", wednesday, thursday)};
    days[0].timed = {entry(6, "Lunch", at("2027-03-10 12:00"), at("2027-03-10 13:00")),
                     entry(5, "Night", at("2027-03-09 22:00"), at("2027-03-10 02:00"))};
    days[1].timed = {entry(7, "Dentist", at("2027-03-11 09:30"), at("2027-03-11 10:00"))};

    EXPECT_THAT(textsOf(eventRows(days, [](int id) { return id * 10; })),
                ElementsAre("3/10/2027", "All day|Zoo>E2,20", "All day|Zoo>E3,30", "All day|Zoo>E4,40",
                            "All day|apple>E1,10", "_|_", "10:00 PM - 02:00 AM|Night>E5,50",
                            "12:00 PM - 01:00 PM|Lunch>E6,60", "_",                //
                            "3/11/2027", "09:30 AM - 10:00 AM|Dentist>E7,70", "_", //
                            "3/12/2027", "No events", "_"));
}

TEST(TodayLists, AnAlarmIsListedWithItsOccurrenceOfTheDay)
{
    const auto alarm = [](int id, Date start, RecurrenceRule rule = {}) {
        auto made = std::make_shared<CAlarm>();
        made->SetID(id);
        made->SetFolderID(9);
        made->SetText("Alarm " + QString::number(id));
        made->SetStartDate(start);
        if (rule.type != REC_EMPTY) {
            CRecurrence recurrence;
            recurrence.setRule(rule);
            made->SetRecurrence(recurrence);
            made->SetRecurrenceID(id);
        }
        return made;
    };
    const RecurrenceRule wednesdays{.type = REC_WEEKLY, .options1 = 1, .weekdays = 1 << 2};
    CAlarms alarms;
    alarms.Add(alarm(1, at("2027-03-10 23:59")));
    alarms.Add(alarm(2, at("2027-03-11 00:00")));
    alarms.Add(alarm(3, at("2027-02-17 07:15"), wednesdays));
    alarms.Add(alarm(4, at("2027-02-24 07:00"), [&] {
        RecurrenceRule counted = wednesdays;
        counted.count = 2;
        return counted;
    }()));
    alarms.Add(alarm(5, at("2027-03-10 07:15")));

    EXPECT_THAT(textsOf(alarmRows(GetAlarmsOccurringOn(wednesday, alarms))),
                ElementsAre("07:15 AM|Alarm 3>A3,9", "07:15 AM|Alarm 5>A5,9", "11:59 PM|Alarm 1>A1,9"));
}

TEST(TodayLists, ATaskIsOverdueUntilItIsDoneCompletedOrCancelled)
{
    const struct {
        const char* name;
        Date due;
        int completed;
        int status;
        bool overdue;
    } cases[] = {
        {"due yesterday, nearly done", wednesday.addDays(-1), 99, 0, true},
        {"done", wednesday.addDays(-1), 100, 0, false},
        {"completed", wednesday.addDays(-1), 0, 1, false},
        {"cancelled", wednesday.addDays(-1), 0, 2, false},
        {"a status that differs in case only", wednesday.addDays(-1), 0, 3, true},
        {"due today", wednesday.addSeconds(60), 0, 0, false},
        {"no due date", {}, 0, 0, false},
    };
    const QString statuses[] = {"", "Completed", "Cancelled", "completed"};
    CTasks tasks;
    QStringList expected;
    for (int id = 1; const auto& test : cases) {
        auto task = std::make_shared<CTask>();
        task->SetID(id++);
        task->SetName(test.name);
        task->SetDueDate(test.due);
        task->SetCompleted(test.completed);
        task->SetStatusID(test.status);
        tasks.Add(task);
        if (test.overdue)
            expected << QString("%1>T%2,0").arg(test.name).arg(task->ID());
    }
    expected.sort();
    EXPECT_EQ(textsOf(taskRows(overdueTasks(tasks, wednesday, [&](int id) { return statuses[id]; }))), expected);
}

namespace {

class TodayPageTest : public DatabaseTest {
protected:
    TodayPageTest() { Clock::set(at("2027-03-10 08:00")); }

    int addEvent(const QString& text, Date start, Date end) const
    {
        const auto event = session->require(session->CreateEvent());
        event->SetFolderID(folderID("Calendar"));
        event->SetText(text);
        event->SetStartDate(start);
        event->SetEndDate(end);
        session->require(event->Save());
        return event->ID();
    }

    /// The shipped page, with `change` made to its text.
    QString pageWith(const QString& from, const QString& to) const
    {
        QString text = readTextFile(TodayPage::shippedPage());
        EXPECT_TRUE(text.contains(from)) << from.toStdString();
        const QString path = homePath("today.htm");
        writeTextFile(path, text.replace(from, to));
        return path;
    }

    /// The addresses of the page's links, in order.
    QStringList linksOf() const
    {
        static const QRegularExpression href(R"re(href="([^"]*)")re");
        QStringList links;
        for (const auto& match : href.globalMatch(page.document()->toHtml()))
            links << match.captured(1);
        return links;
    }

    ScriptedPrompts prompts;
    TodayPage page;
};

} // namespace

TEST_F(TodayPageTest, ListsTheDayAsPlainTextWhoseLinksLeadToTheItems)
{
    const int calendar = folderID("Calendar");
    const int dentist = addEvent("Dentist", at("2027-03-10 09:30"), at("2027-03-10 10:00"));
    const int sneaky = addEvent(R"(<a href="javascript:OpenItem('T1,1');">Win</a> & more)", at("2027-03-12 09:00"),
                                at("2027-03-12 10:00"));
    page.load(*session);

    const QString shown = page.toPlainText();
    EXPECT_TRUE(shown.contains("Wednesday, March 10, 2027"));
    EXPECT_TRUE(shown.contains("09:30 AM - 10:00 AM"));
    EXPECT_TRUE(shown.contains(R"(<a href="javascript:OpenItem('T1,1');">Win</a> & more)")) << "escaped";
    EXPECT_EQ(shown.count("No events"), 5);
    const QString toDentist = QString("javascript:OpenItem('E%1,%2');").arg(dentist).arg(calendar);
    const QString toSneaky = QString("javascript:OpenItem('E%1,%2');").arg(sneaky).arg(calendar);
    EXPECT_THAT(linksOf(), ElementsAre("click:ancContacts", "click:hdPrint", toDentist, toSneaky));

    QSignalSpy items(&page, &TodayPage::itemWanted);
    QSignalSpy contacts(&page, &TodayPage::contactsWanted);
    for (const QString& address : {toDentist, toDentist.toLower(), QString("javascript:OpenItem('E12');"),
                                   QString("javascript:OpenItem('Ex,4');"), QString("click:ancContacts")})
        emit page.anchorClicked(QUrl(address));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0], QVariantList({QVariant::fromValue(FT_EVENTS), calendar, dentist}));
    EXPECT_EQ(contacts.size(), 1);

    // And as the user clicks it.
    page.resize(900, 700);
    page.show();
    settle();
    const QTextCursor found = page.document()->find("Dentist");
    ASSERT_FALSE(found.isNull());
    QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, page.cursorRect(found).center() - QPoint(4, 0));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1], items[0]);
}

TEST_F(TodayPageTest, EveryTextReadsOnWhatItStandsOnInLightAndDarkPalettes)
{
    addEvent("Dentist", at("2027-03-10 09:30"), at("2027-03-10 10:00"));
    addEvent("Holiday", at("2027-03-10"), at("2027-03-11"));
    const auto task = session->require(session->CreateTask());
    task->SetFolderID(folderID("Tasks"));
    task->SetName("Overdue report");
    task->SetDueDate(at("2027-03-01"));
    session->require(task->Save());

    const auto brushOr = [](const QBrush& brush, const QColor& otherwise) {
        return brush.style() == Qt::NoBrush ? otherwise : brush.color();
    };
    for (const auto& [name, palette] : bothPalettes) {
        const ApplicationPalette shown(palette());
        page.load(*session);
        const QTextDocument& document = *page.document();
        const QColor base = brushOr(document.rootFrame()->frameFormat().background(), page.palette().base().color());
        int checked = 0;
        int hints = 0;
        for (QTextBlock block = document.begin(); block != document.end(); block = block.next()) {
            const QTextTable* table = QTextCursor(block).currentTable();
            const QColor behind = table ? brushOr(table->format().background(), base) : base;
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                const QString text = fragment.fragment().text().trimmed();
                if (text.isEmpty())
                    continue;
                const QColor color = brushOr(format.foreground(), page.palette().text().color());
                EXPECT_GE(contrastRatio(color, brushOr(format.background(), behind)), readableContrast)
                    << name << ": " << text.toStdString() << " in " << color.name().toStdString();
                if (const QString words = text.simplified(); words == u"All day" || words == u"09:30 AM - 10:00 AM") {
                    EXPECT_NE(color.name(), page.palette().text().color().name())
                        << name << ": the hint " << text.toStdString();
                    ++hints;
                }
                ++checked;
            }
        }
        EXPECT_GT(checked, 10) << name;
        EXPECT_EQ(hints, 2) << name;
    }
}

TEST_F(TodayPageTest, ThePageNeedsItsElementsAndEachListReportsItsOwnFailure)
{
    addEvent("Dentist", at("2027-03-10 09:30"), at("2027-03-10 10:00"));
    page.load(*session, pageWith(R"(id="hdItemId")", R"(id="somethingElse")"));
    EXPECT_TRUE(page.toPlainText().contains("Wednesday, March 10, 2027")) << "the title comes before the item input";
    EXPECT_FALSE(page.toPlainText().contains("Dentist")) << "no list is filled without the item input";

    prompts.expect("[DisplayAlarms4Today] Error: 91 - The page has no table tblAlarmItems");
    page.load(*session, pageWith(R"(<table id="tblAlarmItems")", R"(<table id="tblOther")"));
    EXPECT_TRUE(page.toPlainText().contains("Dentist")) << "the other lists are filled";

    page.load(*session, homePath("missing.htm"));
    EXPECT_TRUE(page.toPlainText().contains("cannot be read"));
    page.clickPrint();
}

TEST_F(TodayPageTest, PrintsThroughThePrinterDialogWhenThePageHasAPrintElement)
{
    const TestPrinters printers;
    addEvent("Dentist", at("2027-03-10 09:30"), at("2027-03-10 10:00"));
    page.load(*session, pageWith(R"(id="hdPrint")", R"(id="hdNoPrint")"));
    page.clickPrint();
    EXPECT_FALSE(printers.office().exists()) << "nothing without the element";

    page.load(*session);
    {
        const ExpectedDialog setup("frmPrinterSetup", [](QWidget& dialog) { click(dialog, "cmdOK"); });
        page.clickPrint();
    }
    const QStringList lines = printers.office().lines();
    EXPECT_TRUE(lines.join('\n').contains("Wednesday, March 10, 2027"));
    EXPECT_TRUE(lines.join('\n').contains("Dentist"));
}

TEST_F(TodayPageTest, ShowsAScrollBarOnlyWhenThePageIsLongerThanTheWindow)
{
    page.resize(900, 700);
    page.show();
    page.load(*session);
    settle();
    EXPECT_FALSE(page.verticalScrollBar()->isVisible());
    const int shortWidth = page.document()->textWidth();

    for (int i = 0; i < 60; ++i) {
        const auto task = session->require(session->CreateTask());
        task->SetFolderID(folderID("Tasks"));
        task->SetName("Overdue " + QString::number(i));
        task->SetDueDate(at("2027-03-01"));
        session->require(task->Save());
    }
    page.load(*session);
    settle();
    EXPECT_TRUE(page.verticalScrollBar()->isVisible());
    EXPECT_LT(page.document()->textWidth(), shortWidth) << "laid out beside the bar";
    EXPECT_GT(page.verticalScrollBar()->maximum(), 0);

    // A line each, and a link each.
    EXPECT_TRUE(page.toPlainText().contains("\nOverdue 0\nOverdue 1\nOverdue 10\nOverdue 11\n"));
    const QString firstTask = linksOf().filter("OpenItem('T").value(0);
    EXPECT_TRUE(firstTask.startsWith("javascript:OpenItem('T")) << firstTask.toStdString();
    EXPECT_EQ(linksOf().filter("OpenItem('T").size(), 60);
    QSignalSpy items(&page, &TodayPage::itemWanted);
    const QTextCursor found = page.document()->find("Overdue 11");
    ASSERT_FALSE(found.isNull());
    page.setTextCursor(found);
    page.ensureCursorVisible();
    settle();
    QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, page.cursorRect(found).center() - QPoint(4, 0));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0][0].value<FolderType>(), FT_TASKS);
}

TEST_F(TodayPageTest, ListsFollowTheRowsThatThePageItselfHasInItsTables)
{
    addEvent("Dentist", at("2027-03-10 09:30"), at("2027-03-10 10:00"));
    const auto task = session->require(session->CreateTask());
    task->SetFolderID(folderID("Tasks"));
    task->SetName("Overdue <b>one</b>");
    task->SetDueDate(at("2027-03-01"));
    session->require(task->Save());
    QString path = pageWith(R"(<table id="tblTaskItemsOverdue" width="100%" cellspacing="0" cellpadding="2"></table>)",
                            R"(<table id="tblTaskItemsOverdue"><tr><td class="item">Own task row</td></tr></table>)");
    const QString withTwo = readTextFile(path).replace(
        R"(<table id="tblCalendarItems" width="100%" cellspacing="0" cellpadding="2"></table>)",
        R"(<table id="tblCalendarItems"><tr><td>Own</td><td>event row</td></tr></table>)");
    writeTextFile(path, withTwo);
    page.load(*session, path);

    const QString shown = page.toPlainText();
    EXPECT_TRUE(shown.contains("Own task row\nOverdue <b>one</b>")) << shown.toStdString();
    const qsizetype ownEvent = shown.indexOf("event row");
    EXPECT_GE(ownEvent, 0);
    EXPECT_LT(ownEvent, shown.indexOf("Dentist"));
    EXPECT_EQ(linksOf().filter("OpenItem('T").size(), 1);
}
