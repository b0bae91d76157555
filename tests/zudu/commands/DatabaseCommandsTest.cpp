#include "zudu/commands/DatabaseCommands.h"

#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/session/CUser.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/Home.h"
#include "tests/support/JetCopy.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "tests/zudu/editors/OpenEditors.h"
#include "zudu/commands/Actions.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/editors/Editors.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString warning = "WARNING: Restoring another database over the current one";

class DatabaseCommandsTest : public CommandsTest {
protected:
    DatabaseCommandsTest()
    {
        gstrDatabasePath = database().path();
        new DatabaseCommands(actions, workspace);
        addNote("Current data");
    }

    ~DatabaseCommandsTest() override
    {
        closeEditors();
        resetGlobals();
    }

    /// The note titles of the program's session, as it stands.
    QStringList noteTitles() const { return ::rowsOf(gobjSession->database(), "SELECT NOT_Title FROM Notes"); }

    /// A database of one note and no users.
    QString backupWith(const QString& title) const
    {
        const QString path = homePath("backup.mdb");
        const auto backup = newSession(path);
        const auto note = backup->require(backup->CreateNote());
        note->SetFolderID(backup->database().queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Name='Notes'").value());
        note->SetTitle(title);
        backup->require(note->Save());
        backup->database().execute("DELETE FROM Users");
        return path;
    }

    /// The title of the box shown last.
    QString lastTitle() const { return prompts.shown().empty() ? QString() : prompts.shown().back().title; }

    ScriptedPrompts prompts;
};

TEST_F(DatabaseCommandsTest, ABackupIsACheckedCopyAndNeverReplacesTheOpenFile)
{
    const QString copy = homePath("copy.mdb");
    prompts.answerFile(copy);
    actions.run("mnuFileBackup");
    EXPECT_EQ(::rowsOf(openSession(copy)->database(), "SELECT NOT_Title FROM Notes"), QStringList{"Current data"});

    prompts.answerFile(database().path());
    prompts.expect("The backup cannot replace the open database");
    actions.run("mnuFileBackup");
    EXPECT_EQ(lastTitle(), "Backup Database");
    EXPECT_EQ(noteTitles(), QStringList{"Current data"});
}

TEST_F(DatabaseCommandsTest, ARestoreReplacesAllDataAndLogsInAgain)
{
    gstrUserFullName = "Anna Smith";
    gstrUserEmail = "anna@example.com";
    const QString backup = backupWith("Restored data");
    prompts.expect(warning, QMessageBox::Yes);
    prompts.answerFile(backup);
    prompts.expect("Database was restored succesfully!");
    actions.run("mnuFileRestore");

    EXPECT_NE(gobjSession, session);
    ASSERT_TRUE(gobjSession->IsConnected());
    EXPECT_EQ(gobjSession->database().path(), gstrDatabasePath);
    EXPECT_EQ(noteTitles(), QStringList{"Restored data"});
    // Without users nobody logs in: the footer's name of the user before must go too.
    EXPECT_TRUE(gobjSession->IsAdministrator());
    EXPECT_EQ(gstrUserFullName, "");
    EXPECT_EQ(gstrUserEmail, "");
    EXPECT_TRUE(workspace.calls.contains("showConnectionState"));
}

TEST_F(DatabaseCommandsTest, ARestoreTakesAnEarlierVersionsAccessBackupThroughItsConversion)
{
    const QString jet = jetCopyOf(backupWith("Restored data"), setting::DatabasePassword(), homePath("old.mdb"));
    const QByteArray jetBytes = readFile(jet);
    prompts.expect(warning, QMessageBox::Yes);
    prompts.answerFile(jet);
    prompts.expect("was made by an earlier version of Kestrova", QMessageBox::Ok);
    prompts.expect("Database was restored succesfully!");
    actions.run("mnuFileRestore");

    ASSERT_TRUE(gobjSession->IsConnected());
    EXPECT_EQ(gobjSession->database().path(), gstrDatabasePath);
    EXPECT_EQ(noteTitles(), QStringList{"Restored data"});
    EXPECT_EQ(readFile(jet), jetBytes);
    EXPECT_TRUE(QFileInfo::exists(homePath("old (converted).mdb")));

    // Now the conversion is the current database, and its Access file cannot be restored over it.
    prompts.expect(warning, QMessageBox::Yes);
    prompts.answerFile(jet);
    prompts.expect("The chosen file is the current database");
    const std::shared_ptr<CSession> current = gobjSession;
    gstrDatabasePath = homePath("old (converted).mdb");
    actions.run("mnuFileRestore");
    EXPECT_EQ(gobjSession, current);
    EXPECT_TRUE(current->IsConnected());
}

TEST_F(DatabaseCommandsTest, ARestoreThatCannotBeDoneLeavesTheDataAndTheConnection)
{
    writeTextFile(homePath("notes.mdb"), "Not a database at all");
    const struct {
        const char* name;
        QString chosen;
        const char* message;
    } cases[] = {
        {"a file that is no database", homePath("notes.mdb"), ""},
        {"the open file itself", database().path(), "The chosen file is the current database"},
    };
    for (const auto& c : cases) {
        prompts.expect(warning, QMessageBox::Yes);
        prompts.answerFile(c.chosen);
        prompts.expect(c.message);
        actions.run("mnuFileRestore");
        EXPECT_EQ(lastTitle(), "Restore Database") << c.name;
        EXPECT_EQ(gobjSession, session) << c.name;
        EXPECT_TRUE(session->IsConnected()) << c.name;
        EXPECT_EQ(noteTitles(), QStringList{"Current data"}) << c.name;
    }
}

TEST_F(DatabaseCommandsTest, ARestoreIsRefusedWhileAnotherProgramIsConnected)
{
    const QString backup = backupWith("Restored data");
    const auto other = otherSession();
    prompts.expect(warning, QMessageBox::Yes);
    prompts.answerFile(backup);
    prompts.expect("Another program is connected to this database");
    actions.run("mnuFileRestore");
    EXPECT_EQ(lastTitle(), "Restore Database");
    EXPECT_EQ(::rowsOf(other->database(), "SELECT NOT_Title FROM Notes"), QStringList{"Current data"});
    EXPECT_TRUE(session->IsConnected());
}

TEST_F(DatabaseCommandsTest, OnlyAnAdministratorMayRestore)
{
    // A backup whose only user is an administrator, who could then be anybody who restored it.
    const QString backup = backupWith("Restored data");
    const QStringList users = ::rowsOf(database(), "SELECT USR_Name, USR_Rights FROM Users");
    for (const int rights : {4, 2}) {
        SCOPED_TRACE(rights);
        session->SetUserRights(rights);
        // Refused before the warning and the file dialog: neither is answered here.
        prompts.expect("You don't have rights to insert/edit data");
        actions.action("mnuFileRestore")->trigger();
        EXPECT_EQ(lastTitle(), "Restore Database");
        EXPECT_EQ(gobjSession, session);
        EXPECT_TRUE(session->IsConnected());
        EXPECT_EQ(session->UserRights(), rights);
        EXPECT_EQ(noteTitles(), QStringList{"Current data"});
        EXPECT_EQ(::rowsOf(database(), "SELECT USR_Name, USR_Rights FROM Users"), users);
    }
}

TEST_F(DatabaseCommandsTest, ClosingTheDataClosesTheEditorsUnlessOneIsKept)
{
    editItem(workspace, FT_Notes, database().queryInteger("SELECT NOT_ID FROM Notes").value());
    ASSERT_EQ(shownEditors().size(), 1);
    typeInto(*shownEditors().first(), "txtTitle", "Changed");

    prompts.expect("Do you want to save it?", QMessageBox::Cancel);
    actions.run("mnuFileCloseDB");
    EXPECT_TRUE(session->IsConnected());
    EXPECT_EQ(shownEditors().size(), 1);

    prompts.expect("Do you want to save it?", QMessageBox::No);
    actions.run("mnuFileCloseDB");
    settle();
    EXPECT_FALSE(session->IsConnected());
    EXPECT_TRUE(shownEditors().isEmpty());
}

TEST_F(DatabaseCommandsTest, OtherDataWaitsForTheEditorsAndAFailedCountOfItsUsersDisconnects)
{
    const QString other = backupWith("Other data");
    editItem(workspace, FT_Notes, database().queryInteger("SELECT NOT_ID FROM Notes").value());
    typeInto(*shownEditors().first(), "txtTitle", "Changed");
    prompts.answerFile(other);
    prompts.expect("Do you want to save it?", QMessageBox::Cancel);
    actions.run("mnuFileOpenDB");
    EXPECT_EQ(gobjSession, session);
    EXPECT_EQ(gstrDatabasePath, database().path());

    openSession(other)->database().execute("ALTER TABLE Users RENAME TO Gone");
    prompts.answerFile(other);
    prompts.expect("Do you want to save it?", QMessageBox::No);
    prompts.expect("");
    actions.run("mnuFileOpenDB");
    EXPECT_TRUE(shownEditors().isEmpty());
    EXPECT_EQ(gstrDatabasePath, other);
    EXPECT_FALSE(gobjSession->IsConnected());
    EXPECT_FALSE(gobjSession->IsAdministrator());
}

TEST_F(DatabaseCommandsTest, AnOldFileThatTheUserDoesNotLetUpdateIsNotOpened)
{
    const QString old = backupWith("Old data");
    openSession(old)->database().execute("UPDATE _VersionInfo SET VI_Version = '9.3.3'");
    const QByteArray before = readFile(old);
    prompts.answerFile(old);
    prompts.expect("appears to be out of date", QMessageBox::Cancel);
    prompts.expect("It has to be updated before it can be opened.");
    actions.run("mnuFileOpenDB");
    EXPECT_FALSE(gobjSession->IsConnected());
    EXPECT_EQ(workspace.calls.back(), "showConnectionState");
    EXPECT_EQ(readFile(old), before);
}

TEST_F(DatabaseCommandsTest, AFailedCountOfUsersGivesNoRights)
{
    session->SetUserRights(2);
    database().execute("ALTER TABLE Users RENAME TO Gone");
    prompts.expect("");
    actions.run("mnuFileReconnect");
    EXPECT_FALSE(session->IsAdministrator());
    EXPECT_TRUE(session->IsConnected());
}

} // namespace

TEST_F(DatabaseCommandsTest, DefaultOrLocalDataThatAreNotThereChangeNothing)
{
    ASSERT_FALSE(QFile::exists(localDatabasePath()));
    const QString path = gstrDatabasePath;
    const struct {
        const char* entry;
        QString defaultDatabase;
        const char* message;
        const char* title;
    } cases[] = {
        {"mnuFileReturnToDefaultData", {}, "No default database was specified", "Open default data"},
        {"mnuFileReturnToDefaultData", homePath("gone.mdb"), "Default database does not exist", "Open default data"},
        {"mnuFileReturnToLocalData", {}, "Local database does not exist", "Open local data"},
    };
    for (const auto& command : cases) {
        SCOPED_TRACE(command.message);
        setting::DefaultDatabase.set(command.defaultDatabase);
        prompts.expect(command.message);
        actions.run(command.entry);
        EXPECT_EQ(lastTitle(), command.title);
        EXPECT_EQ(gobjSession, session);
        EXPECT_TRUE(session->IsConnected());
        EXPECT_EQ(gstrDatabasePath, path);
    }
}

TEST_F(DatabaseCommandsTest, ACancelledChangeOfUserKeepsTheUserAndTheEditors)
{
    session->SetUserRights(2);
    session->SetUserID(7);
    setting::LastUserPwd.set("remembered");
    editItem(workspace, FT_Notes, database().queryInteger("SELECT NOT_ID FROM Notes").value());
    {
        const ExpectedDialog login("frmLogin", [](QWidget& dialog) { click(dialog, "cmdCancel"); });
        actions.run("mnuFileReconnect");
    }
    EXPECT_EQ(gobjSession, session);
    EXPECT_TRUE(session->IsConnected());
    EXPECT_EQ(session->UserID(), 7);
    EXPECT_FALSE(session->IsAdministrator());
    EXPECT_EQ(shownEditors().size(), 1);
    EXPECT_EQ(setting::LastUserPwd(), "");
}

TEST_F(DatabaseCommandsTest, CloseAllItemsKeepsOnlyTheEditorWhoseUserCancels)
{
    editItem(workspace, FT_Notes, database().queryInteger("SELECT NOT_ID FROM Notes").value());
    ASSERT_EQ(shownEditors().size(), 1);
    typeInto(*shownEditors().first(), "txtTitle", "Changed");
    QWidget other;
    other.show();

    prompts.expect("Do you want to save it?", QMessageBox::Cancel);
    actions.run("mnuFileCloseAllItems");
    settle();
    EXPECT_EQ(shownEditors().size(), 1);
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(session->IsConnected());
}
