#include "ZuduComponents/session/CCategory.h"
#include "platform/base/Clock.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/editors/frmCategory.h"

#include <QLineEdit>

namespace {

class CategoryDialogTest : public DatabaseTest {
protected:
    CategoryDialogTest() { gobjSession = session; }
    ~CategoryDialogTest() override
    {
        settle();
        gobjSession.reset();
    }

    std::shared_ptr<CCategory> newCategory() const
    {
        auto category = std::make_shared<CCategory>();
        category->SetSession(session);
        return category;
    }

    ScriptedPrompts prompts;
};

TEST_F(CategoryDialogTest, ANameInUseIsRefusedInAnyCaseAndTheDialogKeepsTheEntry)
{
    addCategory("Business");
    const auto category = newCategory();
    frmCategory dialog(*category, nullptr);
    dialog.show();
    typeInto(dialog, "txtName", "BUSINESS");
    prompts.answerColor(QColor(255, 0, 0));
    click(dialog, "txtColor");
    prompts.expect("A category with this connect name already exists");
    click(dialog, "cmdOK");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(rowCount("Categories"), 1);

    typeInto(dialog, "txtName", "Private");
    click(dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(rowsOf("SELECT CAT_Name, CAT_Color, CAT_BackColor FROM Categories WHERE CAT_ID=" +
                     QString::number(category->ID())),
              QStringList{"Private|255|12632256"});
}

TEST_F(CategoryDialogTest, ACategoryKeepsItsOwnNameInAnotherCase)
{
    const auto category = session->GetCategory(addCategory("Business"));
    frmCategory dialog(*category, nullptr);
    dialog.show();
    typeInto(dialog, "txtName", "business");
    click(dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(session->GetCategory(category->ID())->Name(), "business");
}

TEST_F(CategoryDialogTest, AFailedSaveKeepsTheDialogOpenWithTheEntryUntilCancel)
{
    const auto category = newCategory();
    frmCategory dialog(*category, nullptr);
    dialog.show();
    typeInto(dialog, "txtName", "Travel");
    prompts.answerColor(QColor(0, 0, 255));
    click(dialog, "txtBackColor");
    session->SetUserRights(userRight::dataViewer);
    prompts.expect("You don't have rights to insert/edit data");
    click(dialog, "cmdOK");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(child<QLineEdit>(dialog, "txtName").text(), "Travel");

    // The colour the user picked is still there for the next try.
    session->SetAdministratorRights();
    click(dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(session->GetCategory(category->ID())->BackColor(), 0xFF0000);

    frmCategory again(*newCategory(), nullptr);
    again.show();
    click(again, "cmdCancel");
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(rowCount("Categories"), 1);
}

TEST_F(CategoryDialogTest, CancellingTheColourDialogKeepsTheColour)
{
    const auto category = session->GetCategory(addCategory("Business", 0x00FF00, 0x0000FF));
    frmCategory dialog(*category, nullptr);
    dialog.show();
    prompts.answerColor(std::nullopt);
    click(dialog, "txtColor");
    prompts.answerColor(std::nullopt);
    click(dialog, "txtBackColor");
    click(dialog, "cmdOK");
    const auto saved = session->GetCategory(category->ID());
    EXPECT_EQ(saved->Color(), 0x00FF00);
    EXPECT_EQ(saved->BackColor(), 0x0000FF);
}

TEST_F(CategoryDialogTest, TheCloseBoxAsksEvenWithoutChangesAndNoSavesNothing)
{
    const auto category = session->GetCategory(addCategory("Business"));
    const QStringList before = rowsOf("SELECT * FROM Categories");
    // Closing stamps the category, so that it counts as changed.
    Clock::set(category->DateLastUpdate().addSeconds(60));
    frmCategory dialog(*category, nullptr);
    dialog.show();
    prompts.expect("Do you want to save it?", QMessageBox::Cancel);
    dialog.close();
    ASSERT_TRUE(dialog.isVisible());
    prompts.expect("Do you want to save it?", QMessageBox::No);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rowsOf("SELECT * FROM Categories"), before);
}

} // namespace
