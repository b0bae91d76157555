#include "platform/base/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/tools/frmRunApplication.h"

#include <QComboBox>
#include <QTest>

using testing::ElementsAre;

TEST(RunApplication, RemembersEachThingThatStartedOnce)
{
    ScriptedPrompts prompts;
    const RecordingProgram editor("editor");
    const RecordingOpener opener;
    const QString document = homePath("my letter.txt");
    writeTextFile(document, {});
    frmRunApplication::RunHistory.clear();

    frmRunApplication window;
    window.show();
    auto& paths = child<QComboBox>(window, "cmbPaths");
    prompts.expect("Cannot run this executable!");
    for (const QString& target : QStringList{"", "editor", "editor --new", document, "editor"}) {
        paths.setEditText(target);
        QTest::keyClick(&paths, Qt::Key_Return);
    }

    EXPECT_THAT(editor.awaitCalls(2), ElementsAre("", ""));
    EXPECT_THAT(opener.calls(), ElementsAre(document));
    EXPECT_THAT(frmRunApplication::RunHistory, ElementsAre("editor", document));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(child<QComboBox>(frmRunApplication(), "cmbPaths").currentText(), "editor");
}

TEST(RunApplication, CancellingBrowseKeepsThePath)
{
    ScriptedPrompts prompts;
    frmRunApplication window;
    window.show();
    prompts.answerFile("/usr/bin/env");
    prompts.answerFile(std::nullopt);
    click(window, "cmdBrowse");
    click(window, "cmdBrowse");
    EXPECT_EQ(child<QComboBox>(window, "cmbPaths").currentText(), "/usr/bin/env");
}
