#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CNote.h"
#include "platform/base/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "tests/zudu/editors/OpenEditors.h"
#include "zudu/calendar/HtmlExport.h"
#include "zudu/commands/ContactCommands.h"
#include "zudu/commands/DatabaseCommands.h"
#include "zudu/commands/ItemCommands.h"
#include "zudu/commands/LetterCommands.h"
#include "zudu/commands/PrintCommands.h"
#include "zudu/frame/frmUsers.h"

#include <QDir>

#include <unistd.h>

namespace {

/// Every command that writes a file that the user names, given the open database under another name.
class ProtectedTargetsTest : public CommandsTest {
protected:
    ProtectedTargetsTest()
    {
        gstrDatabasePath = database().path();
        new ItemCommands(actions, workspace);
        new ContactCommands(actions, workspace);
        new LetterCommands(actions, workspace);
        new DatabaseCommands(actions, workspace);
        new PrintCommands(actions, workspace, {[] { return DateInterval(); }, [] { return Date(); }});
    }

    ~ProtectedTargetsTest() override
    {
        closeEditors();
        QApplication::closeAllWindows();
        settle();
        resetGlobals();
    }

    void show(FolderType type, int id)
    {
        workspace.folderID = type == FT_CONTACTS ? folderID("Contacts") : folderID("Notes");
        workspace.shown = {ShownContent::Page::List, type};
        workspace.listed = {{id}, {id}, id};
    }

    /// Without the log of the recording opener.
    static QStringList files()
    {
        QStringList names = QDir(homePath()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(".xdg-open.log");
        return names;
    }

    ScriptedPrompts prompts;
    TestPrinters printers;
};

TEST_F(ProtectedTargetsTest, EveryCommandRefusesToWriteOverTheOpenDatabase)
{
    const int note = addNote("Kept", "text");
    const int contact = addContact({.last = "Miller", .first = "Ann"})->ID();
    const QString link = homePath("link.mdb");
    ASSERT_EQ(symlink(QFile::encodeName(database().path()).constData(), QFile::encodeName(link).constData()), 0);
    const QString refusal = "cannot replace the open database " + link;

    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"Save Item As",
         [&] {
             show(FT_Notes, note);
             actions.run("mnuFileSaveItem");
         }},
        {"an editor's Save As",
         [&] {
             show(FT_Notes, note);
             actions.run("mnuFileOpenItem");
             ASSERT_EQ(shownEditors().size(), 1);
             click(*shownEditors().front(), "mnuFileSaveAs");
             closeEditors();
         }},
        {"a letter as a text file",
         [&] {
             // Without a word processor the letter becomes a text file of the user's choice.
             const RecordingOpener opener("exit 3");
             show(FT_CONTACTS, contact);
             actions.run("mnuContactsLetter");
         }},
        {"printing to a PDF file",
         [&] {
             printers.makeCurrent(TestPrinters::PdfFile);
             show(FT_Notes, note);
             const ExpectedDialog setup("frmPrinterSetup", [](QWidget& dialog) { click(dialog, "cmdOK"); });
             actions.run("mnuFilePrint");
         }},
        {"the calendar as a web page",
         [&] {
             const ExpectedDialog interval("frmSelectInterval", [](QWidget& dialog) { click(dialog, "cmdOK"); });
             mnuCalendarExport(nullptr, folderID("Calendar"), {Date::of(2024, 3, 11), Date::of(2024, 3, 12)});
         }},
        {"the list of users",
         [&] {
             frmUsers users(nullptr);
             click(users, "cmdExport");
         }},
        {"a backup", [&] { actions.run("mnuFileBackup"); }},
    };

    const QByteArray before = readFile(database().path());
    const QStringList filesBefore = files();
    for (const auto& [command, run] : commands) {
        SCOPED_TRACE(command);
        prompts.answerFile(link);
        prompts.expect(refusal);
        run();
        settle();
        EXPECT_EQ(readFile(database().path()), before);
        EXPECT_EQ(files(), filesBefore);
    }
    EXPECT_EQ(session->GetNote(note)->Title(), "Kept");
}

} // namespace
