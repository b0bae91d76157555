#include "ZuduComponents/records/CContact.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Windows.h"
#include "zudu/common/Settings.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/envelope/frmEnvelope.h"

#include <QDoubleSpinBox>

#include <gmock/gmock.h>

namespace {

class EnvelopeTest : public testing::Test {
protected:
    EnvelopeTest()
    {
        contact.SetFirstName("Zoe");
        contact.SetLastName("Young");
        contact.SetAddress("1 Main St");
        contact.SetCity("Bern");
        contact.SetPostalCode("3000");
        setting::Return[1].set("Ann Lee");
        setting::Return[2].set("2 Side Rd");
    }

    /// The size that the font dialog of this line starts with; the dialog then gets this button.
    static double fontDialogSize(frmEnvelope& dialog, const QString& line, const QString& button = "cmdCancel")
    {
        double size = 0;
        const ExpectedDialog fonts("CMDialog1", [&](QWidget& window) {
            size = child<QDoubleSpinBox>(window, "txtSize").value();
            child<QDoubleSpinBox>(window, "txtSize").setValue(12);
            click(window, button);
        });
        click(dialog, line);
        return size;
    }

    /// Prints the envelope; the message about the feeder comes first.
    void print(frmEnvelope& dialog, const QString& failure = {})
    {
        prompts.expect("Please insert an envelope in your manual feed tray");
        if (!failure.isEmpty())
            prompts.expect(failure);
        click(dialog, "Command5");
    }

    ScriptedPrompts prompts;
    TestPrinters printers;
    CContact contact;
};

} // namespace

TEST_F(EnvelopeTest, ReadsStoredSizesWithAPointAndIgnoresWhatIsNoNumber)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    setting::RFontS[1].setText("8.25");
    setting::RFontS[2].setText("large");
    setting::AFontC[2].setText("red");
    frmEnvelope dialog(contact);
    QLocale::setDefault(before);

    EXPECT_DOUBLE_EQ(fontDialogSize(dialog, "Toolbar1"), 8.25);
    EXPECT_DOUBLE_EQ(fontDialogSize(dialog, "Toolbar2"), setting::InterfaceFont().Size) << "the default size";
}

TEST_F(EnvelopeTest, CancelInTheFontDialogChangesAndStoresNothing)
{
    frmEnvelope dialog(contact);
    fontDialogSize(dialog, "Toolbar5", "cmdCancel");
    EXPECT_FALSE(setting::AFontS[2].text()) << "nothing stored";
    EXPECT_DOUBLE_EQ(fontDialogSize(dialog, "Toolbar5", "cmdOK"), setting::InterfaceFont().Size)
        << "the line keeps its font";
    EXPECT_EQ(setting::AFontS[2](), 12);
}

TEST_F(EnvelopeTest, PrintsBothAddressesInLandscapeAndLeavesThePrinterAsItWas)
{
    clsPrintDocument document;
    document.SetScaleMode(ScaleUnit::Inches);
    for (int line = 0; line < 60; ++line)
        document.AddText("line", {"Arial", 10});
    const int pages = document.Pages();

    frmEnvelope dialog(contact);
    dialog.show();
    EXPECT_FALSE(child(dialog, "Command1").isVisible()) << "no bar code";
    print(dialog);
    EXPECT_FALSE(dialog.isVisible());
    const PrintedFile envelope = printers.office();
    EXPECT_GT(envelope.sheetSize().width(), envelope.sheetSize().height());
    const QString text = envelope.lines().join('|');
    for (const char* expected : {"Ann Lee", "2 Side Rd", "Zoe Young", "1 Main St", "Bern, 3000"})
        EXPECT_TRUE(text.contains(expected)) << expected << " in " << text.toStdString();
    EXPECT_EQ(setting::EnvelopeAlignament(), "CENTER");

    EXPECT_EQ(Printers::settings().orientation, QPageLayout::Portrait);
    clsPrintDocument after;
    after.SetScaleMode(ScaleUnit::Inches);
    for (int line = 0; line < 60; ++line)
        after.AddText("line", {"Arial", 10});
    EXPECT_EQ(after.Pages(), pages) << "laid out as before the envelope";
}

TEST_F(EnvelopeTest, APrinterFailureIsShownAndTheDialogStays)
{
    printers.makeCurrent(TestPrinters::Broken);
    frmEnvelope dialog(contact);
    dialog.show();
    print(dialog, "broken.pdf");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Printers::settings().orientation, QPageLayout::Portrait);
}
