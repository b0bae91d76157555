#include "ZuduComponents/session/CFolder.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/editors/FolderView.h"
#include "zudu/editors/frmFolder.h"
#include "zudu/editors/frmFolderMove.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class FolderDialogsTest : public DatabaseTest {
protected:
    FolderDialogsTest() { gobjSession = session; }
    ~FolderDialogsTest() override
    {
        settle();
        gobjSession.reset();
    }

    ScriptedPrompts prompts;
};

TEST_F(FolderDialogsTest, TheFolderDialogRefusesWhatCannotBeStoredAndStaysOpen)
{
    const auto folder = session->CreateFolder();
    folder->SetItemsType(FT_TASKS);
    folder->SetParentID(folderID("Tasks"));
    frmFolder dialog(*folder, nullptr);
    dialog.show();
    EXPECT_TRUE(child<QComboBox>(dialog, "cmbItemsType").isEnabled());
    EXPECT_EQ(child<QComboBox>(dialog, "cmbItemsType").currentText(), "Tasks");

    const struct {
        const char* name;
        const char* type;
        const char* refusal;
    } cases[] = {
        {"   ", "Tasks", "[LoadObjectInControls] Folder name cannot be empty"},
        {"Projects", "Projects", "[LoadObjectInControls] Please select folder type first"},
        {"Projects", "", "[LoadObjectInControls] Please select folder type first"},
        {"All Tasks", "Tasks", "A folder with this name already exists"},
    };
    for (const auto& c : cases) {
        typeInto(dialog, "txtName", c.name);
        typeInto(dialog, "cmbItemsType", c.type);
        prompts.expect(c.refusal);
        click(dialog, "cmdOK");
        EXPECT_TRUE(dialog.isVisible()) << c.name << c.type;
    }
    EXPECT_EQ(rowCount("Folders WHERE FLD_Name='Projects'"), 0);
    // The close box asks nothing while the name is empty; it says why the dialog stays.
    typeInto(dialog, "txtName", "");
    prompts.expect("[LoadObjectInControls] Folder name cannot be empty");
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());

    // A typed text that names a listed type chooses it.
    typeInto(dialog, "txtName", " Spaced ");
    typeInto(dialog, "cmbItemsType", "Notes");
    click(dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(session->GetFolder(folder->ID())->Name(), " Spaced ");
    EXPECT_EQ(session->GetFolder(folder->ID())->ItemsType(), FT_Notes);
}

TEST_F(FolderDialogsTest, AnExistingFolderIsSavedOnlyWhenChangedAndAsked)
{
    const int id = addFolder("Work", FT_Notes);
    const auto folder = session->GetFolder(id);
    {
        frmFolder dialog(*folder, nullptr);
        dialog.show();
        EXPECT_FALSE(child<QComboBox>(dialog, "cmbItemsType").isEnabled());
        click(dialog, "cmdOK");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        frmFolder dialog(*folder, nullptr);
        dialog.show();
        typeInto(dialog, "txtName", "Private");
        prompts.expect("Do you want to save it?", QMessageBox::No);
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(session->GetFolder(id)->Name(), "Work");

    // Of a system folder only the description may change.
    const auto notes = session->GetFolder(folderID("Notes"));
    frmFolder dialog(*notes, nullptr);
    dialog.show();
    EXPECT_FALSE(child<QLineEdit>(dialog, "txtName").isEnabled());
    EXPECT_FALSE(child<QComboBox>(dialog, "cmbItemsType").isEnabled());
    auto& description = child<QPlainTextEdit>(dialog, "txtDescription");
    QTest::keyClick(&description, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&description, " and more");
    click(dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(session->GetFolder(folderID("Notes"))->Description(), "Notes and more");
}

TEST_F(FolderDialogsTest, ASaveOverAnotherUsersChangeAsksWhichToKeep)
{
    const int id = addFolder("Work", FT_Notes);
    const auto mine = session->GetFolder(id);
    const auto other = otherSession();
    const auto changeElsewhere = [&](const QString& name, const QString& description) {
        const auto theirs = other->GetFolder(id);
        theirs->SetName(name);
        theirs->SetDescription(description);
        ASSERT_TRUE(theirs->Save());
    };
    const auto stored = [&] {
        return rowsOf("SELECT FLD_Name, FLD_Description FROM Folders WHERE FLD_ID=" + QString::number(id));
    };

    changeElsewhere("Office", "theirs");
    {
        frmFolder dialog(*mine, nullptr);
        dialog.show();
        typeInto(dialog, "txtName", "Private");
        prompts.expect("The data was modified.", QMessageBox::Ok);
        click(dialog, "cmdOK");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(stored(), QStringList{"Office|theirs"});
    EXPECT_EQ(mine->Name(), "Office");
    EXPECT_FALSE(mine->IsModified());

    changeElsewhere("Office", "theirs again");
    frmFolder dialog(*mine, nullptr);
    dialog.show();
    typeInto(dialog, "txtName", "Private");
    prompts.expect("The data was modified.", QMessageBox::Cancel);
    click(dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(), QStringList{"Private|theirs"});
}

TEST_F(FolderDialogsTest, ThePickerGivesTheChosenFolderOnlyAtOK)
{
    const int deep = addFolder("Deep", FT_ALARMS, addFolder("Sub", FT_ALARMS, addFolder("Top", FT_ALARMS)));
    struct Case {
        const char* name;
        int select;
        const char* button;
        std::optional<int> result;
    };
    const Case cases[] = {
        {"cancel", folderID("Tasks"), "cmdCancel", std::nullopt},
        {"root", 0, "cmdOK", 0},
        {"a folder", folderID("All Events"), "cmdOK", folderID("All Events")},
        {"nothing selected", -1, "cmdOK", std::nullopt},
    };
    for (const Case& c : cases) {
        frmFolderMove picker(nullptr);
        auto& tree = child<FolderView>(picker, "tvFolders");
        EXPECT_EQ(tree.node(deep), nullptr) << c.name;
        if (c.select >= 0)
            tree.setCurrentItem(tree.node(c.select));
        const ExpectedDialog answer("frmFolderMove", [&](QWidget& box) { click(box, c.button); });
        EXPECT_EQ(picker.choose(), c.result) << c.name;
    }

    frmFolderMove picker(nullptr);
    auto& tree = child<FolderView>(picker, "tvFolders");
    tree.node(folderID("Top"))->setExpanded(true);
    tree.node(folderID("Top"))->setExpanded(false);
    tree.node(folderID("Top"))->setExpanded(true);
    ASSERT_NE(tree.node(deep), nullptr);
    EXPECT_EQ(tree.node(folderID("Sub"))->childCount(), 1);
}

} // namespace
