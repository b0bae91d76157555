#include "zudu/commands/ExchangeCommands.h"

#include "ZuduComponents/session/CFolder.h"
#include "platform/base/Files.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "zudu/commands/Actions.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/editors/FolderView.h"
#include "zudu/mainwindow/frmMain.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The folder dialog, choosing `destination`.
ExpectedDialog picking(int destination)
{
    return ExpectedDialog("frmFolderMove", [destination](QWidget& box) {
        auto& picker = child<FolderView>(box, "tvFolders");
        ASSERT_TRUE(picker.LoadFolderInTreeView(destination));
        picker.setCurrentItem(picker.node(destination));
        click(box, "cmdOK");
    });
}

/// The import dialog, reading the file of one column into the notes' titles.
ExpectedDialog importingTitles(ScriptedPrompts& prompts, const QString& path)
{
    return ExpectedDialog("frmImport", [&prompts, path](QWidget& box) {
        prompts.answerFile(path);
        click(box, "cmdBrowse");
        auto& destinations = child<QTreeWidget>(box, "lvDestination");
        destinations.setCurrentItem(destinations.topLevelItem(1));
        child<QListWidget>(box, "lstSourceFields").setCurrentRow(0);
        click(box, "cmdMove");
        prompts.expect("Succesfully imported 1 items.");
        click(box, "cmdOK");
    });
}

class ExchangeCommandsTest : public CommandsTest {
protected:
    ExchangeCommandsTest()
    {
        new ExchangeCommands(actions, workspace);
        window.show();
    }

    ~ExchangeCommandsTest() override
    {
        QApplication::closeAllWindows();
        settle();
        gobjSession.reset();
    }

    ScriptedPrompts prompts;
};

TEST_F(ExchangeCommandsTest, ADataViewerIsRefusedBeforeAnyDialog)
{
    session->SetUserRights(4);
    const int notes = rowCount("Notes");
    // Neither the folder picker nor the import dialog may come up.
    QStringList dialogs;
    QTimer watch;
    watch.callOnTimeout([&dialogs] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogs += dialog->objectName();
            dialog->hide();
        }
    });
    watch.start(0);
    prompts.expect("You don't have rights to insert/edit data");
    actions.action("mnuFileImport")->trigger();
    EXPECT_THAT(dialogs, IsEmpty());
    EXPECT_EQ(rowCount("Notes"), notes);
    EXPECT_FALSE(workspace.calls.contains("GoToFolder"));
}

TEST_F(ExchangeCommandsTest, ExportOpensTheDialogForTheSelectedFolder)
{
    workspace.folderID = 0;
    actions.run("mnuFileExport");
    workspace.folderID = folderID("Phone Calls Notes");
    QString shown;
    const ExpectedDialog dialog("frmExport", [&](QWidget& box) {
        shown = child<QLineEdit>(box, "txtFolderName").text();
        click(box, "cmdCancel");
    });
    actions.run("mnuFileExport");
    EXPECT_EQ(shown, "Phone Calls Notes");
}

TEST_F(ExchangeCommandsTest, AfterAnImportTheDestinationIsSelectedAndShown)
{
    const int ideas = addFolder("Ideas", FT_Notes, folderID("Notes"));
    const QString path = homePath("in.csv");
    writeTextFile(path, "Title\r\nOne\r\n");
    workspace.folderID = folderID("Contacts");
    {
        const ExpectedDialog picker = picking(ideas);
        const ExpectedDialog dialog("frmImport", [&](QWidget& box) { click(box, "cmdCancel"); });
        actions.run("mnuFileImport");
    }
    EXPECT_THAT(workspace.calls, IsEmpty());

    const ExpectedDialog picker = picking(ideas);
    const ExpectedDialog dialog = importingTitles(prompts, path);
    actions.run("mnuFileImport");
    EXPECT_THAT(workspace.calls, ElementsAre(QString("GoToFolder %1").arg(ideas)));
    EXPECT_EQ(rowCount(QString("Notes WHERE NOT_FolderID = %1").arg(ideas)), 1);
}

TEST_F(ExchangeCommandsTest, TheFolderPickerOpensAtTheSelectedFolder)
{
    const int ideas = addFolder("Ideas", FT_Notes, addFolder("Plans", FT_Notes, folderID("Notes")));
    workspace.folderID = ideas;
    bool inSight = false;
    const ExpectedDialog picker("frmFolderMove", [&](QWidget& box) {
        auto& tree = child<FolderView>(box, "tvFolders");
        ASSERT_TRUE(tree.currentItem());
        inSight = tree.visualItemRect(tree.currentItem()).isValid();
        QTest::keyClick(&tree, Qt::Key_Return);
    });
    const ExpectedDialog dialog("frmImport", [&](QWidget& box) {
        EXPECT_TRUE(box.windowTitle().endsWith("into folder Ideas")) << box.windowTitle().toStdString();
        click(box, "cmdCancel");
    });
    actions.run("mnuFileImport");
    EXPECT_TRUE(inSight) << "its parents are expanded";
}

TEST_F(ExchangeCommandsTest, FoldersThatGatherAllTakeNoImport)
{
    const ExpectedDialog picker = picking(folderID("All Events"));
    prompts.expect("Cannot import data in this folder!");
    actions.run("mnuFileImport");
    EXPECT_THAT(workspace.calls, IsEmpty());
}

TEST_F(ExchangeCommandsTest, AFolderDeletedWhileItIsPickedIsSaidToBeGone)
{
    const int ideas = addFolder("Ideas", FT_Notes, folderID("Notes"));
    const ExpectedDialog picker("frmFolderMove", [&](QWidget& box) {
        auto& tree = child<FolderView>(box, "tvFolders");
        ASSERT_TRUE(tree.LoadFolderInTreeView(ideas));
        tree.setCurrentItem(tree.node(ideas));
        ASSERT_TRUE(otherSession()->DeleteFolder(ideas));
        click(box, "cmdOK");
    });
    prompts.expect("This folder was deleted by another user.");
    actions.run("mnuFileImport");
    EXPECT_THAT(workspace.calls, IsEmpty());
}

TEST(ExchangeCommandsInTheWindow, TheImportedFolderIsSelectedWhereverItLies)
{
    setting::StartupTips.set(false);
    setting::AskExit.set(false);
    ScriptedPrompts prompts;
    std::optional<ExpectedDialog> login(std::in_place, "frmLogin", [](QWidget& box) { click(box, "cmdOK"); });
    auto window = std::make_unique<frmMain>();
    window->show();
    settle();
    login.reset();

    // A folder two levels down, whose node the tree has not loaded yet.
    const auto addFolder = [](const QString& name, int parent) {
        const auto folder = gobjSession->CreateFolder();
        folder->SetName(name);
        folder->SetItemsType(FT_Notes);
        folder->SetParentID(parent);
        EXPECT_TRUE(folder->Save());
        return folder->ID();
    };
    const int notes = gobjSession->GetFolderID4PhoneCallNotes();
    const int deep = addFolder("Deep", addFolder("Middle", gobjSession->GetFolder(notes)->ParentID()));
    const int contacts = gobjSession->GetFolderID4Contacts();
    window->GoToFolder(contacts);

    const QString path = homePath("in.csv");
    writeTextFile(path, "Title\r\nOne\r\n");
    const ExpectedDialog picker = picking(deep);
    const ExpectedDialog dialog = importingTitles(prompts, path);
    child<QAction>(*window, "mnuFileImport").trigger();
    settle();

    EXPECT_EQ(window->selectedFolderID(), deep);
    EXPECT_TRUE(window->shownContent().isListOf(FT_Notes));
    EXPECT_EQ(window->listedItems().all.size(), 1);
    window->close();
    window.reset();
    QApplication::closeAllWindows();
    settle();
    resetGlobals();
}

} // namespace
