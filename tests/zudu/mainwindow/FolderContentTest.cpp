#include "zudu/mainwindow/FolderContent.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/Clock.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/editors/Editors.h"
#include "zudu/mainwindow/ContentWatch.h"

#include <QSignalSpy>

#include <map>

namespace {

using testing::ElementsAre;

class FolderContentTest : public DatabaseTest {
protected:
    FolderContentTest()
    {
        gobjSession = session;
        // Later than the stamps of the new database.
        Clock::set(Clock::now().addDays(1));
    }
    ~FolderContentTest() override
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName().startsWith("frm"))
                window->close();
        }
        settle();
        resetGlobals();
    }

    int note(const QString& title, const QString& folder = "Notes", CSession* by = nullptr) const
    {
        CSession& owner = by ? *by : *session;
        auto note = owner.CreateNote();
        note->SetTitle(title);
        note->SetFolderID(folderID(folder));
        EXPECT_TRUE(note->Save());
        return note->ID();
    }

    QStringList titles() const
    {
        QStringList titles;
        const ItemListModel& model = lists.at(ListType::Notes)->model();
        for (int row = 0; row < model.rowCount(); ++row)
            titles.append(model.textAt(row, 0));
        return titles;
    }

    /// Another user's change, a minute later.
    void laterByAnother(const std::function<void(CSession&)>& change) const
    {
        Clock::set(Clock::now().addMinutes(1));
        const auto other = otherSession();
        change(*other);
    }

    void ticks(ContentWatch& watch, int count)
    {
        for (int tick = 0; tick < count; ++tick)
            watch.tick();
    }

    ScriptedPrompts prompts;
    FakeWorkspace workspace;
    static std::map<ListType, std::unique_ptr<ItemList>> everyList()
    {
        std::map<ListType, std::unique_ptr<ItemList>> lists;
        for (const ListType type : allListTypes)
            lists[type] = std::make_unique<ItemList>(type);
        return lists;
    }

    std::map<ListType, std::unique_ptr<ItemList>> lists = everyList();
    FolderContent content{workspace, [this](ListType type) -> ItemList& { return *lists.at(type); }};
};

TEST_F(FolderContentTest, AReloadKeepsTheSelectedRowsThatStillExist)
{
    const int kept = note("kept");
    const int gone = note("gone");
    note("other");
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Notes")));
    EXPECT_THAT(titles(), ElementsAre("gone", "kept", "other"));
    EXPECT_TRUE(content.shownContent().isListOf(FT_Notes));
    EXPECT_EQ(content.shownFolderID(), folderID("Notes"));

    ItemList& list = *lists.at(ListType::Notes);
    list.selectRows([&](int row) { return list.model().idAt(row) != list.model().idAt(2); });
    ASSERT_TRUE(session->DeleteNote(gone));
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Notes")));
    EXPECT_THAT(list.listedItems().selected, ElementsAre(kept));
}

TEST_F(FolderContentTest, AFailedLoadEmptiesTheListAndFollowsNothing)
{
    note("old");
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Notes")));
    const int other = addFolder("Ideas", FT_Notes);
    database().execute("ALTER TABLE Notes RENAME TO NotesElsewhere");

    prompts.expect("Error");
    EXPECT_FALSE(content.DisplayFolderContent(other));
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_FALSE(content.watching());
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(FolderContentTest, AFolderDeletedByAnotherUserIsReportedAndNothingChanges)
{
    note("old");
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Notes")));
    const int ideas = addFolder("Ideas", FT_Notes);
    ASSERT_TRUE(otherSession()->DeleteFolder(ideas));

    prompts.expect(folderDeletedText);
    EXPECT_FALSE(content.DisplayFolderContent(ideas));
    EXPECT_THAT(titles(), ElementsAre("old"));
    EXPECT_EQ(content.shownFolderID(), folderID("Notes"));
    EXPECT_FALSE(content.DisplayFolderContent(0));

    // "All Tasks" stays shown, and so keeps refusing new tasks.
    ASSERT_TRUE(content.DisplayFolderContent(folderID("All Tasks")));
    const int errands = addFolder("Errands", FT_TASKS);
    ASSERT_TRUE(otherSession()->DeleteFolder(errands));
    prompts.expect(folderDeletedText);
    EXPECT_FALSE(content.DisplayFolderContent(errands));
    EXPECT_TRUE(content.shownContent().isListOf(FT_TASKS));
    EXPECT_TRUE(content.shownContent().gathersAll);
}

TEST_F(FolderContentTest, AllTasksGathersTheTasksOfEveryFolder)
{
    for (const char* folder : {"Tasks", "Completed Tasks"}) {
        auto task = session->CreateTask();
        task->SetName(folder);
        task->SetFolderID(folderID(folder));
        ASSERT_TRUE(task->Save());
    }
    ASSERT_TRUE(content.DisplayFolderContent(folderID("All Tasks")));
    EXPECT_TRUE(content.shownContent().gathersAll);
    EXPECT_EQ(lists.at(ListType::Tasks)->model().rowCount(), 2);

    ASSERT_TRUE(content.DisplayFolderContent(folderID("Completed Tasks")));
    EXPECT_FALSE(content.shownContent().gathersAll);
    EXPECT_EQ(lists.at(ListType::Tasks)->model().rowCount(), 1);
}

TEST_F(FolderContentTest, AnEventsFolderGoesToTheCalendarUnlessTheEventsListIsChosen)
{
    auto event = session->CreateEvent();
    event->SetText("Dentist");
    event->SetFolderID(folderID("Calendar"));
    ASSERT_TRUE(event->Save());

    QSignalSpy calendar(&content, &FolderContent::calendarWanted);
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Calendar")));
    ASSERT_EQ(calendar.size(), 1);
    EXPECT_EQ(calendar[0][0].toInt(), folderID("Calendar"));
    EXPECT_EQ(content.shownContent().page, ShownContent::Page::Calendar);
    EXPECT_EQ(lists.at(ListType::Events)->model().rowCount(), 0);

    content.setCalendarViewType(CalendarViewType::EventsList);
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Calendar")));
    EXPECT_EQ(calendar.size(), 1);
    EXPECT_TRUE(content.shownContent().isListOf(FT_EVENTS));
    EXPECT_EQ(lists.at(ListType::Events)->model().rowCount(), 1);
}

TEST_F(FolderContentTest, OpeningARowBringsTheOpenEditorOfItsContactForward)
{
    auto contact = session->CreateContact();
    contact->SetFirstName("Ada");
    contact->SetBirthDate(at("1990-04-12"));
    contact->SetFolderID(folderID("Contacts"));
    ASSERT_TRUE(contact->Save());
    content.setCalendarViewType(CalendarViewType::EventsList);
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Birthdays")));
    ItemList& birthdays = *lists.at(ListType::Events);
    ASSERT_EQ(birthdays.model().rowCount(), 1);

    editItem(workspace, FT_CONTACTS, contact->ID());
    ASSERT_EQ(openWindows("frmContact").size(), 1);
    emit birthdays.openWanted(birthdays.model().idAt(0));
    EXPECT_EQ(openWindows("frmContact").size(), 1);
    EXPECT_TRUE(openWindows("frmEvent").isEmpty());

    const int gone = note("gone");
    ASSERT_TRUE(session->DeleteNote(gone));
    prompts.expect("This item was deleted by another user.");
    emit lists.at(ListType::Notes)->openWanted(gone);
}

TEST_F(FolderContentTest, TheWatchChecksOncePerInterval)
{
    const struct {
        int minutes;
        int ticksBeforeCheck;
    } cases[] = {{1, 6}, {10, 60}};
    for (const auto& [minutes, ticksBeforeCheck] : cases) {
        setting::ListRefreshInterval.set(minutes);
        setting::Ask4DataReload.set(false);
        ASSERT_TRUE(content.DisplayFolderContent(folderID("Notes")));
        ContentWatch watch(content, nullptr);
        const QString title = QString::number(minutes);
        laterByAnother([&](CSession& other) { note(title, "Notes", &other); });
        ticks(watch, ticksBeforeCheck - 1);
        EXPECT_FALSE(titles().contains(title)) << minutes;
        watch.tick();
        EXPECT_TRUE(titles().contains(title)) << minutes;
    }

    setting::ListRefreshInterval.set(0);
    ContentWatch off(content, nullptr);
    laterByAnother([&](CSession& other) { note("unseen", "Notes", &other); });
    ticks(off, 600);
    EXPECT_FALSE(titles().contains("unseen"));
}

TEST_F(FolderContentTest, TheWatchAsksAndADeclinedReloadStopsIt)
{
    setting::ListRefreshInterval.set(1);
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Notes")));
    ContentWatch watch(content, nullptr);
    const QString question = "This folder was modified by another user. Do you want to reload your data?";

    laterByAnother([&](CSession& other) { note("first", "Notes", &other); });
    prompts.expect(question, QMessageBox::Yes);
    ticks(watch, 6);
    EXPECT_THAT(titles(), ElementsAre("first"));
    EXPECT_EQ(prompts.shown().back().title, "Database conflict");

    ticks(watch, 6);
    laterByAnother([&](CSession& other) { note("second", "Notes", &other); });
    prompts.expect(question, QMessageBox::No);
    ticks(watch, 6);
    EXPECT_THAT(titles(), ElementsAre("first"));
    EXPECT_FALSE(content.watching());

    laterByAnother([&](CSession& other) { note("third", "Notes", &other); });
    ticks(watch, 12);
    EXPECT_THAT(titles(), ElementsAre("first"));
}

TEST_F(FolderContentTest, NoFolderIsFollowedWhileTheTodayPageOrNothingIsShown)
{
    setting::ListRefreshInterval.set(1);
    for (const ShownContent::Page page : {ShownContent::Page::Today, ShownContent::Page::Nothing}) {
        ASSERT_TRUE(content.DisplayFolderContent(folderID("Notes")));
        ContentWatch watch(content, nullptr);
        content.setShownPage(page);
        EXPECT_FALSE(content.watching());

        // A question would fail the test, and so would a reload over the page.
        const QString unseen = page == ShownContent::Page::Today ? "under Today" : "under nothing";
        laterByAnother([&](CSession& other) { note(unseen, "Notes", &other); });
        ticks(watch, 6);
        EXPECT_FALSE(titles().contains(unseen));
        EXPECT_EQ(content.shownContent().page, page);
    }
}

TEST_F(FolderContentTest, TheWatchReportsAFolderThatIsGone)
{
    setting::ListRefreshInterval.set(1);
    const int ideas = addFolder("Ideas", FT_Notes);
    ASSERT_TRUE(content.DisplayFolderContent(ideas));
    ContentWatch watch(content, nullptr);
    ASSERT_TRUE(otherSession()->DeleteFolder(ideas));

    prompts.expect(folderDeletedText);
    ticks(watch, 6);
    EXPECT_EQ(prompts.shown().back().title, "Database conflict");
    EXPECT_FALSE(content.watching());
    ticks(watch, 12);
}

TEST_F(FolderContentTest, AnItemMovedOutOfTheShownFolderDoesNotReloadIt)
{
    setting::ListRefreshInterval.set(1);
    const int moved = note("moved");
    ASSERT_TRUE(content.DisplayFolderContent(folderID("Notes")));
    ContentWatch watch(content, nullptr);
    const int ideas = addFolder("Ideas", FT_Notes);
    laterByAnother([&](CSession& other) {
        auto note = other.GetNote(moved);
        note->SetFolderID(ideas);
        ASSERT_TRUE(note->Save());
    });
    ticks(watch, 6);
    EXPECT_THAT(titles(), ElementsAre("moved"));
}

} // namespace
