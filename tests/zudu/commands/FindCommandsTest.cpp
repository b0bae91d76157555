#include "zudu/commands/FindCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "zudu/commands/Actions.h"
#include "zudu/common/Globals.h"
#include "zudu/search/Finder.h"
#include "zudu/search/frmFind.h"

namespace {

class FindCommandsTest : public CommandsTest {
protected:
    FindCommandsTest()
    {
        new FindCommands(actions, workspace, finder);
        workspace.shown = {ShownContent::Page::List, FT_CONTACTS};
    }
    ~FindCommandsTest() override { resetGlobals(); }

    ScriptedPrompts prompts;
    Finder finder{workspace, nullptr};
};

TEST_F(FindCommandsTest, CallNotesAreLookedUpByNameOrElseByCompany)
{
    workspace.listed.current = addContact({.last = "Smith", .first = "Anna", .company = "Acme"})->ID();
    actions.run("mnuContactsFindCallNotes");
    workspace.listed.current = addContact({.last = "", .first = "", .company = "Acme"})->ID();
    actions.run("mnuContactsFindCallNotes");
    EXPECT_EQ(workspace.calls, QStringList({"findCallNotes Smith, Anna", "findCallNotes Acme"}));

    workspace.listed.current = 0;
    prompts.expect("Please select an item first.");
    actions.run("mnuContactsFindCallNotes");
}

TEST_F(FindCommandsTest, FindItemOpensTheDialogAndFindNextWaitsForAHit)
{
    actions.run("mnuViewFindNext");
    EXPECT_EQ(finder.dialog(), nullptr);
    actions.run("mnuViewFind");
    ASSERT_NE(finder.dialog(), nullptr);
    EXPECT_TRUE(finder.dialog()->isVisible());
    delete finder.dialog();
}

} // namespace
