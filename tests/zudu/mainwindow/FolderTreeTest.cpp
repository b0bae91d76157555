#include "zudu/mainwindow/FolderTree.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CFolder.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/commands/Actions.h"
#include "zudu/commands/FolderCommands.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemDrag.h"
#include "zudu/common/Settings.h"

#include <QCursor>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

/// The tree in a window of its own, with the folder commands, and what it asked to show.
class FolderTreeTest : public DatabaseTest {
protected:
    FolderTreeTest()
    {
        gobjSession = session;
        window.setCentralWidget(tree);
        new FolderCommands(actions, workspace, *tree);
        QObject::connect(tree, &FolderTree::folderWanted, [this](int id) { wanted.append(id); });
        QObject::connect(tree, &FolderTree::itemMoved, [this] { ++moves; });
        QObject::connect(tree, &FolderView::titleChanged, [this](const QString& text) { title = text; });
        window.resize(400, 600);
        window.show();
        window.activateWindow();
        tree->setFocus();
    }

    ~FolderTreeTest() override
    {
        QApplication::closeAllWindows();
        settle();
        gobjSession.reset();
    }

    /// The names of a node's children, in their order.
    QStringList childrenOf(int folderID) const
    {
        QStringList names;
        const QTreeWidgetItem* parent = tree->node(folderID);
        for (int i = 0; parent && i < parent->childCount(); ++i)
            names.append(parent->child(i)->text(0));
        return names;
    }

    QPoint placeOf(int folderID) const
    {
        tree->scrollToItem(tree->node(folderID));
        return tree->visualItemRect(tree->node(folderID)).center();
    }

    void clickOn(int folderID, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(tree->viewport(), button, {}, placeOf(folderID));
        settle();
    }

    void rightClickOn(int folderID) const
    {
        const QPoint place = placeOf(folderID);
        QContextMenuEvent event(QContextMenuEvent::Mouse, place, tree->viewport()->mapToGlobal(place));
        QApplication::sendEvent(tree->viewport(), &event);
    }

    /// Renames in place, as the Rename Folder command starts it, and ends the edit with `key`.
    void renameInPlace(const QString& name, Qt::Key key = Qt::Key_Return) const
    {
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, key);
        // The edit ends through a queued call, and the rename follows it through another.
        settle();
        settle();
    }

    void deleteByOtherUser(int folderID) const { ASSERT_TRUE(otherSession()->DeleteFolder(folderID)); }

    int addContact(int folderIDToUse) const
    {
        const auto contact = session->CreateContact();
        contact->SetLastName("Ames");
        contact->SetFolderID(folderIDToUse);
        EXPECT_TRUE(contact->Save());
        return contact->ID();
    }

    int addTask(int folderIDToUse) const
    {
        const auto task = session->CreateTask();
        task->SetName("Call");
        task->SetFolderID(folderIDToUse);
        EXPECT_TRUE(task->Save());
        return task->ID();
    }

    ScriptedPrompts prompts;
    FakeWorkspace workspace;
    QMainWindow window;
    Actions actions{window};
    FolderTree* tree = new FolderTree(actions);
    QList<int> wanted;
    int moves = 0;
    QString title;
};

/// The offscreen platform runs no drag, so the events of one name no source, and the tree refuses them as coming from
/// another program. This tree takes them as it takes a drag from its own window.
class TreeUnderDrag : public FolderTree {
public:
    using FolderTree::FolderTree;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { FolderView::dragEnterEvent(event); }
};

/// Holds a dragged note still over the node of a folder, as the drag of a hand does, and then leaves the tree: until
/// the node has opened when it is to open, else until the tree's wait for opening it has passed a few times.
void restDuringDrag(FolderTree& tree, int folderID, bool opens = false)
{
    QMimeData data;
    data.setData(itemMimeType, "N1");
    tree.scrollToItem(tree.node(folderID));
    const QPoint place = tree.visualItemRect(tree.node(folderID)).center();
    // Qt's own wait looks where the pointer is when it ends.
    QCursor::setPos(tree.viewport()->mapToGlobal(place));
    QDragEnterEvent enter(place, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree.viewport(), &enter);
    QDragMoveEvent move(place, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree.viewport(), &move);
    if (opens) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return tree.node(folderID)->isExpanded(); }));
    } else {
        QTest::qWait(4 * tree.autoExpandDelay());
    }
    QDragLeaveEvent leave;
    QApplication::sendEvent(tree.viewport(), &leave);
}

TEST_F(FolderTreeTest, RebuildLoadsOneLevelAheadAndShowsTheLastTopLevelFolderOfTheType)
{
    const int work = addFolder("Work", FT_TASKS);
    const int deep = addFolder("Deep", FT_TASKS, addFolder("Sub", FT_TASKS, work));
    tree->LoadFolderTree(FT_TASKS);

    EXPECT_EQ(tree->node(0)->text(0), "Kestrova");
    EXPECT_TRUE(tree->node(0)->isExpanded());
    EXPECT_EQ(childrenOf(0), QStringList({"Alarms", "Calendar", "Contacts", "Notes", "Tasks", "Work"}));
    EXPECT_EQ(childrenOf(folderID("Tasks")), QStringList({"All Tasks", "Completed Tasks"}));
    EXPECT_EQ(childrenOf(work), QStringList{"Sub"});
    EXPECT_EQ(tree->node(deep), nullptr);
    // Both tasks folders are shown in turn; the second stays.
    EXPECT_EQ(wanted.last(), work);
    EXPECT_EQ(tree->selectedFolderID(), work);

    tree->node(work)->setExpanded(true);
    tree->node(work)->setExpanded(false);
    tree->node(work)->setExpanded(true);
    EXPECT_EQ(childrenOf(folderID("Sub")), QStringList{"Deep"});
}

TEST_F(FolderTreeTest, WithoutAFolderOfTheLastTypeNothingIsShownAndCommandsActOnTheRoot)
{
    ASSERT_TRUE(session->DeleteFolder(folderID("Notes")));
    tree->LoadFolderTree(FT_Notes);
    EXPECT_TRUE(wanted.isEmpty());
    EXPECT_EQ(tree->currentItem(), nullptr);

    // Delete asks, as for the root, and then deletes nothing.
    const int folders = rowCount("Folders");
    const ExpectedDialog confirmation("frmDeleteConfirmation", [](QWidget& box) { click(box, "cmdYes"); });
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(rowCount("Folders"), folders);
}

TEST_F(FolderTreeTest, LoadFolderInTreeViewBringsInTheAncestorsWithTheirSiblings)
{
    const int sub = addFolder("Sub", FT_Notes, folderID("Phone Calls Notes"));
    const int deep = addFolder("Deep", FT_Notes, sub);
    const int sibling = addFolder("Sibling", FT_Notes, sub);
    tree->LoadFolderTree(FT_Notes);
    ASSERT_EQ(tree->node(sub), nullptr);

    EXPECT_TRUE(tree->LoadFolderInTreeView(0));
    EXPECT_TRUE(tree->selectFolder(deep));
    EXPECT_NE(tree->node(sibling), nullptr);
    EXPECT_EQ(tree->selectedFolderID(), deep);

    const int gone = addFolder("Gone", FT_Notes);
    deleteByOtherUser(gone);
    EXPECT_FALSE(tree->selectFolder(gone));
    EXPECT_EQ(tree->selectedFolderID(), deep);
}

TEST_F(FolderTreeTest, AClickShowsTheFolderTheRootShowsTheTodayPage)
{
    tree->LoadFolderTree(FT_CONTACTS);
    wanted.clear();
    clickOn(folderID("Notes"));
    clickOn(0);
    EXPECT_EQ(wanted, QList<int>({folderID("Notes"), 0}));

    EXPECT_EQ(folderTitle(*session->GetFolder(folderID("Notes"))), "Kestrova - Notes");
    EXPECT_EQ(folderTitle(*session->GetFolder(folderID("All Tasks"))), "Tasks - All Tasks");
}

TEST_F(FolderTreeTest, TheCollapsedCalendarGivesWayToTheDefaultView)
{
    const int calendar = folderID("Calendar");
    const int birthdays = folderID("Birthdays");
    const int deepView = addFolder("Deep", FT_EVENTS, addFolder("Trips", FT_EVENTS, calendar));
    struct Case {
        const char* name;
        int defaultView;
        bool expanded;
        int shown;
    };
    const Case cases[] = {
        {"collapsed, default loaded", birthdays, false, birthdays},
        {"expanded", birthdays, true, calendar},
        {"default not loaded yet", deepView, false, calendar},
        {"default is the calendar", calendar, false, calendar},
    };
    for (const Case& c : cases) {
        tree->LoadFolderTree(FT_CONTACTS);
        setting::DefaultView.set(c.defaultView);
        tree->node(calendar)->setExpanded(c.expanded);
        wanted.clear();
        tree->setCurrentItem(tree->node(calendar));
        tree->tvFolders_Click();
        EXPECT_EQ(wanted, QList<int>{c.shown}) << c.name;
        EXPECT_EQ(tree->selectedFolderID(), c.shown) << c.name;
    }
}

TEST_F(FolderTreeTest, AFolderDeletedByAnotherUserIsReportedAndNothingChanges)
{
    const int gone = addFolder("Gone", FT_CONTACTS);
    const int mine = addFolder("Mine", FT_CONTACTS);
    tree->LoadFolderTree(FT_CONTACTS);
    deleteByOtherUser(gone);
    wanted.clear();

    prompts.expect("This folder was deleted by another user. Please click on another folder to refresh");
    clickOn(gone);
    prompts.expect("This folder was deleted by another user.");
    rightClickOn(gone);
    prompts.expect("This folder was deleted by another user.");
    tree->drop("F" + QString::number(mine), gone);
    EXPECT_TRUE(wanted.isEmpty());
    EXPECT_FALSE(actions.menu("mnuPpFolders")->isVisible());
    EXPECT_EQ(session->GetFolder(mine)->ParentID(), 0);
}

TEST_F(FolderTreeTest, ARightClickSelectsAndShowsThatFolderBeforeTheMenuOpens)
{
    const int work = addFolder("Work", FT_EVENTS, folderID("Calendar"));
    setting::DefaultView.set(work);
    tree->LoadFolderTree(FT_CONTACTS);
    wanted.clear();

    rightClickOn(0);
    EXPECT_FALSE(actions.menu("mnuPpFolders")->isVisible());
    // No redirect to the default view: the menu is for the folder under the mouse.
    rightClickOn(folderID("Calendar"));
    EXPECT_EQ(wanted, QList<int>{folderID("Calendar")});
    EXPECT_EQ(tree->selectedFolderID(), folderID("Calendar"));
    EXPECT_TRUE(actions.menu("mnuPpFolders")->isVisible());
    actions.menu("mnuPpFolders")->hide();
}

TEST_F(FolderTreeTest, TheInPlaceEditRenamesOnlyWhatMayBeRenamed)
{
    const int work = addFolder("Work", FT_CONTACTS, folderID("Contacts"));
    addFolder("Home", FT_CONTACTS, folderID("Contacts"));
    tree->LoadFolderTree(FT_CONTACTS);
    tree->selectFolder(work);

    actions.run("mnuFolderRename");
    renameInPlace("Clients");
    EXPECT_EQ(session->GetFolder(work)->Name(), "Clients");
    EXPECT_EQ(childrenOf(folderID("Contacts")), QStringList({"Clients", "Home"}));
    EXPECT_EQ(title, "Clients");

    QTest::keyClick(tree, Qt::Key_F2);
    renameInPlace("Dropped", Qt::Key_Escape);
    prompts.expect("A folder with this name already exists");
    QTest::keyClick(tree, Qt::Key_F2);
    renameInPlace("Home");
    EXPECT_EQ(session->GetFolder(work)->Name(), "Clients");
    EXPECT_EQ(tree->node(work)->text(0), "Clients");

    // However the edit was started, a protected folder keeps its name.
    tree->selectFolder(folderID("Notes"));
    tree->editItem(tree->currentItem());
    prompts.expect("You cannot rename a protected folder!");
    renameInPlace("Mine");
    EXPECT_EQ(session->GetFolder(folderID("Notes"))->Name(), "Notes");
    EXPECT_EQ(tree->node(folderID("Notes"))->text(0), "Notes");
}

TEST_F(FolderTreeTest, DroppedItemsGoOnlyWhereTheyBelong)
{
    const int work = addFolder("Work", FT_TASKS);
    const int contact = addContact(folderID("Contacts"));
    const int task = addTask(folderID("Tasks"));
    tree->LoadFolderTree(FT_TASKS);
    struct Case {
        const char* name;
        QString tag;
        int target;
        const char* message;
        int folderAfter;
    };
    const Case cases[] = {
        {"another kind", "C" + QString::number(contact), work, "Can't move to this folder (invalid folder type)!",
         folderID("Tasks")},
        {"all tasks", "T" + QString::number(task), folderID("All Tasks"), "Can't move to this folder!",
         folderID("Tasks")},
        {"the root", "T" + QString::number(task), 0, nullptr, folderID("Tasks")},
        {"a tasks folder", "T" + QString::number(task), work, nullptr, work},
        {"gone", "T" + QString::number(task + 1000), work, "This item was deleted by another user.", work},
    };
    for (const Case& c : cases) {
        if (c.message)
            prompts.expect(c.message);
        tree->drop(c.tag, c.target);
        EXPECT_EQ(rowsOf("SELECT CNT_FolderID FROM Contacts"), QStringList{QString::number(folderID("Contacts"))})
            << c.name;
        EXPECT_EQ(session->GetTask(task)->FolderID(), c.folderAfter) << c.name;
    }
    // The shown list is loaded again once an item has been moved, or was found gone.
    EXPECT_EQ(moves, 2);
}

TEST_F(FolderTreeTest, DroppedFoldersNeverLeaveTheTree)
{
    const int work = addFolder("Work", FT_Notes);
    const int sub = addFolder("Sub", FT_Notes, work);
    const int other = addFolder("Other", FT_Notes);
    const int twin = addFolder("Sub", FT_Notes, other);
    tree->LoadFolderTree(FT_Notes);
    const auto parentOf = [this](int id) { return session->GetFolder(id)->ParentID(); };

    prompts.expect("You cannot move a protected folder!");
    tree->drop("F" + QString::number(folderID("Notes")), work);
    prompts.expect("cannot be moved into itself");
    tree->drop("F" + QString::number(work), sub);
    prompts.expect("A folder with this name already exists");
    tree->drop("F" + QString::number(twin), work);
    EXPECT_EQ(parentOf(folderID("Notes")), 0);
    EXPECT_EQ(parentOf(work), 0);
    EXPECT_EQ(parentOf(twin), other);
    EXPECT_EQ(tree->node(twin)->parent(), tree->node(other));

    tree->drop("F" + QString::number(work), other);
    EXPECT_EQ(parentOf(work), other);
    EXPECT_EQ(tree->node(work)->parent(), tree->node(other));
    EXPECT_EQ(tree->node(sub)->parent(), tree->node(work));
    tree->drop("F" + QString::number(work), 0);
    EXPECT_EQ(parentOf(work), 0);
    EXPECT_EQ(tree->node(work)->parent(), tree->node(0));
}

TEST_F(FolderTreeTest, DragsFromOtherProgramsAreRefused)
{
    tree->LoadFolderTree(FT_CONTACTS);
    QMimeData data;
    data.setData("application/x-kestrova-item", "F1");
    data.setUrls({QUrl::fromLocalFile("/tmp/list.txt")});
    QDragEnterEvent event(placeOf(folderID("Notes")), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &event);
    EXPECT_FALSE(event.isAccepted());
}

TEST_F(FolderTreeTest, RestingOnAFolderDuringADragOpensItAndNeverClosesOne)
{
    QMainWindow own;
    auto* dragged = new TreeUnderDrag(actions);
    own.setCentralWidget(dragged);
    own.resize(400, 600);
    own.show();
    dragged->LoadFolderTree(FT_Notes);
    dragged->setAutoExpandDelay(50);
    const int calendar = folderID("Calendar");
    const int notes = folderID("Notes");
    dragged->node(calendar)->setExpanded(true);
    ASSERT_FALSE(dragged->node(notes)->isExpanded());
    ASSERT_GT(dragged->node(notes)->childCount(), 0);

    restDuringDrag(*dragged, calendar);
    EXPECT_TRUE(dragged->node(calendar)->isExpanded());
    restDuringDrag(*dragged, 0);
    EXPECT_TRUE(dragged->node(0)->isExpanded()) << "the root has no expander to open it again";
    restDuringDrag(*dragged, notes, true);
}

} // namespace
