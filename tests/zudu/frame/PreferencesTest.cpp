#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ListLayouts.h"
#include "zudu/common/Settings.h"
#include "zudu/frame/preferences/frmOptions.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>

namespace {

class PreferencesTest : public DatabaseTest {
protected:
    PreferencesTest()
    {
        dialog.show();
        child<QTabWidget>(dialog, "tbsOptions").setCurrentWidget(&child(dialog, "fraLists"));
    }
    ~PreferencesTest() override { resetGlobals(); }

    /// Moves the chosen field at `row` of the shown item type back to the available ones.
    void dropChosen(int row)
    {
        auto& chosen = child<QListWidget>(dialog, "lstSelectedFields");
        chosen.setCurrentRow(row);
        click(dialog, "cmdRight2Left");
    }
    int chosenCount() const { return child<QListWidget>(dialog, "lstSelectedFields").count(); }

    ScriptedPrompts prompts;
    /// The dialog loads the categories of the program's session as it is built.
    const bool connected = (gobjSession = session, true);
    frmOptions dialog{nullptr};
};

TEST_F(PreferencesTest, CancelKeepsTheColumnsOfEveryListAlsoAfterASwitchOfType)
{
    choose(dialog, "cmbItemType", "Notes");
    dropChosen(0);
    choose(dialog, "cmbItemType", "Tasks");
    dropChosen(0);
    click(dialog, "cmdCancel");
    EXPECT_FALSE(setting::Fields4Lists[int(ListType::Notes)].exists());
    EXPECT_FALSE(setting::Fields4Lists[int(ListType::Tasks)].exists());
    EXPECT_EQ(listColumns(ListType::Notes).size(), 3);
}

TEST_F(PreferencesTest, ApplyKeepsWhatItTookAndCancelAfterwardsUndoesOnlyTheRest)
{
    choose(dialog, "cmbItemType", "Notes");
    dropChosen(0);
    click(dialog, "cmdApply");
    dropChosen(0);
    click(dialog, "cmdCancel");
    EXPECT_EQ(setting::Fields4Lists[int(ListType::Notes)](), ";NOT_Text;CAT_Name;");
}

TEST_F(PreferencesTest, AListWithoutColumnsIsStoredAsSuchAndShownWithItsDefaultColumns)
{
    choose(dialog, "cmbItemType", "Notes");
    while (chosenCount() > 0)
        dropChosen(0);
    click(dialog, "cmdOK");
    EXPECT_EQ(setting::Fields4Lists[int(ListType::Notes)](), ";");
    ASSERT_EQ(listColumns(ListType::Notes).size(), 3);
    EXPECT_STREQ(listColumns(ListType::Notes).first()->column, "NOT_Title");
}

TEST_F(PreferencesTest, TheTwelveHourBoxOpensAsTheProgramShowsTimes)
{
    EXPECT_TRUE(setting::Planner12Hour());
    EXPECT_TRUE(child<QCheckBox>(dialog, "chk12hour").isChecked());
    click(dialog, "cmdOK");
    EXPECT_TRUE(setting::Planner12Hour());
}

} // namespace
