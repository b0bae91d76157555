#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/session/CUser.h"
#include "platform/base/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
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
    };

    /// Each asks for the name of the file that it writes, a letter only once the desktop has no program for a new
    /// document in the documents folder; `letterOpener` ends the desktop's opener.
    std::vector<Command> writingCommands(int note, int contact, const QString& letterOpener)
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
            {"a letter",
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
    for (const auto& [command, run] : writingCommands(note, contact, "exit 3")) {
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

    for (const auto& [command, run] : writingCommands(note, contact, {})) {
        SCOPED_TRACE(command);
        prompts.answerFile(target);
        prompts.expect("There is not enough space on the disk for " + target);
        run();
        settle();
        EXPECT_THAT(disk.files(), testing::IsEmpty());
    }
}

} // namespace
