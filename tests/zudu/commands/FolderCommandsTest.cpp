#include "zudu/commands/FolderCommands.h"

#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/session/CFolder.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "zudu/commands/ActionTable.h"
#include "zudu/commands/Actions.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/mainwindow/FolderTree.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class FolderCommandsTest : public CommandsTest {
protected:
    FolderCommandsTest()
    {
        window.setCentralWidget(tree);
        new FolderCommands(actions, workspace, *tree);
        window.show();
    }

    ~FolderCommandsTest() override
    {
        QApplication::closeAllWindows();
        settle();
        gobjSession.reset();
    }

    void load(int selected)
    {
        tree->LoadFolderTree(FT_Notes);
        ASSERT_TRUE(tree->selectFolder(selected));
    }

    /// Picks a destination in the folder picker, or cancels it for -1.
    static ExpectedDialog picking(int destination)
    {
        return ExpectedDialog("frmFolderMove", [destination](QWidget& box) {
            auto& picker = child<FolderView>(box, "tvFolders");
            if (destination < 0)
                return click(box, "cmdCancel");
            ASSERT_TRUE(picker.LoadFolderInTreeView(destination));
            picker.setCurrentItem(picker.node(destination));
            click(box, "cmdOK");
        });
    }

    int parentOf(int id) const { return session->GetFolder(id)->ParentID(); }
    const QTreeWidgetItem* parentNodeOf(int id) const { return tree->node(id)->parent(); }

    ScriptedPrompts prompts;
    FolderTree* tree = new FolderTree(actions);
};

TEST_F(FolderCommandsTest, ANewFolderTakesTheTypeOfTheSelectedOne)
{
    struct Case {
        const char* name;
        int parent;
        FolderType type;
    };
    const Case cases[] = {{"under the root", 0, FT_CONTACTS}, {"under Tasks", folderID("Tasks"), FT_TASKS}};
    for (const Case& c : cases) {
        tree->LoadFolderTree(FT_Notes);
        tree->node(c.parent)->setExpanded(false);
        tree->setCurrentItem(tree->node(c.parent));
        const ExpectedDialog dialog("frmFolder", [](QWidget& box) {
            typeInto(box, "txtName", "A new one");
            click(box, "cmdOK");
        });
        actions.run("mnuFolderNew");
        settle();
        const auto added = session->GetFolder(folderID("A new one"));
        ASSERT_TRUE(added) << c.name;
        EXPECT_EQ(added->ParentID(), c.parent) << c.name;
        EXPECT_EQ(added->ItemsType(), c.type) << c.name;
        EXPECT_EQ(tree->node(added->ID())->parent(), tree->node(c.parent)) << c.name;
        EXPECT_TRUE(tree->node(c.parent)->isExpanded()) << c.name;
        EXPECT_EQ(tree->selectedFolderID(), c.parent) << c.name;
        ASSERT_TRUE(session->DeleteFolder(added->ID()));
    }
}

TEST_F(FolderCommandsTest, DeleteRemovesTheFolderWithAllBelowItAndShowsTheNewSelection)
{
    const int work = addFolder("Work", FT_Notes, folderID("Notes"));
    const int sub = addFolder("Sub", FT_Notes, work);
    const auto note = session->CreateNote();
    note->SetFolderID(sub);
    ASSERT_TRUE(note->Save());

    load(folderID("Notes"));
    prompts.expect("You cannot delete a protected folder!");
    actions.run("mnuFolderDelete");

    tree->selectFolder(work);
    {
        const ExpectedDialog confirmation("frmDeleteConfirmation", [](QWidget& box) { click(box, "cmdNo"); });
        actions.run("mnuFolderDelete");
    }
    EXPECT_EQ(rowCount("Folders WHERE FLD_ID=" + QString::number(work)), 1);

    setting::DeleteConfirmation.set(false);
    actions.run("mnuFolderDelete");
    EXPECT_EQ(rowCount("Folders WHERE FLD_ID IN (" + QString::number(work) + "," + QString::number(sub) + ")"), 0);
    EXPECT_EQ(rowCount("Notes"), 0);
    EXPECT_EQ(tree->node(work), nullptr);
    EXPECT_EQ(tree->node(sub), nullptr);
    EXPECT_EQ(tree->selectedFolderID(), folderID("Notes"));
    EXPECT_EQ(workspace.calls, QStringList{"GoToFolder " + QString::number(folderID("Notes"))});
}

TEST_F(FolderCommandsTest, CommandsOnAFolderDeletedByAnotherUserSaySo)
{
    const int gone = addFolder("Gone", FT_Notes);
    load(gone);
    ASSERT_TRUE(otherSession()->DeleteFolder(gone));
    for (const char* command : {"mnuFolderDelete", "mnuFolderProperties", "mnuFolderNew"}) {
        prompts.expect("This folder was deleted by another user.");
        actions.run(command);
    }
    EXPECT_NE(tree->node(gone), nullptr);
}

TEST_F(FolderCommandsTest, ANewFolderIsNotStoredUnderAParentThatAnotherUserDeletedWhileItWasNamed)
{
    const int gone = addFolder("Projects", FT_Notes, folderID("Notes"));
    load(gone);
    bool stayedOpen = false;
    {
        const ExpectedDialog dialog("frmFolder", [&](QWidget& box) {
            ASSERT_TRUE(otherSession()->DeleteFolder(gone));
            typeInto(box, "txtName", "Plans");
            prompts.expect("The folder that is to hold this one was deleted by another user.");
            QTest::mouseClick(&child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
            stayedOpen = box.isVisible();
            click(box, "cmdCancel");
        });
        actions.run("mnuFolderNew");
    }
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(rowCount("Folders WHERE FLD_Name = 'Plans'"), 0);
    EXPECT_EQ(tree->node(gone), nullptr);
    EXPECT_EQ(workspace.calls, QStringList{"GoToFolder " + QString::number(folderID("Notes"))});
}

TEST_F(FolderCommandsTest, MoveLoadsAnUnseenDestinationAndNeverGoesInsideItself)
{
    const int work = addFolder("Work", FT_Notes);
    const int sub = addFolder("Sub", FT_Notes, work);
    const int far = addFolder("Far", FT_Notes, addFolder("Middle", FT_Notes, folderID("Phone Calls Notes")));
    load(work);
    ASSERT_EQ(tree->node(far), nullptr);

    {
        const auto pick = picking(sub);
        prompts.expect("cannot be moved into itself");
        actions.run("mnuFolderMove");
    }
    {
        const auto pick = picking(-1);
        actions.run("mnuFolderMove");
    }
    EXPECT_EQ(parentOf(work), 0);
    {
        const auto pick = picking(far);
        actions.run("mnuFolderMove");
    }
    EXPECT_EQ(parentOf(work), far);
    EXPECT_EQ(parentNodeOf(work), tree->node(far));
    EXPECT_EQ(parentNodeOf(sub), tree->node(work));
    EXPECT_EQ(tree->selectedFolderID(), work);
    {
        const auto pick = picking(0);
        actions.run("mnuFolderMove");
    }
    EXPECT_EQ(parentOf(work), 0);

    tree->selectFolder(folderID("Notes"));
    prompts.expect("You cannot move a protected folder!");
    actions.run("mnuFolderMove");
}

TEST_F(FolderCommandsTest, CopyGoesNeitherIntoItsOwnParentNorIntoItself)
{
    const int work = addFolder("Work", FT_Notes);
    const int sub = addFolder("Sub", FT_Notes, work);
    addFolder("Deeper", FT_Notes, sub);
    load(work);
    const int folders = rowCount("Folders");

    struct Case {
        int destination;
        const char* refusal;
    };
    for (const Case& c : {Case{0, "The destination folder contains a folder with the same name"},
                          Case{work, "The destination folder is a child of source folder"},
                          Case{sub, "The destination folder is a child of source folder"}}) {
        const auto pick = picking(c.destination);
        prompts.expect(c.refusal);
        actions.run("mnuFolderCopy");
    }
    EXPECT_EQ(rowCount("Folders"), folders);

    const int target = folderID("Phone Calls Notes");
    {
        const auto pick = picking(target);
        actions.run("mnuFolderCopy");
    }
    EXPECT_EQ(rowCount("Folders"), folders + 3);
    const int copy =
        rowsOf("SELECT FLD_ID FROM Folders WHERE FLD_ParentID=" + QString::number(target)).value(0).toInt();
    ASSERT_NE(tree->node(copy), nullptr);
    EXPECT_EQ(tree->node(copy)->childCount(), 1);
}

TEST_F(FolderCommandsTest, PropertiesRenameTheNodeAndTheDefaultViewToggles)
{
    const int trips = addFolder("Trips", FT_EVENTS, folderID("Calendar"));
    load(trips);
    const ExpectedDialog dialog("frmFolder", [](QWidget& box) {
        typeInto(box, "txtName", "Journeys");
        click(box, "cmdOK");
    });
    actions.run("mnuFolderProperties");
    EXPECT_EQ(tree->node(trips)->text(0), "Journeys");
    EXPECT_EQ(session->GetFolder(trips)->Name(), "Journeys");

    actions.run("mnuPpFolderMakeDefault");
    EXPECT_EQ(setting::DefaultView(), trips);
    actions.run("mnuPpFolderMakeDefault");
    EXPECT_FALSE(setting::DefaultView.stored());
}

TEST_F(FolderCommandsTest, ThePopUpMenuSuitsTheFolderItIsFor)
{
    using Page = ShownContent::Page;
    const QString all = "mnuPpFoldersNew mnuFolderNewItem mnuPpFolderRename mnuPpFolderDelete mnuPpFolderMove "
                        "mnuPpFolderCopy mnuPpFolderProperties";
    struct Case {
        const char* name;
        ActionFacts facts;
        QString offered;
    };
    const Case cases[] = {
        {"contacts",
         {.connected = true, .shown = {Page::List, FT_CONTACTS}},
         all + " | Ne&w Contact | Make Default View"},
        {"all tasks",
         {.connected = true, .shown = {Page::List, FT_TASKS, true}},
         "mnuPpFolderProperties | Ne&w Task | Make Default View"},
        {"all events",
         {.connected = true, .shown = {Page::Calendar, FT_EVENTS, true}},
         "mnuPpFolderProperties mnuPpFolderMakeDefault | Ne&w Event | Make Default View"},
        {"the default view",
         {.connected = true, .shown = {Page::List, FT_EVENTS}, .withinCalendar = true, .isDefaultView = true},
         all + " mnuPpFolderMakeDefault | Ne&w Event | Remove Default Status"},
    };
    for (const Case& c : cases) {
        actions.setFacts(c.facts);
        QStringList visible;
        for (const QAction* entry : actions.menu("mnuPpFolders")->actions()) {
            if (!entry->isSeparator() && entry->isVisible())
                visible.append(entry->objectName());
        }
        const QString offered = visible.join(' ') + " | " + actions.action("mnuFolderNewItem")->text() + " | " +
                                actions.action("mnuPpFolderMakeDefault")->text();
        EXPECT_EQ(offered, c.offered) << c.name;
    }
}

} // namespace
