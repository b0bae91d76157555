// What each kind of user may reach and change, tried through the windows.

#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/session/CUser.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "tests/zudu/editors/OpenEditors.h"
#include "zudu/commands/ActionTable.h"
#include "zudu/commands/Actions.h"
#include "zudu/commands/AdministrationCommands.h"
#include "zudu/commands/FolderCommands.h"
#include "zudu/common/Globals.h"
#include "zudu/editors/Editors.h"
#include "zudu/frame/frmUsers.h"
#include "zudu/frame/preferences/frmOptions.h"
#include "zudu/mainwindow/FolderTree.h"

#include <QTreeWidget>

namespace {

constexpr int administrator = 1;
constexpr int dataEditor = 2;
constexpr int dataViewer = 4;
const QString refusal = "You don't have rights to insert/edit data";

class RightsTest : public CommandsTest {
protected:
    RightsTest()
    {
        window.setCentralWidget(tree);
        new FolderCommands(actions, workspace, *tree);
        new AdministrationCommands(actions, workspace);
        window.show();
    }

    ~RightsTest() override
    {
        closeEditors();
        QApplication::closeAllWindows();
        settle();
        resetGlobals();
    }

    ScriptedPrompts prompts;
    FolderTree* tree = new FolderTree(actions);
};

TEST_F(RightsTest, OnlyAnAdministratorReachesTheUserList)
{
    for (const int rights : {dataViewer, dataEditor}) {
        session->SetUserRights(rights);
        actions.setFacts({.connected = true, .administrator = session->IsAdministrator()});
        EXPECT_FALSE(actions.action("mnuUsers")->isEnabled()) << rights;
        actions.run("mnuUsers");
        EXPECT_TRUE(openWindows("frmUsers").isEmpty()) << rights;
    }

    session->SetUserRights(administrator);
    actions.setFacts({.connected = true, .administrator = true});
    EXPECT_TRUE(actions.action("mnuUsers")->isEnabled());
    bool opened = false;
    const ExpectedDialog users("frmUsers", [&](QWidget& list) {
        opened = true;
        click(list, "cmdClose");
    });
    actions.run("mnuUsers");
    EXPECT_TRUE(opened);
}

TEST_F(RightsTest, ADataViewerChangesNoItem)
{
    const int note = addNote("Roof");
    session->SetUserRights(dataViewer);
    editItem(workspace, FT_Notes, note);
    ASSERT_EQ(shownEditors().size(), 1);
    typeInto(*shownEditors().first(), "txtTitle", "Changed");
    prompts.expect("Do you want to save it?", QMessageBox::Yes);
    prompts.expect(refusal);
    shownEditors().first()->close();
    EXPECT_EQ(rowsOf("SELECT NOT_Title FROM Notes"), QStringList{"Roof"});
}

TEST_F(RightsTest, ADataViewerChangesNoFolderOrCategory)
{
    const int folders = rowCount("Folders");
    tree->LoadFolderTree(FT_Notes);
    ASSERT_TRUE(tree->selectFolder(folderID("Notes")));
    session->SetUserRights(dataViewer);
    // The session refuses the new folder before its dialog would come up.
    prompts.expect(refusal);
    actions.run("mnuFolderNew");
    EXPECT_EQ(rowCount("Folders"), folders);

    const int categories = rowCount("Categories");
    prompts.expect(refusal);
    const ExpectedDialog category("frmCategory", [](QWidget& dialog) {
        typeInto(dialog, "txtName", "Secret");
        click(dialog, "cmdOK");
        click(dialog, "cmdCancel");
    });
    frmOptions preferences(nullptr);
    preferences.show();
    click(preferences, "cmdAddCategory");
    EXPECT_EQ(rowCount("Categories"), categories);
}

TEST_F(RightsTest, ADataViewerChangesNoUserEvenWithTheListOpen)
{
    const int users = rowCount("Users");
    session->SetUserRights(dataViewer);
    frmUsers list(nullptr);
    list.show();
    auto& rows = child<QTreeWidget>(list, "lvUsers");
    ASSERT_GT(rows.topLevelItemCount(), 0);
    rows.setCurrentItem(rows.topLevelItem(0));
    prompts.expect(refusal);
    click(list, "cmdDelete");
    EXPECT_EQ(rowCount("Users"), users);

    prompts.expect(refusal);
    const ExpectedDialog editor("frmUserProperties", [](QWidget& dialog) {
        typeInto(dialog, "txtName", "mallory");
        choose(dialog, "cmbType", "Full/Read/Write");
        click(dialog, "cmdOK");
        click(dialog, "cmdCancel");
    });
    click(list, "cmdNew");
    EXPECT_EQ(rowCount("Users"), users);
}

} // namespace
