#include "platform/desktop/PrintJob.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Values.h"
#include "zudu/common/Globals.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/engine/Typeface.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>

#include <sys/stat.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const TextStyle arial{"Arial", 10};

QString numberedLines(int count)
{
    QString text;
    for (int line = 1; line <= count; ++line)
        text += QString("line%1\r\n").arg(line);
    return text;
}

class PrintDocument : public testing::Test {
protected:
    /// With the margins of a new document, the body is 12240 twips: 30 such lines.
    clsTextItem& addLines(int count)
    {
        clsTextItem& item = document.AddText(numberedLines(count), arial);
        item.SetLineSpacing(408 - Typeface::of(arial).height());
        return item;
    }

    void addPages(const QStringList& texts)
    {
        for (const QString& text : texts)
            document.AddText(text, arial).SetNewPage(text == texts.first() ? 0 : clsTextItem::BreakBefore);
    }

    void setFooter(PageType type, const QString& text)
    {
        document.Footer(type).SetText(text);
        document.SetFooter(type, true);
    }

    QList<QStringList> printed()
    {
        document.PrintDoc(1, document.Pages());
        return printers.office().pages();
    }

    ScriptedPrompts prompts;
    TestPrinters printers;
    clsPrintDocument document;
};

} // namespace

TEST_F(PrintDocument, KeepsLengthsWhenTheUnitChanges)
{
    document.SetScaleMode(ScaleUnit::Inches);
    document.SetMarginLeft(0.5);
    const clsTextItem& item = document.AddText("a", arial, TextAlignment::Left, 2);
    document.SetScaleMode(ScaleUnit::Centimetres);
    EXPECT_DOUBLE_EQ(document.MarginLeft(), 720.0 / 567);
    EXPECT_DOUBLE_EQ(item.IndentLeft(), 2880.0 / 567);

    EXPECT_DOUBLE_EQ(ToTwips(ScaleUnit::Millimetres, 25.4, Qt::Vertical), 1440.18);
    EXPECT_DOUBLE_EQ(ToTwips(ScaleUnit::Percent, 50, Qt::Horizontal), 4 * 1440);
    EXPECT_DOUBLE_EQ(ToTwips(ScaleUnit::Percent, 50, Qt::Vertical), 5.25 * 1440);
    EXPECT_EQ(FromTwips(ScaleUnit(3), 100, Qt::Vertical), 0);
}

TEST_F(PrintDocument, FindsItemsByPositionAndKey)
{
    for (const QString key : {"a", "", "B", ""})
        document.AddText("text " + key, arial, TextAlignment::Left, 0, 0, key);
    EXPECT_THROW(document.AddText("again", arial, TextAlignment::Left, 0, 0, "A"), Error);
    EXPECT_EQ(document.ItemCount(), 4);
    EXPECT_FALSE(document.RemoveItem("c"));
    EXPECT_FALSE(document.RemoveItem(5));
    EXPECT_TRUE(document.RemoveItem(1));
    EXPECT_FALSE(document.RemoveItem("a"));
    EXPECT_EQ(&document.TextItem().Item("b"), &document.TextItem().Item(2));
    EXPECT_THROW(document.SetFooter(PageType(5), true), Error);
}

TEST_F(PrintDocument, FillsEachPageExactly)
{
    const clsTextItem& first = addLines(35);
    const clsTextItem& second = addLines(25);
    const clsTextItem& third = addLines(1);
    EXPECT_EQ(document.Pages(), 3);
    EXPECT_THAT((std::array{first.StartPage(), first.EndPage(), second.EndPage(), third.StartPage()}),
                ElementsAre(1, 2, 2, 3));
    EXPECT_NEAR(second.PositionStart(), 5 * 408, 0.01);
    EXPECT_EQ(third.PositionStart(), 0);

    const QList<QStringList> pages = printed();
    ASSERT_EQ(pages.size(), 3) << "a sheet for each page, without a footer too";
    EXPECT_EQ(pages[0].last(), "line30");
    EXPECT_EQ(pages[1].first(), "line31");
}

TEST_F(PrintDocument, LaysOutAgainAfterAChange)
{
    EXPECT_EQ(document.Pages(), 1);
    clsTextItem& item = addLines(30);
    EXPECT_EQ(document.Pages(), 1);
    item.SetTop(10);
    EXPECT_EQ(document.Pages(), 2);
    document.SetMarginTop(0);
    EXPECT_EQ(document.Pages(), 1);
    document.SetOrientation(QPageLayout::Landscape);
    EXPECT_EQ(document.Pages(), 2);
    document.ResetItems();
    EXPECT_THAT(printed(), ElementsAre(IsEmpty()));
}

TEST_F(PrintDocument, HonoursPageBreaksAndAbsoluteItems)
{
    document.AddText("one", arial).SetNewPage(clsTextItem::BreakBefore | clsTextItem::BreakAfter);
    document.AddText("two", arial);
    const auto addAbsolute = [&](const QString& text, int page, double top) -> clsTextItem& {
        clsTextItem& item = document.AddText(text, arial);
        item.SetAbsolute(true);
        item.SetAbsPage(page);
        item.SetTop(top);
        return item;
    };
    addAbsolute("stamp", clsTextItem::everyPage, 1440);
    addAbsolute("kept\ncut", 4, 2880).SetMaxHeight(300);

    EXPECT_THAT(printed(), ElementsAre(ElementsAre("stamp"), ElementsAre("one", "stamp"), ElementsAre("two", "stamp"),
                                       ElementsAre("stamp", "kept")));
    EXPECT_NEAR(printers.office().placeOf("kept").y(), 3, 0.05);
}

TEST_F(PrintDocument, ChoosesTheHeaderAndFooterOfEachPage)
{
    addPages({"a #pagenumber#", "b", "c", "d"});
    document.Header(PageType::Even).SetText("head #pagenumber#");
    document.HeaderCopy(PageType::Even, PageType::First);
    document.SetHeader(PageType::First, true);
    setFooter(PageType::Every, "every");
    setFooter(PageType::Odd, "odd #pagenumber#/#pagetotal#");
    setFooter(PageType::First, "first");
    setFooter(PageType::Last, "last");
    EXPECT_THAT(printed(), ElementsAre(ElementsAre("head 1", "a #pagenumber#", "first"), ElementsAre("b", "every"),
                                       ElementsAre("c", "odd 3/4"), ElementsAre("d", "last")));
}

TEST_F(PrintDocument, AFullLastPageKeepsTheOrdinaryFooter)
{
    addLines(29);
    setFooter(PageType::Every, "usual");
    setFooter(PageType::Last, "\n\n\ntall");
    EXPECT_THAT(printed(), ElementsAre(Contains("usual")));
}

TEST_F(PrintDocument, ALineTallerThanTheBodyStandsAlone)
{
    document.SetMarginBottom(12000);
    document.AddText("before\n<SIZE=100>T</SIZE>\nafter", arial);
    EXPECT_THAT(printed(), ElementsAre(ElementsAre("before"), ElementsAre("T"), ElementsAre("after")));
}

TEST_F(PrintDocument, LosesNoTextToBadInput)
{
    document.SetMarginLeft(20000);
    document.SetMarginTop(20000);
    document.AddText("<COLOR=red>a<SIZE=x>b<SIZE=99999999>c</SIZE><LINDENT=1e9999><RINDENT=99999>d<B", arial,
                     TextAlignment::Justify, 9000, 9000);
    document.AddText(QString(500, 'w') + " Привет Ελλάδα", {});
    QString text;
    for (const QStringList& page : printed())
        text += page.join("").remove(' ');
    std::ranges::sort(text);
    QString expected = "abcd<B" + QString(500, 'w') + "ПриветΕλλάδα";
    std::ranges::sort(expected);
    EXPECT_EQ(text, expected);
}

TEST_F(PrintDocument, JustifiesWrappedLines)
{
    // Twenty letters of a tenth of an inch fit a line.
    document.SetMarginLeft(0);
    document.SetMarginRight(5.99 * twipsPerInch);
    document.AddText("aaaaaa bbbbbb d " + QString(20, 'f') + " gg hh", {"Courier New", 12}, TextAlignment::Justify);
    document.AddText("i j " + QString(19, 'k'), {"Courier New", 12}, TextAlignment::Justify);
    printed();
    EXPECT_NEAR(printers.office().placeOf("d").x(), 1.9, 0.02);
    EXPECT_NEAR(printers.office().placeOf("j").x(), 1.9, 0.02) << "too much slack for the spaces alone";
    EXPECT_NEAR(printers.office().placeOf("hh").x(), 0.3, 0.02) << "the last line stays as it is";
}

TEST_F(PrintDocument, JustifiesALineOfOneCharacterToTheLeft)
{
    // Room for one letter of a tenth of an inch.
    document.SetMarginLeft(0);
    document.SetMarginRight(7.84 * twipsPerInch);
    document.AddText("a b c dd", {"Courier New", 12}, TextAlignment::Justify);
    document.AddText("after", {"Courier New", 12});
    const QList<QStringList> pages = printed();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(pages[0].mid(0, 3), ElementsAre("a", "b", "c")) << "a line each";
    EXPECT_EQ(pages[0].join(""), "abcddafter");
    EXPECT_NEAR(printers.office().placeOf("c").x(), 0, 0.02);
}

TEST_F(PrintDocument, PrintsRangesAndCopies)
{
    addPages({"1", "2", "3"});
    const auto sheets = [&](int start, int end, int copies, bool collate) {
        document.PrintDoc(start, end, copies, collate);
        return printers.office().lines().join("");
    };
    EXPECT_EQ(sheets(1, 3, 2, true), "123123");
    EXPECT_EQ(sheets(1, 3, 2, false), "112233");
    EXPECT_EQ(sheets(2, 2, 0, false), "2");
    EXPECT_EQ(sheets(2, 99, 1, true), "23");
    Printers::setSettings({.copies = 2});
    EXPECT_EQ(sheets(1, 2, 1, true), "1212") << "the printer's own copies";
}

TEST_F(PrintDocument, PaginatesAgainForAnotherPrinter)
{
    addLines(60);
    document.PrintDoc(1, 2, 1, true, TestPrinters::Small);
    EXPECT_EQ(printers.small().pages().size(), 3);
    EXPECT_EQ(printers.small().lines().size(), 60);

    document.PrintDoc(1, 1);
    EXPECT_FALSE(printers.office().exists()) << "without a number the current printer stays";
    document.PrintDoc(1, 1, 1, true, 0);
    EXPECT_TRUE(printers.office().exists());
}

TEST_F(PrintDocument, APrinterFailureReachesTheCaller)
{
    EXPECT_THROW(document.PrintDoc(1, 1, 1, true, 9), Error);
    EXPECT_THROW(document.PrintDoc(1, 1, 1, true, TestPrinters::Broken), Error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Printers::replace({{"No such queue", "CUPS"}});
    EXPECT_THAT(errorOf([&] { document.PrintDoc(1, 1); }).description(), HasText("No such queue"));
}

TEST_F(PrintDocument, WithoutAPrinterAsksForAPdfFile)
{
    Printers::replace({});
    addPages({"hello"});
    prompts.answerFile(std::nullopt);
    document.PrintDoc(1, 1);
    prompts.answerFile(homePath("out.pdf"));
    document.PrintDoc(1, 1);
    EXPECT_THAT(PrintedFile(homePath("out.pdf")).lines(), ElementsAre("hello"));
}

TEST_F(PrintDocument, APdfFileIsForTheReadersOfTheOpenDatabase)
{
    const mode_t umaskBefore = umask(022);
    gobjSession = newSession();
    const auto restore = qScopeGuard([&] {
        gobjSession.reset();
        umask(umaskBefore);
    });
    ASSERT_EQ(chmod(QFile::encodeName(gobjSession->database().path()).constData(), 0600), 0);
    Printers::replace({});
    addPages({"hello"});
    prompts.answerFile(homePath("out.pdf"));
    document.PrintDoc(1, 1);
    EXPECT_EQ(QFileInfo(homePath("out.pdf")).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(PrintDocument, ShadesFromLeftOfTheTextToTheRightMargin)
{
    clsTextItem& item = document.AddText(" ", arial);
    item.SetBorderShading(255);
    const auto colorAt = [&](int x) {
        QImage image(sheetSize(Printers::pageLayout()).toSize() / 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(0.1, 0.1);
        document.DrawPreviewPage(painter, 1);
        return image.pixelColor(x / 10, 190);
    };
    EXPECT_EQ(colorAt(1750), Qt::white) << "only with a border";
    item.SetShowBorder(true);
    EXPECT_THAT((std::array{colorAt(1690), colorAt(1750), colorAt(10420), colorAt(10460)}),
                ElementsAre(Qt::white, Qt::red, Qt::red, Qt::white));
}
