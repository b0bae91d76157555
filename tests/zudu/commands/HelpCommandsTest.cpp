#include "zudu/commands/HelpCommands.h"

#include "tests/support/Desktop.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/commands/ToolCommands.h"
#include "zudu/frame/Maker.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QTabBar>

namespace {

class HelpAndTools : public testing::Test {
protected:
    HelpAndTools()
    {
        new HelpCommands(actions, workspace);
        new ToolCommands(actions, workspace);
    }

    ~HelpAndTools() override
    {
        QApplication::closeAllWindows();
        settle();
    }

    ScriptedPrompts prompts;
    FakeWorkspace workspace;
    QMainWindow window;
    Actions actions{window};
};

} // namespace

TEST_F(HelpAndTools, EachWindowOpensOnceAndStartsAfreshAfterClosing)
{
    for (const char* entry : {"mnuHelpFile0", "mnuHelpFile2", "mnuHelpTip", "mnuHelpTip", "mnuToolsExternal0",
                              "mnuToolsExternal0", "mnuToolsCalculator", "mnuToolsCalculator"})
        actions.run(entry);
    for (const char* name : {"frmHelp", "frmTip", "frmRunApplication", "frmCalculator"})
        EXPECT_EQ(openWindows(name).size(), 1) << name;
    EXPECT_EQ(child<QTabBar>(openWindow("frmHelp"), "tabHelp").currentIndex(), 2);

    click(openWindow("frmCalculator"), "cmdDigits7");
    openWindow("frmCalculator").close();
    actions.run("mnuToolsCalculator");
    EXPECT_EQ(child<QLineEdit>(openWindow("frmCalculator"), "txtDisplay").text(), "0");

    const ExpectedDialog about("frmAbout", [](QWidget& box) { click(box, "cmdOK"); });
    actions.run("mnuHelpAbout");
}

TEST_F(HelpAndTools, BrowserAndMailEntriesGoToTheDesktop)
{
    const RecordingOpener opener;
    for (const char* entry : {"mnuHelpWebPage", "mnuHelpEmail", "mnuToolsExternal1", "mnuToolsExternal2"})
        actions.run(entry);
    EXPECT_THAT(opener.calls(), testing::ElementsAre(maker::webAddress(), "mailto:" + maker::mailAddress(),
                                                     HasText("blank.html"), "mailto:"));
}

TEST_F(HelpAndTools, UpdateSaysWhenThereIsNoUpdateProgram)
{
    prompts.expect("attempt to download", QMessageBox::Cancel);
    actions.run("mnuHelpFile3");

    prompts.expect("attempt to download");
    prompts.expect("[mnuHelpUpdateApp_Click] Error: 53 - There is no update program");
    actions.run("mnuHelpFile3");
}
