#include "zudu/commands/ItemCommands.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "tests/zudu/editors/OpenEditors.h"
#include "zudu/commands/Actions.h"
#include "zudu/commands/ContactCommands.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/editors/Editors.h"
#include "zudu/editors/FolderView.h"
#include "zudu/editors/ItemEditor.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

using testing::ElementsAre;

namespace {

class ItemCommandsTest : public CommandsTest {
protected:
    ItemCommandsTest()
    {
        new ItemCommands(actions, workspace);
        new ContactCommands(actions, workspace);
    }

    ~ItemCommandsTest() override
    {
        closeEditors();
        QApplication::closeAllWindows();
        settle();
        gobjSession.reset();
    }

    /// Stores notes with these titles in the folder, in list order.
    QList<int> addNotes(const QStringList& titles, int folder)
    {
        QList<int> ids;
        for (const QString& title : titles) {
            const auto note = session->CreateNote();
            note->SetTitle(title);
            note->SetFolderID(folder);
            EXPECT_TRUE(note->Save());
            ids << note->ID();
        }
        return ids;
    }

    int addEvent(const QString& text, RecurrenceType recurrence = REC_EMPTY, const QString& type = "E")
    {
        const auto event = session->CreateEvent();
        event->SetText(text);
        event->SetFolderID(folderID("Calendar"));
        event->Recurrence().SetRType(recurrence);
        EXPECT_TRUE(event->Save());
        if (type != u"E")
            database().executeScript(
                QString("UPDATE Events SET EVE_Type='%1' WHERE EVE_ID=%2").arg(type).arg(event->ID()));
        return event->ID();
    }

    /// Shows the list of this kind with these rows, the first selected one being current.
    void show(FolderType type, int folder, const QList<int>& all, const QList<int>& selected)
    {
        workspace.folderID = folder;
        workspace.shown = {ShownContent::Page::List, type};
        workspace.viewType = type == FT_EVENTS ? CalendarViewType::EventsList : CalendarViewType::Monthly;
        workspace.listed = {all, selected, selected.value(0)};
    }

    /// Makes the session refuse to delete or change this note.
    void lockNote(int id, const char* operation)
    {
        database().executeScript(QString("CREATE TRIGGER locked BEFORE %1 ON Notes WHEN OLD.NOT_ID=%2 "
                                         "BEGIN SELECT RAISE(ABORT, 'locked'); END")
                                     .arg(operation)
                                     .arg(id));
    }

    static ExpectedDialog picking(int destination)
    {
        return ExpectedDialog("frmFolderMove", [destination](QWidget& box) {
            if (destination < 0)
                return click(box, "cmdCancel");
            auto& picker = child<FolderView>(box, "tvFolders");
            ASSERT_TRUE(picker.LoadFolderInTreeView(destination));
            picker.setCurrentItem(picker.node(destination));
            click(box, "cmdOK");
        });
    }

    /// The tags of the open editors, such as "N12".
    static QStringList openEditors()
    {
        QStringList tags;
        for (const ItemEditor* editor : shownEditors())
            tags << editor->property("Tag").toString();
        return tags;
    }

    QStringList noteTitles() const { return rowsOf("SELECT NOT_Title FROM Notes ORDER BY NOT_ID"); }

    /// The dates that the one open editor shows, which is then closed without saving; an alarm has no end.
    static QStringList datesInNewEditor()
    {
        const QList<ItemEditor*> editors = shownEditors();
        EXPECT_EQ(editors.size(), 1);
        QStringList dates;
        for (const auto* box : editors.value(0)->findChildren<MomentBox*>(QRegularExpression("^dtp(Start|End)Date$")))
            dates << box->objectName() + ' ' + box->value().toStored();
        qDeleteAll(editors);
        dates.sort();
        return dates;
    }

    ScriptedPrompts prompts;
};

TEST_F(ItemCommandsTest, DeleteReselectsNearTheOldPosition)
{
    setting::DeleteConfirmation.set(false);
    struct Case {
        const char* name;
        QList<int> selected; ///< positions, the first one current
        QStringList left;
        int reselected;
    };
    const Case cases[] = {
        {"the last three", {3, 4, 5}, {"1", "2", "3"}, 3},
        {"one in the middle", {1}, {"1", "3", "4", "5", "6"}, 1},
        {"all", {0, 1, 2, 3, 4, 5}, {}, 0},
    };
    for (const Case& c : cases) {
        database().executeScript("DELETE FROM Notes");
        const QList<int> ids = addNotes({"1", "2", "3", "4", "5", "6"}, folderID("Notes"));
        QList<int> selected;
        for (const int position : c.selected)
            selected << ids[position];
        show(FT_Notes, folderID("Notes"), ids, selected);
        workspace.calls.clear();

        actions.run("mnuNotesDelete");
        EXPECT_EQ(noteTitles(), c.left) << c.name;
        EXPECT_THAT(workspace.calls, ElementsAre("UpdateFolderContent", "selectRow " + QString::number(c.selected[0])))
            << c.name;
    }
}

TEST_F(ItemCommandsTest, DeleteAsksFirstAndStopsAtAFailureWithAReload)
{
    const QList<int> ids = addNotes({"1", "2", "3"}, folderID("Notes"));
    show(FT_Notes, folderID("Notes"), ids, {});
    {
        const ExpectedDialog confirmation("frmDeleteConfirmation", [](QWidget& box) { click(box, "cmdYes"); });
        prompts.expect("Please select an item first.");
        actions.run("mnuNotesDelete");
    }

    setting::DeleteConfirmation.set(false);
    lockNote(ids[1], "DELETE");
    show(FT_Notes, folderID("Notes"), ids, ids);
    prompts.expect("locked");
    actions.run("mnuNotesDelete");
    EXPECT_EQ(noteTitles(), QStringList({"2", "3"}));
    EXPECT_EQ(workspace.calls, QStringList{"UpdateFolderContent"});
}

TEST_F(ItemCommandsTest, DeletingWhatAnotherUserChangedSinceTheListReadItAsksFirst)
{
    setting::DeleteConfirmation.set(false);
    const QList<int> ids = addNotes({"kept", "deleted", "unchanged"}, folderID("Notes"));
    show(FT_Notes, folderID("Notes"), ids, ids);
    for (const int id : ids)
        workspace.listed.selectedItems << session->GetNote(id);
    for (const int id : ids.first(2)) {
        const auto note = otherSession()->GetNote(id);
        note->SetText("changed");
        ASSERT_TRUE(note->Save());
    }

    prompts.expect("The data was modified.", QMessageBox::Ok);
    prompts.expect("The data was modified.", QMessageBox::Cancel);
    actions.run("mnuNotesDelete");
    EXPECT_EQ(noteTitles(), QStringList{"kept"});
}

TEST_F(ItemCommandsTest, AnEventChangedWhileTheSeriesQuestionIsOpenIsNotDeletedUnseen)
{
    setting::DeleteConfirmation.set(false);
    const int id = addEvent("weekly", REC_WEEKLY);
    show(FT_EVENTS, folderID("Calendar"), {id}, {id});
    workspace.viewType = CalendarViewType::EventsList;
    workspace.listed.selectedItems << session->GetEvent(id);

    prompts.expect("\"weekly\" is a repetitve event.", QMessageBox::Yes, [&] {
        const auto event = otherSession()->GetEvent(id);
        event->SetText("weekly, moved");
        ASSERT_TRUE(event->Save());
    });
    prompts.expect("The data was modified.", QMessageBox::Ok);
    actions.run("mnuEventsDelete");
    EXPECT_EQ(rowsOf("SELECT EVE_Text FROM Events"), QStringList{"weekly, moved"});
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown().front().icon, QMessageBox::NoIcon) << "the series question, as from the calendar";
}

TEST_F(ItemCommandsTest, DeletingEventsAsksForSeriesAndPassesOverOnesAlreadyGone)
{
    setting::DeleteConfirmation.set(false);
    const QList<int> ids = {
        addEvent("single"),
        addEvent("gone"),
        addEvent("weekly", REC_WEEKLY),
        addEvent("birthday", REC_YEARLY, "B"),
        addEvent("due", REC_DAILY, "T"),
        addEvent("kept", REC_DAILY),
    };
    ASSERT_TRUE(otherSession()->DeleteEvent(ids[1]));

    show(FT_EVENTS, folderID("Calendar"), ids, ids);
    workspace.viewType = CalendarViewType::Monthly;
    actions.run("mnuEventsDelete");
    EXPECT_EQ(rowCount("Events"), 5) << "nothing is done outside the events list";

    workspace.viewType = CalendarViewType::EventsList;
    prompts.expect("\"weekly\" is a repetitve event. All its occurences will be deleted.", QMessageBox::Yes);
    prompts.expect("\"birthday\" is a repetitve event", QMessageBox::Yes);
    prompts.expect("This is a contact's event. All its occurences will be deleted. Do you stil want to delete it?",
                   QMessageBox::Yes);
    prompts.expect("\"due\" is a repetitve event", QMessageBox::Yes);
    prompts.expect("This is a task's event.", QMessageBox::No);
    prompts.expect("\"kept\" is a repetitve event", QMessageBox::No);
    actions.run("mnuEventsDelete");
    EXPECT_EQ(rowsOf("SELECT EVE_Text FROM Events ORDER BY EVE_ID"), QStringList({"due", "kept"}));
    EXPECT_EQ(prompts.shown().front().title, "Attention");
    EXPECT_EQ(prompts.shown().front().icon, QMessageBox::NoIcon);
    EXPECT_EQ(workspace.calls, QStringList({"UpdateFolderContent", "selectRow 0"}));

    // A refused delete stops the batch, and the list no longer shows what is already gone.
    const QList<int> left = {ids[4], ids[5], addEvent("after")};
    database().executeScript(QString("CREATE TRIGGER locked BEFORE DELETE ON Events WHEN OLD.EVE_ID=%1 "
                                     "BEGIN SELECT RAISE(ABORT, 'locked'); END")
                                 .arg(left[1]));
    show(FT_EVENTS, folderID("Calendar"), left, left);
    workspace.calls.clear();
    prompts.expect("\"due\" is a repetitve event", QMessageBox::Yes);
    prompts.expect("This is a task's event.", QMessageBox::Yes);
    prompts.expect("\"kept\" is a repetitve event", QMessageBox::Yes);
    prompts.expect("locked");
    actions.run("mnuEventsDelete");
    EXPECT_EQ(rowsOf("SELECT EVE_Text FROM Events ORDER BY EVE_ID"), QStringList({"kept", "after"}));
    EXPECT_EQ(workspace.calls, QStringList{"UpdateFolderContent"});
}

TEST_F(ItemCommandsTest, MoveChecksTheDestinationAndReloadsAfterAFailure)
{
    const int archive = addFolder("Archive", FT_Notes);
    const QList<int> ids = addNotes({"1", "2", "3"}, folderID("Notes"));
    const auto foldersOfNotes = [&] { return rowsOf("SELECT NOT_FolderID FROM Notes ORDER BY NOT_ID"); };
    const QString notes = QString::number(folderID("Notes"));

    show(FT_Notes, folderID("Notes"), ids, {});
    prompts.expect("Please select a note first.");
    actions.run("mnuNotesAction1");

    show(FT_Notes, folderID("Notes"), ids, ids);
    for (const int destination : {-1, 0}) {
        const auto pick = picking(destination);
        actions.run("mnuNotesAction1");
    }
    {
        const auto pick = picking(folderID("Tasks"));
        prompts.expect("Invalid folder type.");
        actions.run("mnuNotesAction1");
    }
    EXPECT_EQ(workspace.calls, QStringList({"UpdateFolderContent", "UpdateFolderContent"}));
    EXPECT_EQ(foldersOfNotes(), QStringList({notes, notes, notes}));

    lockNote(ids[1], "UPDATE");
    workspace.calls.clear();
    {
        const auto pick = picking(archive);
        prompts.expect("locked");
        actions.run("mnuNotesAction1");
    }
    EXPECT_EQ(foldersOfNotes(), QStringList({QString::number(archive), notes, notes}));
    EXPECT_EQ(workspace.calls, QStringList{"UpdateFolderContent"});
}

TEST_F(ItemCommandsTest, MovingContactsAndTasksHasItsOwnRefusals)
{
    const auto contact = session->CreateContact();
    contact->SetFolderID(folderID("Contacts"));
    ASSERT_TRUE(contact->Save());
    show(FT_CONTACTS, folderID("Contacts"), {contact->ID()}, {contact->ID()});
    {
        const auto pick = picking(-1);
        actions.run("mnuContactsAction1");
    }
    {
        const auto pick = picking(folderID("Notes"));
        prompts.expect("Destination folder does not contain contacts");
        actions.run("mnuContactsAction1");
    }
    EXPECT_TRUE(workspace.calls.isEmpty());

    const auto task = session->CreateTask();
    task->SetFolderID(folderID("Tasks"));
    ASSERT_TRUE(task->Save());
    show(FT_TASKS, folderID("Tasks"), {task->ID()}, {task->ID()});
    const auto pick = picking(folderID("All Tasks"));
    prompts.expect("Cannot move a task to this folder.");
    actions.run("mnuTasksAction1");
}

TEST_F(ItemCommandsTest, CopyPutsTheCurrentItemOnTheClipboard)
{
    const QList<int> ids = addNotes({"first", "second"}, folderID("Notes"));
    QApplication::clipboard()->setText("before");
    show(FT_Notes, folderID("Notes"), ids, {});
    actions.run("mnuNotesAction2");
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    show(FT_Notes, folderID("Notes"), ids, {ids[1], ids[0]});
    actions.run("mnuNotesAction2");
    EXPECT_EQ(QApplication::clipboard()->text(), session->GetNote(ids[1])->ToString());
    EXPECT_THAT(QApplication::clipboard()->text(), HasText("second"));
}

TEST_F(ItemCommandsTest, SaveItemAsWritesTheCurrentItemAndProposesTheLastFile)
{
    const QList<int> ids = addNotes({"first", "second"}, folderID("Notes"));
    show(FT_Notes, folderID("Notes"), ids, {ids[1]});
    const QString path = homePath("note.txt");

    prompts.answerFile(path);
    actions.run("mnuFileSaveItem");
    EXPECT_THAT(readTextFile(path), HasText("second"));
    EXPECT_EQ(prompts.lastFileRequest().title, "Save As");

    QFile::remove(path);
    prompts.answerFile(std::nullopt);
    actions.run("Save");
    EXPECT_EQ(prompts.lastFileRequest().start, path);
    EXPECT_FALSE(QFile::exists(path));

    workspace.listed.current = 0;
    actions.run("mnuFileSaveItem"); // no row: no dialog, which the prompts would refuse

    const auto task = session->CreateTask();
    task->SetFolderID(folderID("Tasks"));
    task->SetCustomField1("value one");
    ASSERT_TRUE(task->Save());
    show(FT_TASKS, folderID("Tasks"), {task->ID()}, {task->ID()});
    setting::TasksCustomField2.set("Mine");
    prompts.answerFile(path);
    actions.run("mnuFileSaveItem");
    const QString text = readTextFile(path);
    EXPECT_THAT(text, HasText("value one"));
    EXPECT_THAT(text, HasText("Mine"));
    EXPECT_THAT(text, testing::Not(HasText("Custom 1")));
}

TEST_F(ItemCommandsTest, NewAndEditGoToTheEditorsOfTheShownKind)
{
    workspace.folderID = folderID("All Tasks");
    workspace.shown = {ShownContent::Page::List, FT_TASKS, true};
    prompts.expect("You cannot add a new task to this folder.");
    actions.run("mnuFileNewItem");
    EXPECT_TRUE(openEditors().isEmpty());

    show(FT_Notes, folderID("Notes"), {}, {});
    prompts.expect("Please select an item first");
    actions.run("Edit");
    actions.run("mnuFileNewItem");
    ASSERT_EQ(openEditors().size(), 1);
    const QString added = openEditors()[0];
    EXPECT_TRUE(added.startsWith('N'));

    const QList<int> ids = addNotes({"stored"}, folderID("Notes"));
    show(FT_Notes, folderID("Notes"), ids, ids);
    actions.run("mnuNotesEdit");
    actions.run("mnuFileOpenItem");
    actions.run("mnuNotesAction0");
    settle();
    const QStringList tags = openEditors();
    EXPECT_EQ(tags.count("N" + QString::number(ids[0])), 1) << "an open editor comes forward";
    ASSERT_EQ(tags.size(), 3);
    EXPECT_EQ(rowCount("Notes"), 1) << "new items and copies wait for the editor's save";
}

TEST_F(ItemCommandsTest, NewEventsAndAlarmsStartAtThePlannersNextSlot)
{
    struct Case {
        const char* name;
        const char* plannerStart;
        const char* plannerEnd;
        int subinterval;
        const char* now;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {"before the first slot", "08:00:00", "23:59:00", 3, "2024-03-15 07:00", "2024-03-15 08:00",
         "2024-03-15 08:30"},
        {"slots count from the planner's start", "08:10:00", "23:59:00", 3, "2024-03-15 09:00", "2024-03-15 09:10",
         "2024-03-15 09:40"},
        {"its seconds are dropped", "08:10:45", "23:59:00", 3, "2024-03-15 09:00", "2024-03-15 09:10",
         "2024-03-15 09:40"},
        {"exactly on a slot", "08:00:00", "23:59:00", 3, "2024-03-15 09:30:00", "2024-03-15 09:30", "2024-03-15 10:00"},
        {"a second past a slot", "08:00:00", "23:59:00", 3, "2024-03-15 09:30:01", "2024-03-15 10:00",
         "2024-03-15 10:30"},
        {"after the planner's end", "08:00:00", "23:00:00", 3, "2024-03-15 23:20", "2024-03-15 23:00",
         "2024-03-15 23:30"},
        {"the next slot lies past the end", "00:00:00", "23:59:00", 6, "2024-03-15 21:00", "2024-03-15 23:59",
         "2024-03-16 04:59"},
    };
    const auto dates = [](const char* start, const char* end = nullptr) {
        QStringList dates{QString("dtpStartDate ") + at(start).toStored()};
        if (end)
            dates.prepend(QString("dtpEndDate ") + at(end).toStored());
        return dates;
    };
    for (const Case& c : cases) {
        setting::PlannerStart.setText(c.plannerStart);
        setting::PlannerEnd.setText(c.plannerEnd);
        setting::PlannerSubinterval.set(c.subinterval);
        Clock::set(at(c.now));

        show(FT_EVENTS, folderID("Calendar"), {}, {});
        actions.run("mnuEventsNew");
        EXPECT_EQ(datesInNewEditor(), dates(c.start, c.end)) << c.name;
        show(FT_ALARMS, folderID("Alarms"), {}, {});
        actions.run("mnuAlarmsNew");
        EXPECT_EQ(datesInNewEditor(), dates(c.start)) << c.name;
    }

    // Typed into a time slot or dropped on a day: each given date is taken as it is, even an end before the start.
    AddEvent(workspace, folderID("Calendar"), "typed", at("2024-03-16 06:00"));
    EXPECT_EQ(datesInNewEditor(), dates("2024-03-16 06:00", "2024-03-16 04:59"));
    AddEvent(workspace, folderID("Calendar"), "dropped", at("2024-03-20 12:00"), at("2024-03-20 12:00"));
    EXPECT_EQ(datesInNewEditor(), dates("2024-03-20 12:00", "2024-03-20 12:00"));
}

TEST_F(ItemCommandsTest, ANewContactOfTheSameCompanyIsFiledWithItsSource)
{
    const int clients = addFolder("Clients", FT_CONTACTS);
    const auto source = session->CreateContact();
    source->SetFolderID(clients);
    source->SetCompany("Acme");
    ASSERT_TRUE(source->Save());
    show(FT_CONTACTS, folderID("Contacts"), {source->ID()}, {source->ID()});

    actions.run("mnuContactsNewSameCompany");
    QWidget& editor = openWindow("frmContact");
    EXPECT_EQ(child<QLineEdit>(editor, "txtCompany").text(), "Acme");
    click(editor, "cmdOK");
    settle();
    EXPECT_EQ(rowsOf("SELECT CNT_FolderID, CNT_Company FROM Contacts ORDER BY CNT_ID"),
              QStringList({QString::number(clients) + "|Acme", QString::number(clients) + "|Acme"}));
}

TEST_F(ItemCommandsTest, ContactMailAndWebPageTakeTheWorkAddressFirst)
{
    const RecordingOpener opener;
    const auto contact = session->CreateContact();
    contact->SetFolderID(folderID("Contacts"));
    ASSERT_TRUE(contact->Save());
    show(FT_CONTACTS, folderID("Contacts"), {contact->ID()}, {contact->ID()});
    const auto change = [&](auto setter, const QString& value) {
        (contact.get()->*setter)(value);
        ASSERT_TRUE(contact->Save());
    };

    prompts.expect("No email address was specified for this contact");
    actions.run("mnuContactsSendEmail");
    prompts.expect("No URL was specified for this contact");
    actions.run("mnuContactsWebPage");

    change(&CContact::SetEmail, "home@x.org?bcc=spy@y.org");
    actions.run("mnuContactsSendEmail");
    change(&CContact::SetWorkEmail, "work@x.org");
    actions.run("mnuContactsSendEmail");
    change(&CContact::SetURL, "home.example.org");
    actions.run("mnuContactsWebPage");
    change(&CContact::SetWorkURL, "--new-window");
    prompts.expect("Web Page not Opened");
    actions.run("mnuContactsWebPage");

    EXPECT_THAT(opener.calls(),
                ElementsAre("mailto:home@x.org%3Fbcc%3Dspy@y.org", "mailto:work@x.org", "http://home.example.org"));
}

} // namespace
