#include "platform/base/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/tools/frmRunApplication.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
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

TEST(RunApplication, BrowseListsProgramsAndFolders)
{
    const QString folder = homePath("browse");
    QDir().mkpath(folder + "/tools");
    writeTextFile(folder + "/notes.txt", {});
    writeTextFile(folder + "/tidy", {});
    QFile::setPermissions(folder + "/tidy", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QStringList listed;
    {
        const ExpectedDialog browsing("dlgFile", [&](QWidget& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            const auto* all = files.findChild<QFileSystemModel*>();
            const QAbstractProxyModel* shown = files.proxyModel();
            ASSERT_TRUE(all && shown);
            // The folder is read in the background; it is listed whole once the model says it is loaded.
            QSignalSpy loaded(all, &QFileSystemModel::directoryLoaded);
            files.setDirectory(folder);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return std::ranges::any_of(loaded, [&](const QList<QVariant>& args) { return args[0] == folder; });
            }));
            const auto folderIndex = [&] { return shown->mapFromSource(all->index(folder)); };
            for (int row = 0; row < shown->rowCount(folderIndex()); ++row)
                listed << shown->index(row, 0, folderIndex()).data().toString();
            files.reject();
        });
        frmRunApplication window;
        window.show();
        click(window, "cmdBrowse");
    }
    listed.sort();
    EXPECT_THAT(listed, ElementsAre("tidy", "tools"));
}
