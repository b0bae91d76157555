#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/session/CUser.h"
#include "platform/base/Files.h"
#include "platform/base/ProtectedFiles.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/Peer.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SmallDisk.h"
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

#include <algorithm>

namespace {

/// Every command that writes a file that the user names, given the open database under another name or a full disk.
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

    /// Each asks for the file once, a letter only once the desktop has no program for a new document in the
    /// documents folder; `letterOpener` ends the desktop's opener.
    std::vector<Command> commands(int note, int contact, const QString& letterOpener = "exit 3")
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
            {letter,
             [this, contact, letterOpener] {
                 const RecordingOpener opener(letterOpener);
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
            {envelope,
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
    static constexpr const char* letter = "a letter";
    static constexpr const char* envelope = "an envelope printed to a PDF file";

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

TEST_F(ProtectedTargetsTest, EveryCommandReportsAFullDiskAndLeavesNothingThere)
{
    // Each file is longer than the room left, and written in pieces longer than a file's buffer.
    const QString longText(100'000, 'x');
    const int note = addNote("Kept", QString("a line of a long note\n").repeated(5'000));
    const int contact = addContact({.last = "Miller", .first = "Ann", .city = longText})->ID();
    const auto event = session->CreateEvent();
    event->SetText(longText);
    event->SetStartDate(Date::of(2024, 3, 11));
    event->SetEndDate(Date::of(2024, 3, 11));
    event->SetFolderID(folderID("Calendar"));
    ASSERT_TRUE(event->Save());
    const auto user = std::make_shared<CUser>();
    user->SetSession(session);
    user->SetName("long");
    user->SetFullName(longText);
    ASSERT_TRUE(user->Save());
    // The documents folder, where a letter goes first.
    const SmallDisk disk("Documents");
    SKIP_WITHOUT(disk);
    disk.fill(16 * 1024);
    const QString target = disk.path("written.txt");

    // An envelope holds a few lines however long the address, and fits in any room but none: it comes last, once the
    // disk is full.
    std::vector<Command> all = commands(note, contact, {});
    std::stable_partition(all.begin(), all.end(),
                          [](const Command& command) { return command.name != std::string_view(envelope); });
    for (const Command& command : all) {
        SCOPED_TRACE(command.name);
        if (command.name == std::string_view(envelope))
            disk.fill();
        // The word processor is there, so the letter is written in the documents folder, and no file is asked for.
        if (command.name == std::string_view(letter)) {
            expect(command, "There is not enough space on the disk for " + disk.path("Letter to Miller, Ann.odt"));
        } else {
            prompts.answerFile(target);
            expect(command, "There is not enough space on the disk for " + target);
        }
        command.run();
        settle();
        EXPECT_THAT(disk.files(), testing::IsEmpty());
    }
}

TEST_F(ProtectedTargetsTest, ALetterWithoutAWordProcessorReportsAFullDiskForItsTextFile)
{
    const int contact = addContact({.last = "Miller", .first = "Ann", .city = QString(100'000, 'x')})->ID();
    const SmallDisk disk;
    SKIP_WITHOUT(disk);
    disk.fill(16 * 1024);
    const QString target = disk.path("letter.txt");

    const std::vector<Command> all = commands(0, contact);
    const auto letterCommand =
        std::ranges::find_if(all, [](const Command& command) { return command.name == std::string_view(letter); });
    ASSERT_NE(letterCommand, all.end());
    prompts.answerFile(target);
    expect(*letterCommand, "There is not enough space on the disk for " + target);
    letterCommand->run();
    settle();
    EXPECT_THAT(disk.files(), testing::IsEmpty());
    EXPECT_THAT(QDir(homePath("Documents")).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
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
