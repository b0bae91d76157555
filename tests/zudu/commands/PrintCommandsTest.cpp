#include "zudu/commands/PrintCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/Clock.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "zudu/commands/Actions.h"
#include "zudu/commands/ContactCommands.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/common/controls/DateBoxes.h"

using testing::ElementsAre;

namespace {

class PrintCommandsTest : public CommandsTest {
protected:
    PrintCommandsTest()
    {
        Clock::set(at("2027-03-11 15:05"));
        new PrintCommands(actions, workspace, {[this] { return drawn; }, [this] { return selectedDay; }});
        new ContactCommands(actions, workspace);
    }

    ~PrintCommandsTest() override
    {
        settle();
        gobjSession.reset();
        resetGlobals();
    }

    int addNote(const QString& title, const QString& text = {}, int folder = 0)
    {
        const auto note = session->CreateNote();
        note->SetTitle(title);
        note->SetText(text);
        note->SetFolderID(folder ? folder : folderID("Notes"));
        EXPECT_TRUE(note->Save());
        return note->ID();
    }

    int addEvent(const QString& text, std::string_view start, std::string_view end)
    {
        const auto event = session->CreateEvent();
        event->SetText(text);
        event->SetStartDate(at(start));
        event->SetEndDate(at(end));
        event->SetFolderID(folderID("Calendar"));
        EXPECT_TRUE(event->Save());
        return event->ID();
    }

    void showList(FolderType type, int folder, const QList<int>& all, const QList<int>& selected = {})
    {
        workspace.folderID = folder;
        workspace.shown = {ShownContent::Page::List, type};
        workspace.viewType = type == FT_EVENTS ? CalendarViewType::EventsList : CalendarViewType::Monthly;
        workspace.listed = {all, selected, selected.value(0)};
    }

    void showCalendar(Date first, Date last)
    {
        workspace.folderID = folderID("Calendar");
        workspace.shown = {ShownContent::Page::Calendar, FT_EVENTS};
        drawn = {first, last};
        selectedDay = first;
    }

    /// Runs a print command whose printer dialog gets this button.
    void print(const QString& command, const QString& button = "cmdOK")
    {
        const ExpectedDialog setup("frmPrinterSetup", [button](QWidget& dialog) { click(dialog, button); });
        actions.run(command);
    }

    /// The printed lines without the footer's two.
    QStringList body() const
    {
        QStringList lines = printers.office().lines();
        EXPECT_GE(lines.size(), 2);
        return lines.mid(0, lines.size() - 2);
    }

    ScriptedPrompts prompts;
    TestPrinters printers;
    DateInterval drawn;
    Date selectedDay;
};

ExpectedDialog choosingDays(std::string_view first, std::string_view last)
{
    return ExpectedDialog("frmSelectInterval", [=](QWidget& dialog) {
        child<DayBox>(dialog, "dtpStartDate").setDate(at(first).toQDate());
        child<DayBox>(dialog, "dtpEndDate").setDate(at(last).toQDate());
        click(dialog, "cmdOK");
    });
}

} // namespace

TEST_F(PrintCommandsTest, PrintsTheCurrentItemAfterThePrinterDialog)
{
    const int note = addNote("Lunch <b> at <color=x>", "with Ann");
    showList(FT_Notes, folderID("Notes"), {addNote("Other"), note}, {note});

    print("mnuFilePrint", "cmdCancel");
    EXPECT_FALSE(printers.office().exists());

    print("mnuFilePrint");
    const QStringList lines = printers.office().lines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Notes");
    EXPECT_TRUE(lines.contains("Title: Lunch <b> at <color=x>")) << lines.join('|').toStdString();
    EXPECT_FALSE(lines.join(' ').contains("Other"));
    EXPECT_THAT(lines.mid(lines.size() - 2), ElementsAre("Printed at 15:05 on 3/11/2027", "Page 1 of 1"));
}

TEST_F(PrintCommandsTest, TheCurrentTaskHasTheCaptionsOfItsCustomFields)
{
    setting::TasksCustomField1.set("Budget");
    const auto task = session->CreateTask();
    task->SetName("Report");
    task->SetCustomField1("500");
    task->SetFolderID(folderID("Tasks"));
    ASSERT_TRUE(task->Save());
    showList(FT_TASKS, folderID("Tasks"), {task->ID()}, {task->ID()});

    print("mnuFilePrint");
    EXPECT_TRUE(body().contains("Budget: 500")) << body().join('|').toStdString();
    print("mnuFilePrintSelectedItems");
    EXPECT_FALSE(body().join('|').contains("Budget")) << "several items have the plain labels";

    showList(FT_TASKS, folderID("Tasks"), {task->ID()});
    print("mnuFilePrint");
    EXPECT_THAT(body(), ElementsAre("Tasks")) << "no row, no fields";
}

TEST_F(PrintCommandsTest, TheTodayPagePrintsItselfWithoutAPrinterDialog)
{
    workspace.shown = {ShownContent::Page::Today};
    actions.run("mnuFilePrint");
    actions.run("mnuFilePrintPreview");
    EXPECT_THAT(workspace.calls, ElementsAre("printTodayPage"));
    EXPECT_FALSE(printers.office().exists());
}

TEST_F(PrintCommandsTest, PrintsTheSelectedOrAllItemsInListOrder)
{
    QList<int> notes;
    for (const QString title : {"one", "two", "three", "four", "five"})
        notes << addNote(title);
    // The list shows them in another order than they were stored.
    const QList<int> listed{notes[4], notes[1], notes[3], notes[0], notes[2]};
    showList(FT_Notes, folderID("Notes"), listed, {notes[0], notes[4], notes[1]});

    const auto titles = [this] {
        QStringList found;
        for (const QString& line : body())
            if (line.startsWith("Title: "))
                found << line.mid(7);
        return found;
    };
    print("mnuFilePrintSelectedItems");
    EXPECT_THAT(titles(), ElementsAre("five", "two", "one"));
    print("mnuFilePrintAllItems0");
    EXPECT_THAT(titles(), ElementsAre("five", "two", "four", "one", "three"));
}

TEST_F(PrintCommandsTest, AFolderThatIsGoneIsReportedOnceAndNothingIsPrinted)
{
    const int note = addNote("Lunch");
    const int folder = addFolder("Gone", FT_Notes);
    showList(FT_Notes, folder, {note}, {note});
    database().executeScript(QString("DELETE FROM Folders WHERE FLD_ID=%1").arg(folder));

    for (const char* command :
         {"mnuFilePrint", "mnuFilePrintSelectedItems", "mnuFilePrintAllItems0", "mnuFilePrintAllItems1"}) {
        prompts.expect(folderDeletedText);
        print(command);
        EXPECT_FALSE(printers.office().exists()) << command;
    }
    prompts.expect(folderDeletedText);
    actions.run("mnuFilePrintPreview");
}

TEST_F(PrintCommandsTest, ListsAFoldersItemsInColumns)
{
    showList(FT_Notes, folderID("Notes"), {});
    print("mnuFilePrintAllItems1");
    EXPECT_THAT(body(), ElementsAre("Notes List", "Title Text"));

    const auto task = session->CreateTask();
    task->SetName("Report <i>");
    task->SetStartDate(at("2027-03-01"));
    task->SetFolderID(folderID("Tasks"));
    ASSERT_TRUE(task->Save());
    setting::PrintHeader.set(false);
    showList(FT_TASKS, folderID("Tasks"), {task->ID()});
    print("mnuFilePrintAllItems1");
    EXPECT_THAT(body(), ElementsAre("Text Start Date Date Completed", "Report <i> 3/1/2027"));
    // The stop is 3 inches from the left margin of half an inch.
    EXPECT_NEAR(printers.office().placeOf("3/1/2027").x(), 3.5, 0.01);
}

TEST_F(PrintCommandsTest, TheEventsMenuPrintsTheEventsList)
{
    const int event = addEvent("Fair", "2027-03-10 09:00", "2027-03-10 17:00");
    showList(FT_EVENTS, folderID("Calendar"), {event}, {event});
    print("mnuPrintAllEvents1");
    EXPECT_THAT(body(), ElementsAre("Events List", "Text Start Date End Date",
                                    "Fair 3/10/2027 9:00:00 AM 3/10/2027 5:00:00 PM"));
    print("mnuPrintAllEvents0");
    EXPECT_EQ(body().value(0), "Events");
    EXPECT_TRUE(body().contains("Text: Fair")) << body().join('|').toStdString();
}

TEST_F(PrintCommandsTest, ListsAllContactsByNameWhateverIsShown)
{
    const int other = addFolder("Friends", FT_CONTACTS);
    addContact({.last = "Young", .first = "Zoe", .city = "Bern"});
    addContact({.last = "Adams", .first = "Ben", .folder = other});
    showList(FT_Notes, folderID("Notes"), {});

    print("PrintC"); // the toolbar's button for the menu entry
    // The second line of each, with the work address, is empty.
    EXPECT_THAT(body(), ElementsAre("Contact List", "Adams, Ben", "Young, Zoe Bern"));
}

TEST_F(PrintCommandsTest, PrintsTheCalendarOfTheChosenDays)
{
    showCalendar(at("2027-03-08"), at("2027-03-14"));
    const int late = addEvent("Party", "2027-03-11 22:00", "2027-03-12 02:00");
    addEvent("Dentist", "2027-03-11 09:00", "2027-03-11 10:00");
    addEvent("Call <b>", "2027-03-11 09:00", "2027-03-11 09:30");
    addEvent("Fair", "2027-03-10 00:00", "2027-03-13 00:00");
    ASSERT_GT(late, 0);
    setting::Planner12Hour.set(false);

    {
        const ExpectedDialog days = choosingDays("2027-03-11", "2027-03-12");
        print("mnuFilePrint");
    }
    const QStringList lines = body();
    EXPECT_THAT(lines, ElementsAre("Calendar from 3/11/2027 to 3/12/2027", "Thursday, March 11, 2027",
                                   "Fair (Multi-Day Event)", "09:00 - 10:00 Dentist", "09:00 - 09:30 Call <b>",
                                   "22:00 - 23:59 Party", "Friday, March 12, 2027", "Fair (Multi-Day Event)",
                                   "00:00 - 02:00 Party"));

    setting::Planner12Hour.set(true);
    {
        const ExpectedDialog days = choosingDays("2027-03-11", "2027-03-12");
        print("mnuFilePrint");
    }
    EXPECT_TRUE(body().contains("10:00 PM - 11:59 PM Party"));
    EXPECT_TRUE(body().contains("00:00 AM - 02:00 AM Party"));
}

TEST_F(PrintCommandsTest, ADayWithoutEventsSaysSoAndAReversedRangeHasNoDays)
{
    showCalendar(at("2027-03-08"), at("2027-03-14"));
    {
        const ExpectedDialog days = choosingDays("2027-03-09", "2027-03-09");
        print("mnuFilePrint");
    }
    EXPECT_THAT(body(), ElementsAre("Calendar from 3/9/2027 to 3/9/2027", "Tuesday, March 9, 2027", "No events"));
    {
        const ExpectedDialog days = choosingDays("2027-03-09", "2027-03-01");
        print("mnuFilePrint");
    }
    EXPECT_THAT(body(), ElementsAre("Calendar from 3/9/2027 to 3/1/2027"));
}

TEST_F(PrintCommandsTest, EventsThatCannotBeLoadedAreTheSessionsErrorAndNothingIsPrinted)
{
    showCalendar(at("2027-03-08"), at("2027-03-14"));
    database().execute("ALTER TABLE Events RENAME TO Gone");
    prompts.expect("Events");
    {
        const ExpectedDialog days = choosingDays("2027-03-08", "2027-03-09");
        print("mnuFilePrint");
    }
    EXPECT_EQ(prompts.shown().back().title, productName) << "as for any failure of the session";
    EXPECT_FALSE(printers.office().exists());
}

TEST_F(PrintCommandsTest, PrintDayPrintsTheSelectedDayAndThenAsksAgain)
{
    showCalendar(at("2027-03-08"), at("2027-03-14"));
    selectedDay = at("2027-03-10");
    print("mnuCalendarPrintDay");
    EXPECT_EQ(body().value(0), "Calendar from 3/10/2027 to 3/10/2027");

    // A cancelled Print Day leaves the next printout asking for its days.
    print("mnuCalendarPrintDay", "cmdCancel");
    {
        const ExpectedDialog days = choosingDays("2027-03-08", "2027-03-09");
        print("mnuFilePrint");
    }
    EXPECT_EQ(body().value(0), "Calendar from 3/8/2027 to 3/9/2027");
}

TEST_F(PrintCommandsTest, PreviewsWithoutAPrinterDialog)
{
    const int note = addNote("Lunch");
    showList(FT_Notes, folderID("Notes"), {note}, {note});
    {
        const ExpectedDialog preview("frmPreview", [](QWidget& window) { window.close(); });
        actions.run("mnuFilePrintPreview");
    }
    showCalendar(at("2027-03-08"), at("2027-03-08"));
    {
        const ExpectedDialog preview("frmPreview", [](QWidget& window) { window.close(); });
        const ExpectedDialog days = choosingDays("2027-03-08", "2027-03-08");
        actions.run("mnuFilePrintPreview");
    }
    EXPECT_FALSE(printers.office().exists());
}

TEST_F(PrintCommandsTest, TheEnvelopeIsForTheCurrentContact)
{
    showList(FT_CONTACTS, folderID("Contacts"), {});
    prompts.expect("Please select an item first.");
    actions.run("mnuContactsEnvelope");

    const int contact = addContact({.last = "Young", .first = "Zoe"})->ID();
    showList(FT_CONTACTS, folderID("Contacts"), {contact}, {contact});
    QString shown;
    const ExpectedDialog envelope("frmEnvelope", [&](QWidget& dialog) {
        shown = dialog.windowTitle();
        dialog.close();
    });
    actions.run("Envelope");
    EXPECT_EQ(shown, "Create Envelope");
}
