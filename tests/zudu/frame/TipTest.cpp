#include "platform/base/Files.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/common/Settings.h"
#include "zudu/frame/frmTip.h"

#include <QFile>
#include <QLabel>

namespace {

QString tipsFile(const QString& content)
{
    writeTextFile(homePath("tips.txt"), content);
    return homePath("tips.txt");
}

const QString oneTip = "x<TIPTITLE>y\r Two \r\nlines\n</TIPTITLE>\nskipped\n A & <b> \n\nC\n</TIPTEXT>\n";

} // namespace

TEST(TipFile, WithoutACountGivesTheFirstTip)
{
    clsTipFile file;
    file.SetFileName(tipsFile(oneTip + "<TIPTITLE>\nunfinished"));
    EXPECT_EQ(file.GetTip().Title, "Twolines");
    EXPECT_EQ(file.GetTip().Text, "A & <b>\r\n\r\nC\r\n");
}

TEST(TipFile, TheShippedCountIsTrue)
{
    const QString tips = readTextFile(frmTip::tipsPath());
    EXPECT_TRUE(tips.startsWith(QString("<TIPSNO>%1<").arg(tips.count("<TIPTITLE>"))));
}

TEST(TipWindow, NextShowsAnotherTipAndClosingStoresTheChoice)
{
    frmTip window(tipsFile("<TIPSNO> 2 </TIPSNO>\n" + oneTip + QString(oneTip).replace("Two", "More")));
    window.show();
    for (int i = 0; i < 10; ++i) {
        const QString before = child<QLabel>(window, "lblTitle").text();
        click(window, "cmdNext");
        EXPECT_NE(child<QLabel>(window, "lblTitle").text(), before);
    }
    click(window, "chkStartTips");
    window.close();
    EXPECT_FALSE(setting::StartupTips());
}

TEST(TipWindow, ReportsFilesThatCannotBeRead)
{
    EXPECT_THAT(errorOf([] { frmTip{tipsFile("<TIPSNO>many</TIPSNO>")}; }).description(),
                HasText("Error opening tips file.Cannot open file /"));
    EXPECT_EQ(errorOf([] { frmTip{tipsFile("<TIPTITLE>\nunfinished")}; }).description(), "Error reading tip.");

    ScriptedPrompts prompts;
    frmTip window(tipsFile(oneTip));
    window.show();
    click(window, "cmdNext");
    QFile::remove(homePath("tips.txt"));
    prompts.expect("Error reading tip.");
    click(window, "cmdNext");
    EXPECT_FALSE(window.isVisible());
}
