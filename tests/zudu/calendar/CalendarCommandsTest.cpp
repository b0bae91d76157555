#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/calendar/Entries.h"
#include "tests/zudu/editors/OpenEditors.h"
#include "zudu/calendar/EntryCommands.h"
#include "zudu/calendar/HtmlExport.h"
#include "zudu/calendar/YearView.h"
#include "zudu/calendar/frmYearAtGlance.h"
#include "zudu/common/Globals.h"
#include "zudu/editors/ItemEditor.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

class CalendarCommandsTest : public DatabaseTest {
protected:
    CalendarCommandsTest() { gobjSession = session; }
    ~CalendarCommandsTest() override
    {
        closeEditors();
        gobjSession.reset();
    }

    int addEvent(const QString& text, Date start, Date end, const QString& kind = "E", RecurrenceRule rule = {},
                 int categoryID = 0)
    {
        const auto event = session->CreateEvent();
        event->SetText(text);
        event->SetEType(kind);
        event->SetStartDate(start);
        event->SetEndDate(end);
        event->SetCategoryID(categoryID);
        event->SetFolderID(calendar);
        event->Recurrence().setRule(rule);
        EXPECT_TRUE(event->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
        return event->ID();
    }

    static QStringList editorTags()
    {
        QStringList tags;
        for (const ItemEditor* editor : shownEditors())
            tags << editor->property("tag").toString() + editor->windowTitle();
        return tags;
    }

    static int editorCount() { return int(editorTags().size()); }

    const int calendar = folderID("Calendar");
    FakeWorkspace workspace;
    ScriptedPrompts prompts;
};

QString xpath(const QString& path, const QString& expression)
{
    return outputOf("xmllint", {"--html", "--xpath", expression, path});
}

TEST_F(CalendarCommandsTest, ExportsDaysAsAPageThatReadsBack)
{
    const int red = addCategory("Red", 0x0000FF);
    addEvent("Tom & Jerry <live>", onWednesday("09:00"), onWednesday("10:00"), "E", {}, red);
    addEvent("Früh", onWednesday("09:00"), onWednesday("09:30"));
    addEvent("Fair", at("2024-03-12"), at("2024-03-14"));
    addEvent("Night", at("2024-03-12 22:00"), onWednesday("02:00"));
    const QString path = homePath("calendar.htm");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older page that is replaced");
    }

    const ExpectedDialog interval("frmSelectInterval", [](QWidget& dialog) { click(dialog, "cmdOK"); });
    prompts.answerFile(path);
    mnuCalendarExport(nullptr, calendar, {at("2024-03-11"), wednesday});
    settle();

    EXPECT_EQ(xpath(path, "count(//table)").trimmed(), "3");
    EXPECT_THAT(xpath(path, "string(//table[1])"), HasText("No events for this day"));
    EXPECT_EQ(xpath(path, "string(//table[3]//font[@color='#FF0000'])").trimmed(),
              "From 09:00 AM to 10:00 AM: Tom & Jerry <live>");
    const QString wednesdayTable = xpath(path, "string(//table[3])");
    EXPECT_THAT(wednesdayTable, HasText("Fair"));
    EXPECT_THAT(wednesdayTable, HasText("From 00:00 AM to 02:00 AM: Night"));
    // Equal starts in the order of their IDs; non-ASCII text as character references.
    EXPECT_LT(wednesdayTable.indexOf("Tom & Jerry"), wednesdayTable.indexOf("Früh"));
    EXPECT_THAT(xpath(path, "string(//table[2])"), HasText("From 10:00 PM to 11:59 PM: Night"));
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    EXPECT_TRUE(bytes.contains("Fr&#252;h") || bytes.contains("Fr&uuml;h"));
    EXPECT_FALSE(bytes.contains("<live>"));
}

TEST_F(CalendarCommandsTest, TheYearMarksTheDaysOfEveryOccurrence)
{
    Clock::set(at("2024-03-15 10:00"));
    addEvent("Meeting", at("2024-01-01 10:00"), at("2024-01-01 11:00"));
    addEvent("Trip", at("2024-02-05 10:00"), at("2024-02-07 09:00"));
    addEvent("Evening", at("2024-02-12 20:00"), at("2024-02-13 00:00"));
    addEvent("Night shift", at("2024-03-04 22:00"), at("2024-03-05 02:00"), "E",
             {.type = REC_WEEKLY, .options1 = 1, .weekdays = 1, .count = 3});
    addEvent("Birthday", at("1990-06-20"), at("1990-06-20"), "B", {.type = REC_YEARLY, .options1 = 5, .options2 = 20});
    const auto otherFolder = addFolder("Other", FT_EVENTS);
    const auto elsewhere = session->CreateEvent();
    elsewhere->SetStartDate(at("2024-04-10 10:00"));
    elsewhere->SetEndDate(at("2024-04-10 11:00"));
    elsewhere->SetFolderID(otherFolder);
    ASSERT_TRUE(elsewhere->Save());

    const auto marked = [](const YearView& year) {
        QStringList days;
        for (Date day = Date::of(year.selectedDate().year(), 1, 1); day.year() == year.selectedDate().year();
             day = day.addDays(1))
            if (year.isMarked(day))
                days << day.toStored().left(10);
        return days;
    };
    // The days are marked once the window has had a moment on screen, and again after each change of year.
    const auto markingDone = [](frmYearAtGlance& window) {
        const auto& timer = child<QTimer>(window, "tmActivate");
        EXPECT_TRUE(timer.isActive());
        return QTest::qWaitFor([&] { return !timer.isActive(); });
    };
    frmYearAtGlance window(session, calendar);
    const auto& year = child<YearView>(window, "mvYear");
    EXPECT_THAT(marked(year), testing::IsEmpty());
    ASSERT_TRUE(markingDone(window));
    EXPECT_EQ(marked(year),
              QStringList({"2024-01-01", "2024-02-05", "2024-02-06", "2024-02-07", "2024-02-12", "2024-03-04",
                           "2024-03-05", "2024-03-11", "2024-03-12", "2024-03-18", "2024-03-19", "2024-06-20"}));
    click(window, "cmdNextYear");
    EXPECT_THAT(marked(year), testing::IsEmpty());
    ASSERT_TRUE(markingDone(window));
    EXPECT_EQ(marked(year), QStringList({"2025-06-20"}));

    frmYearAtGlance all(session, folderID("All Events"));
    ASSERT_TRUE(markingDone(all));
    EXPECT_TRUE(child<YearView>(all, "mvYear").isMarked(at("2024-04-10")));
    Clock::reset();
}

TEST_F(CalendarCommandsTest, OpensWhatAnEntryStandsFor)
{
    EntryCommands commands(workspace, nullptr);
    const int own = addEvent("Dentist", onWednesday("09:00"), onWednesday("10:00"));
    commands.DoubleClickOnEventCalendar(own);
    commands.DoubleClickOnEventCalendar(own);
    EXPECT_EQ(editorCount(), 2) << "a double click always opens a new editor";

    const auto contact = session->CreateContact();
    contact->SetFolderID(folderID("Contacts"));
    contact->SetLastName("Miller");
    contact->SetBirthDate(at("1990-06-20"));
    ASSERT_TRUE(contact->Save());
    CEvents birthdays;
    ASSERT_TRUE(session->LoadEventsWithCriteria(birthdays, "EVE_Type = 'B'"));
    ASSERT_EQ(birthdays.Count(), 1);
    commands.DoubleClickOnEventCalendar(birthdays.ItemByIdx(1)->ID());
    EXPECT_EQ(editorCount(), 3);

    const int orphan = addEvent("Gone task", wednesday, wednesday, "T");
    commands.DoubleClickOnEventCalendar(orphan);
    EXPECT_EQ(editorCount(), 3) << "a due date whose task is gone opens nothing";

    ASSERT_TRUE(session->DeleteEvent(own));
    prompts.expect("This item was deleted by another user.");
    commands.DoubleClickOnEventCalendar(own);
    EXPECT_EQ(editorCount(), 3);
}

TEST_F(CalendarCommandsTest, ThePopupEditsAndDeletesTheStoredEvent)
{
    EntryCommands commands(workspace, nullptr);
    const int once = addEvent("Dentist", onWednesday("09:00"), onWednesday("10:00"));
    const int weekly = addEvent("Meeting", onWednesday("11:00"), onWednesday("12:00"), "E",
                                {.type = REC_WEEKLY, .options1 = 1, .weekdays = 1 << 2});
    const auto trigger = [&](int eventID, const QString& action) {
        commands.showEntryMenu(eventID, {10, 10});
        EXPECT_EQ(commands.popupEventID(), eventID);
        commands.entryMenu().close();
        child<QAction>(commands.entryMenu(), action).trigger();
        settle();
    };

    trigger(weekly, "mnuEditEventOption");
    trigger(weekly, "mnuEditEventOption");
    EXPECT_EQ(editorCount(), 1) << "Edit brings the open editor forward";

    prompts.expect("This is a repetitve event. All its occurences will be deleted. Do you stil want to delete it?",
                   QMessageBox::No);
    trigger(weekly, "mnuDeleteEventOption");
    EXPECT_EQ(rowCount("Events WHERE EVE_ID = " + QString::number(weekly)), 1);
    EXPECT_THAT(workspace.calls, testing::IsEmpty());
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown().back().title, "Attention");
    EXPECT_EQ(prompts.shown().back().icon, QMessageBox::NoIcon);
    EXPECT_EQ(prompts.shown().back().buttons, QMessageBox::Yes | QMessageBox::No);

    prompts.expect("This is a repetitve event. All its occurences will be deleted. Do you stil want to delete it?",
                   QMessageBox::Yes);
    trigger(weekly, "mnuDeleteEventOption");
    trigger(once, "mnuDeleteEventOption");
    EXPECT_EQ(rowCount("Events"), 0);
    EXPECT_EQ(workspace.calls, QStringList({"UpdateFolderContent", "UpdateFolderContent"}));

    trigger(once, "mnuEditEventOption");
    trigger(once, "mnuDeleteEventOption");
    EXPECT_EQ(workspace.calls.size(), 2) << "an event that is gone is left alone";
}

TEST_F(CalendarCommandsTest, AskAboutTheEventsOfContactsAndTasks)
{
    EntryCommands commands(workspace, nullptr);
    const int birthday = addEvent("Miller", at("1990-06-20"), at("1990-06-20"), "B",
                                  {.type = REC_YEARLY, .options1 = 5, .options2 = 20});
    const int due = addEvent("Report", wednesday, wednesday, "T");
    const QString repeats =
        "This is a repetitve event. All its occurences will be deleted. Do you stil want to delete it?";
    const QString contacts =
        "This is a contact's event. All its occurences will be deleted. Do you stil want to delete it?";
    const auto remove = [&](int id) {
        commands.showEntryMenu(id, {});
        commands.entryMenu().close();
        commands.mnuDeleteEventOption();
    };

    prompts.expect(repeats, QMessageBox::Yes);
    prompts.expect(contacts, QMessageBox::No);
    remove(birthday);
    prompts.expect("This is a task's event. All its occurences will be deleted. Do you stil want to delete it?",
                   QMessageBox::Yes);
    remove(due);
    EXPECT_EQ(rowsOf("SELECT EVE_ID FROM Events"), QStringList{QString::number(birthday)});
    ASSERT_EQ(prompts.shown().size(), 3u);
    for (const Message& question : prompts.shown()) {
        EXPECT_EQ(question.title, "Attention");
        EXPECT_EQ(question.icon, QMessageBox::NoIcon) << "as from a list: " << question.text.toStdString();
        EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    }
}

TEST_F(CalendarCommandsTest, ATimeSlotCreatesAnEventInTheSelectedFolder)
{
    EntryCommands commands(workspace, nullptr);
    workspace.folderID = calendar;
    commands.createEvent("L", onWednesday("09:00"), onWednesday("09:30"));
    ASSERT_EQ(editorCount(), 1);
    workspace.shown.gathersAll = true;
    commands.createEvent("M", onWednesday("10:00"), onWednesday("10:30"));
    EXPECT_EQ(editorCount(), 1) << "All Events takes no new events";
    EXPECT_EQ(rowCount("Events"), 0) << "nothing is stored before the user saves";
}

} // namespace

TEST_F(CalendarCommandsTest, AnExportedPageIsForTheReadersOfItsDatabase)
{
    const mode_t umaskBefore = umask(022);
    ASSERT_EQ(chmod(QFile::encodeName(database().path()).constData(), 0640), 0);
    const QString path = homePath("calendar.htm");
    exportCalendarAsHtml(path, *session, calendar, at("2024-03-11"), wednesday);
    EXPECT_EQ(QFileInfo(path).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    umask(umaskBefore);
}
