#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/printing/PageView.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/frmPreview.h"
#include "zudu/printing/frmPrint.h"
#include "zudu/printing/frmPrinterSetup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

using testing::ElementsAre;

namespace {

class PrintWindows : public testing::Test {
protected:
    PrintWindows()
    {
        for (const QString text : {"one", "two", "three"})
            document.AddText(text, {"Arial", 10}).SetNewPage(text == "one" ? 0 : clsTextItem::BreakBefore);
    }

    ScriptedPrompts prompts;
    TestPrinters printers;
    clsPrintDocument document;
};

QString statusOf(const QWidget& preview)
{
    return child<QLabel>(preview, "lblStatus").text();
}

void choosePrinter(const QWidget& dialog, int number)
{
    child<QComboBox>(dialog, "cboPrinter").setCurrentIndex(number);
}

PageView& viewOf(const QWidget& preview)
{
    return dynamic_cast<PageView&>(child(preview, "picScroll"));
}

} // namespace

TEST_F(PrintWindows, SetupGivesTheChosenPrinterItsSettings)
{
    const auto setUp = [](const QString& button) {
        const ExpectedDialog dialog("frmPrinterSetup", [&](QWidget& window) {
            choosePrinter(window, TestPrinters::Small);
            click(window, "optLandscape");
            child<QSpinBox>(window, "txtCopies").setValue(2);
            click(window, button);
        });
        return ShowPrinterDialog(nullptr);
    };
    EXPECT_FALSE(setUp("cmdCancel"));
    EXPECT_EQ(Printers::current().name, "Office");
    EXPECT_EQ(Printers::settings().copies, 1);

    EXPECT_TRUE(setUp("cmdOK"));
    document.PrintDoc(1, 1);
    EXPECT_THAT(printers.small().lines(), ElementsAre("one", "one"));
    EXPECT_EQ(printers.small().sheetSize(), QSize(595, 420));
}

TEST_F(PrintWindows, SetupTellsLongNamesApart)
{
    const QString stem(40, 'x');
    Printers::replace({{stem + "1", "A", Printer::Kind::File}, {stem + "2", "A", Printer::Kind::File}});
    frmPrinterSetup dialog;
    choosePrinter(dialog, 1);
    click(dialog, "cmdOK");
    EXPECT_EQ(Printers::current().name, stem + "2");
}

TEST_F(PrintWindows, SetupWithoutAPrinterHasThePdfFileChosen)
{
    Printers::replace({});
    frmPrinterSetup dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(child<QComboBox>(dialog, "cboPrinter").currentText(), Printers::destinations().value(0).name);
    ASSERT_TRUE(child(dialog, "cmdOK").isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Printers::hasCurrent());
}

TEST_F(PrintWindows, OptionsCheckThePageRange)
{
    const struct {
        const char* start;
        const char* end;
        std::optional<std::pair<int, int>> range;
    } cases[] = {
        {"2", "2", {{2, 2}}}, {"2.5x", "99999999999", {{2, 12}}}, {"0", "3"}, {"-1", "3"}, {"1", ""}, {"5", "3"},
        {"13", "14"}};
    for (const auto& [start, end, range] : cases) {
        frmPrint dialog(3, 4, 12);
        click(dialog, "optPrint2");
        typeInto(dialog, "txtStart", start);
        typeInto(dialog, "txtEnd", end);
        if (!range)
            prompts.expect("Please enter a valid page range.");
        click(dialog, "cmdPrint");
        const std::optional chosen = std::pair(dialog.PageStart(), dialog.PageEnd());
        EXPECT_EQ(dialog.result() == QDialog::Accepted ? chosen : std::nullopt, range) << start << " to " << end;
    }
}

TEST_F(PrintWindows, OptionsOfferWhatApplies)
{
    printers.makeCurrent(TestPrinters::Broken);
    frmPrint dialog(clsPrintDocument::ChoosePrinter, 4, 12);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(child<QComboBox>(dialog, "cboPrinter").currentText(), "Broken on LPT2");
    EXPECT_FALSE(child(dialog, "fraCopies").isVisible());

    click(dialog, "optPrint1");
    auto& end = child<QLineEdit>(dialog, "txtEnd");
    EXPECT_TRUE(end.isReadOnly());
    end.setFocus();
    EXPECT_TRUE(child<QAbstractButton>(dialog, "optPrint2").isChecked());
    EXPECT_FALSE(end.isReadOnly());

    const frmPrint onePage(3, 1, 1);
    for (const char* name : {"optPrint1", "optPrint2", "txtStart", "txtEnd"})
        EXPECT_FALSE(child(onePage, name).isEnabled()) << name;
}

TEST_F(PrintWindows, PreviewTurnsPagesAndPrintsOnTheChosenPrinter)
{
    printers.makeCurrent(TestPrinters::Small);
    frmPreview preview(document);
    preview.show();
    EXPECT_FALSE(child(preview, "cmdPrevious").isEnabled());
    const QImage firstPage = viewOf(preview).grab().toImage();
    click(preview, "cmdNext");
    click(preview, "cmdNext");
    EXPECT_FALSE(child(preview, "cmdNext").isEnabled());
    EXPECT_NE(viewOf(preview).grab().toImage(), firstPage);
    {
        const ExpectedDialog options("frmPrint", [](QWidget& dialog) {
            choosePrinter(dialog, TestPrinters::Office);
            click(dialog, "cmdPrint");
        });
        click(preview, "cmdPrint");
    }
    EXPECT_THAT(printers.office().lines(), ElementsAre("three"));
    EXPECT_EQ(statusOf(preview), "Page: 3 / 3");

    QFile::remove(printers.office().path());
    const ExpectedDialog closed("frmPrint", &QWidget::close);
    click(preview, "cmdPrint");
    EXPECT_FALSE(printers.office().exists()) << "the close box is Cancel";
}

TEST_F(PrintWindows, PreviewShowsAPrinterFailureAndStaysOpen)
{
    printers.makeCurrent(TestPrinters::Broken);
    frmPreview preview(document);
    preview.show();
    const ExpectedDialog options("frmPrint", [](QWidget& dialog) { click(dialog, "cmdPrint"); });
    prompts.expect("broken.pdf");
    click(preview, "cmdPrint");
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(statusOf(preview), "Page: 1 / 3");
}

TEST_F(PrintWindows, PreviewZooms)
{
    frmPreview preview(document);
    preview.show();
    const PageView& view = viewOf(preview);
    auto& zoom = child<QComboBox>(preview, "cboZoom");
    const auto enter = [&](const QString& text) {
        typeInto(preview, "cboZoom", text);
        QTest::keyClick(&zoom, Qt::Key_Return);
        settle();
        return zoom.currentText();
    };
    EXPECT_EQ(view.sheetRect().size(), QSize(816, 1056));
    EXPECT_EQ(enter("abc"), "100 %");
    EXPECT_EQ(enter("200"), "200 %");
    for (const char* refused : {"200.5", "0", "-5"})
        EXPECT_EQ(enter(refused), "200 %");
    EXPECT_EQ(view.sheetRect().width(), 1632);
    EXPECT_TRUE(view.horizontalScrollBar()->isVisible());

    enter("50");
    QTest::keyClick(&zoom, Qt::Key_Down);
    QTest::keyClick(&zoom, Qt::Key_Down);
    settle();
    EXPECT_EQ(zoom.currentText(), "Full Width");
    EXPECT_EQ(view.sheetRect().width(), view.viewport()->width() - 32);
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    QTest::keyClick(&zoom, Qt::Key_Up);
    settle();
    EXPECT_EQ(view.sheetRect().height(), view.viewport()->height() - 32);
    EXPECT_TRUE(preview.isVisible()) << "Enter presses no button";
}

TEST_F(PrintWindows, PreviewReopensAsItWasClosed)
{
    // In a corner, so that a preview centred on it is not centred on the screen.
    QWidget owner;
    owner.setGeometry(0, 0, 200, 100);
    owner.show();
    {
        const ExpectedDialog first("frmPreview", [](QWidget& window) {
            const QPoint offCentre = window.geometry().center() - window.screen()->availableGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 2) << "a new document's preview is centred on the screen";
            window.resize(700, 400);
        });
        document.Preview(&owner);
    }
    const ExpectedDialog second("frmPreview", [](QWidget& window) { EXPECT_EQ(window.size(), QSize(700, 400)); });
    document.Preview();
}
