#include "zudu/printing/ItemPrintout.h"

#include "platform/base/Clock.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Values.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"

using testing::ElementsAre;

namespace {

class ItemPrintout : public testing::Test {
protected:
    ItemPrintout() { Clock::set(at("2024-03-15 15:05")); }
    ~ItemPrintout() override { resetGlobals(); }

    PrintedFile print(const FieldRows& fields)
    {
        PrintItemDetails(nullptr, "Notes", fields, PrintOutput::Printer);
        return printers.office();
    }

    TestPrinters printers;
};

} // namespace

TEST_F(ItemPrintout, HasATitleALineForEachFieldAndAFooter)
{
    gstrUserFullName = "Ann <B> Lee";
    setting::PrintIndentForFieldValue.set(1.5);
    const PrintedFile file = print({{"Title: ", "a <b> c <color=x>"}, {" ", " "}, {"", "first\r\nsecond"}});

    EXPECT_THAT(file.lines(), ElementsAre("Notes", "Title: a <b> c <color=x>", "first", "second",
                                          "Printed by Ann <B> Lee at 15:05 on 3/15/2024", "Page 1 of 1"));
    EXPECT_NEAR(file.placeOf("Title:").x(), 0.5, 0.01);
    EXPECT_NEAR(file.placeOf("second").x(), 2, 0.01);
    EXPECT_NEAR(file.placeOf("first").y() - file.placeOf("Title:").y(), 0.19, 0.01) << "no line for the blank field";
}

TEST_F(ItemPrintout, NumbersItsPages)
{
    const QList<QStringList> pages = print(FieldRows(100, {"Text: ", "x"})).pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[1].sliced(pages[1].size() - 2), ElementsAre("Printed at 15:05 on 3/15/2024", "Page 2 of 3"));
}

TEST_F(ItemPrintout, FollowsThePreferences)
{
    setting::PrintHeader.setText("True");
    setting::PrintFooter.set(false);
    setting::PrintUseIndentForFieldValue.set(false);
    const PrintedFile file = print({{"Title: ", "Lunch"}});
    EXPECT_THAT(file.lines(), ElementsAre("Title: Lunch"));
    EXPECT_LT(file.placeOf("Lunch").x(), 1);
}
