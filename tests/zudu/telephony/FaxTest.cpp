#include "ZuduComponents/records/CNote.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/telephony/frmFaxer.h"
#include "zudu/telephony/frmSelectNote.h"

#include <QListWidget>
#include <QTreeWidget>

using testing::ElementsAre;

namespace {

class FaxTest : public DatabaseTest {
protected:
    FaxTest() { gobjSession = session; }

    ~FaxTest() override
    {
        QApplication::closeAllWindows();
        settle();
        gobjSession.reset();
        resetGlobals();
    }

    static void choosePrinter(QWidget& window, const QString& name)
    {
        auto& list = child<QListWidget>(window, "List1");
        const auto found = list.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list.setCurrentItem(found.first());
    }

    ScriptedPrompts prompts;
    TestPrinters printers;
};

TEST_F(FaxTest, TheTextGoesToTheChosenDeviceAndThePreviousPrinterStaysCurrent)
{
    CNote note;
    note.SetTitle("Offer <B>");
    note.SetText("Line one\r\nLine two");
    EXPECT_EQ(faxText(note), "Offer <B>\r\n\r\nLine one\r\nLine two");

    frmFaxer window(faxText(note), nullptr);
    window.show();
    auto& list = child<QListWidget>(window, "List1");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(1)->text(), "Small");
    EXPECT_FALSE(list.currentItem());

    choosePrinter(window, "Small");
    click(window, "Command1");
    EXPECT_THAT(printers.small().lines(), ElementsAre("Offer <B>", "Line one", "Line two"));
    EXPECT_EQ(Printers::current().name, "Office");
    EXPECT_FALSE(printers.office().exists());
    EXPECT_TRUE(window.isVisible());

    // Without a chosen line the current printer takes it.
    list.clearSelection();
    click(window, "Command1");
    EXPECT_THAT(printers.office().lines(), ElementsAre("Offer <B>", "Line one", "Line two"));
}

TEST_F(FaxTest, AFailedSendIsShownAndPutsThePreviousPrinterBack)
{
    printers.makeCurrent(TestPrinters::Small);
    frmFaxer window("Text", nullptr);
    window.show();
    choosePrinter(window, "Broken");
    prompts.expect("broken.pdf");
    click(window, "Command1");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Printers::current().name, "Small");
}

TEST_F(FaxTest, WithoutAnyPrinterSendingSaysSo)
{
    Printers::replace({});
    frmFaxer window("Text", nullptr);
    window.show();
    EXPECT_EQ(child<QListWidget>(window, "List1").count(), 0);
    prompts.expect("No printer is installed, so the fax cannot be sent.");
    click(window, "Command1");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FaxTest, ThePickerListsEveryNoteAndGivesTheChosenOne)
{
    const int other = addFolder("Other", FT_Notes);
    const int first = addNote("Same");
    const int second = addNote("Same");
    const auto elsewhere = session->CreateNote();
    elsewhere->SetTitle("");
    elsewhere->SetFolderID(other);
    ASSERT_TRUE(elsewhere->Save());

    const auto pick = [](const std::function<void(QWidget&)>& drive) {
        const ExpectedDialog picker("frmSelectNote", drive);
        return frmSelectNote(nullptr).choose();
    };
    EXPECT_EQ(pick([&](QWidget& dialog) {
                  auto& list = child<QTreeWidget>(dialog, "lvNotes");
                  EXPECT_EQ(list.topLevelItemCount(), 3);
                  EXPECT_EQ(list.topLevelItem(0)->text(0), "");
                  click(dialog, "cmdOK");
              }),
              std::nullopt);
    EXPECT_EQ(pick([](QWidget& dialog) {
                  auto& list = child<QTreeWidget>(dialog, "lvNotes");
                  list.setCurrentItem(list.topLevelItem(2));
                  click(dialog, "cmdCancel");
              }),
              std::nullopt);
    const auto chosen = pick([](QWidget& dialog) {
        auto& list = child<QTreeWidget>(dialog, "lvNotes");
        list.setCurrentItem(list.topLevelItem(2));
        click(dialog, "cmdOK");
    });
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(*chosen == first || *chosen == second);
}

} // namespace
