#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CNote.h"
#include "platform/base/Files.h"
#include "platform/base/ProtectedFiles.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/Peer.h"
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

    struct Command {
        const char* name;
        std::function<void()> run;
        /// A message that comes before the file is written.
        const char* notice = nullptr;
    };

    /// The messages that `command` shows, the last one `refusal`.
    void expect(const Command& command, const QString& refusal, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        if (command.notice)
            prompts.expect(command.notice);
        prompts.expect(refusal, answer);
    }

    /// Each asks for the file once.
    std::vector<Command> commands(int note, int contact)
    {
        return {
            {"Save Item As",
             [this, note] {
                 show(FT_Notes, note);
                 actions.run("mnuFileSaveItem");
             }},
            {"an editor's Save As",
             [this, note] {
                 show(FT_Notes, note);
                 actions.run("mnuFileOpenItem");
                 ASSERT_EQ(shownEditors().size(), 1);
                 click(*shownEditors().front(), "mnuFileSaveAs");
                 closeEditors();
             }},
            {"a letter as a text file",
             [this, contact] {
                 // Without a word processor the letter becomes a text file of the user's choice.
                 const RecordingOpener opener("exit 3");
                 show(FT_CONTACTS, contact);
                 actions.run("mnuContactsLetter");
             }},
            {"printing to a PDF file",
             [this, note] {
                 printers.makeCurrent(TestPrinters::PdfFile);
                 show(FT_Notes, note);
                 const ExpectedDialog setup("frmPrinterSetup", [](QWidget& dialog) { click(dialog, "cmdOK"); });
                 actions.run("mnuFilePrint");
             }},
            {"an envelope printed to a PDF file",
             [this, contact] {
                 printers.makeCurrent(TestPrinters::PdfFile);
                 show(FT_CONTACTS, contact);
                 const ExpectedDialog envelope("frmEnvelope", [](QWidget& dialog) { click(dialog, "Command5"); });
                 actions.run("mnuContactsEnvelope");
             },
             "Please insert an envelope"},
            {"the calendar as a web page",
             [this] {
                 const ExpectedDialog interval("frmSelectInterval", [](QWidget& dialog) { click(dialog, "cmdOK"); });
                 mnuCalendarExport(nullptr, folderID("Calendar"), {Date::of(2024, 3, 11), Date::of(2024, 3, 12)});
             }},
            {"the list of users",
             [] {
                 frmUsers users(nullptr);
                 click(users, "cmdExport");
             }},
            {"a backup", [this] { actions.run("mnuFileBackup"); }},
        };
    }

    static constexpr const char* backup = "a backup";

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

    const QByteArray before = readFile(database().path());
    const QStringList filesBefore = files();
    for (const Command& command : commands(note, contact)) {
        SCOPED_TRACE(command.name);
        prompts.answerFile(link);
        expect(command, refusal);
        command.run();
        settle();
        EXPECT_EQ(readFile(database().path()), before);
        EXPECT_EQ(files(), filesBefore);
    }
    EXPECT_EQ(session->GetNote(note)->Title(), "Kept");
}

TEST_F(ProtectedTargetsTest, NoCommandButABackupReplacesADatabaseAndNoneOneThatAnotherProgramHasOpen)
{
    const int note = addNote("Kept", "text");
    const int contact = addContact({.last = "Miller", .first = "Ann"})->ID();
    QDir().mkpath(homePath("older"));
    const QString older = homePath("older/older.mdb");
    ASSERT_TRUE(QFile::copy(database().path(), older));
    const QByteArray before = readFile(older);
    const QStringList filesBefore = QDir(homePath("older")).entryList(QDir::Files | QDir::Hidden);

    // Closed, it is a database all the same; a backup asks, as over any older backup.
    for (const Command& command : commands(note, contact)) {
        SCOPED_TRACE(command.name);
        prompts.answerFile(older);
        if (command.name == std::string_view(backup))
            expect(command, "File '" + older + "' already exists.", QMessageBox::No);
        else
            expect(command, "cannot replace the database " + older);
        command.run();
        settle();
        EXPECT_EQ(readFile(older), before);
    }

    // Open in another program, it is refused by every command, the backup included.
    Peer holder({"hold", older});
    ASSERT_EQ(holder.nextLine(), "open");
    for (const Command& command : commands(note, contact)) {
        SCOPED_TRACE(command.name);
        prompts.answerFile(older);
        expect(command, "cannot replace a database open in another program " + older);
        command.run();
        settle();
        EXPECT_EQ(readFile(older), before);
    }
    holder.finish();
    EXPECT_EQ(QDir(homePath("older")).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

TEST_F(ProtectedTargetsTest, ABackupThroughALinkToNowhereAsksByTheFileThatItWouldMake)
{
    QDir().mkpath(homePath("elsewhere"));
    const QString link = homePath("backup.mdb");
    const QString made = homePath("elsewhere/made.mdb");
    ASSERT_EQ(symlink("elsewhere/made.mdb", QFile::encodeName(link).constData()), 0);
    const QString question =
        "File '" + link + "' is a link to '" + made + "', which does not exist. Do you want to write that file?";

    prompts.answerFile(link);
    prompts.expect(question, QMessageBox::No);
    actions.run("mnuFileBackup");
    settle();
    EXPECT_FALSE(QFileInfo::exists(made));

    prompts.answerFile(link);
    prompts.expect(question, QMessageBox::Yes);
    actions.run("mnuFileBackup");
    settle();
    EXPECT_TRUE(isDatabaseFile(made));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

} // namespace
