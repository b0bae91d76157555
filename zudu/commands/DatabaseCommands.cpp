#include "zudu/commands/DatabaseCommands.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/base/Paths.h"
#include "platform/base/ProtectedFiles.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/OpenWindows.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/frame/Login.h"
#include "zudu/frame/OpenDatabase.h"

#include <QFileInfo>

namespace {

const QString databaseFilter = "Zudu Databases (*.mdb)";
const QString backupTitle = "Backup Database";
const QString restoreTitle = "Restore Database";

/// Asks Yes or No, with No preselected.
bool confirmLoss(QWidget* parent, const QString& question, const QString& title = {})
{
    return prompt::show(parent, {question, title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No}) == QMessageBox::Yes;
}

void openInNewSession()
{
    gobjSession = std::make_shared<CSession>();
    gstrDatabasePath = OpenDatabase(*gobjSession, gstrDatabasePath);
}

} // namespace

DatabaseCommands::DatabaseCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    const struct {
        ActionId entry;
        void (DatabaseCommands::*run)();
        QString errorTitle;
        const char* procedure;
    } commands[] = {
        {ActionId("mnuFileOpenDB"), &DatabaseCommands::openOtherData, "Open another user data", "mnuFileOpenDB_Click"},
        {ActionId("mnuFileReturnToDefaultData"), &DatabaseCommands::openDefaultData, "Open default data",
         "OpenDatabase"},
        {ActionId("mnuFileReturnToLocalData"), &DatabaseCommands::openLocalData, "Open local data", "OpenDatabase"},
        {ActionId("mnuFileReconnect"), &DatabaseCommands::changeUser, "Reconnect", "mnuFileReconnect_Click"},
        {ActionId("mnuFileCloseDB"), &DatabaseCommands::closeDatabase, "Close database", "mnuFileCloseDB_Click"},
        {ActionId("mnuFileBackup"), &DatabaseCommands::backUp, backupTitle, "mnuBkupDB_Click"},
        {ActionId("mnuFileRestore"), &DatabaseCommands::restore, restoreTitle, "mnuRestoreDB_Click"},
    };
    for (const auto& command : commands) {
        bind(command.entry, [this, command] {
            guarded(mainWindow(), command.procedure, std::bind_front(command.run, this), command.errorTitle);
        });
    }
    // An editor whose user cancels its save question stays open, and the others are closed all the same.
    bind(ActionId("mnuFileCloseAllItems"), [this] { closeOtherWindows(mainWindow()); });
}

void DatabaseCommands::openOtherData()
{
    if (const auto path = prompt::openFile(mainWindow(), {"Open Database", databaseFilter}))
        switchTo(*path);
}

void DatabaseCommands::openDefaultData()
{
    const QString path = setting::DefaultDatabase();
    if (path.isEmpty())
        throw Failure("No default database was specified");
    if (!QFileInfo(path).isFile())
        throw Failure("Default database does not exist");
    switchTo(path);
}

void DatabaseCommands::openLocalData()
{
    if (!QFileInfo(localDatabasePath()).isFile())
        throw Failure("Local database does not exist");
    switchTo(localDatabasePath());
}

void DatabaseCommands::changeUser()
{
    if (!gobjSession->IsConnected()) {
        gstrDatabasePath = OpenDatabase(*gobjSession, gstrDatabasePath);
        logInOrDisconnect();
    } else if (logIn(mainWindow(), RememberedLogin::Forget)) {
        workspace().showConnectionState();
    }
}

void DatabaseCommands::closeDatabase()
{
    if (gobjSession->IsConnected() && closeOtherWindows(mainWindow()))
        disconnectSession();
}

void DatabaseCommands::backUp()
{
    const QString proposal = "vornbkup" + Clock::today().toQDate().toString("yyyyMMdd") + ".mdb";
    const auto path = prompt::saveFile(mainWindow(), {backupTitle, databaseFilter, proposal, "mdb", false});
    if (!path)
        return;
    // No question whose Yes would be refused.
    refuseProtected(*path, "The backup");
    if ((QFileInfo::exists(*path) || QFileInfo(*path).isSymLink()) && !prompt::confirmOverwrite(mainWindow(), *path))
        return;
    const BusyPointer busy;
    gobjSession->database().backupTo(*path);
}

void DatabaseCommands::restore()
{
    // A restore replaces the users and their rights too: whoever could restore could make themselves administrator.
    if (!gobjSession->IsAdministrator())
        throw Failure(noRightsText);
    if (!confirmLoss(mainWindow(),
                     "WARNING: Restoring another database over the current one will result in losing all the current "
                     "data. Are you sure you want to continue?",
                     restoreTitle))
        return;
    const auto path = prompt::openFile(mainWindow(), {restoreTitle, databaseFilter});
    if (!path || !replaceDataWith(*path))
        return;

    disconnectSession();
    prompt::inform(mainWindow(), "Database was restored succesfully!", restoreTitle);
    openInNewSession();
    logInOrDisconnect();
}

bool DatabaseCommands::replaceDataWith(const QString& backupPath)
{
    const auto refuseCurrent = [](const QString& path) {
        if (QFileInfo(path) == QFileInfo(gstrDatabasePath))
            throw Failure("The chosen file is the current database. Please choose a backup.");
    };
    refuseCurrent(backupPath);
    const std::shared_ptr<Connection> backup = openBackup(backupPath);
    // An earlier version's backup is read from its conversion, which may be the current database.
    refuseCurrent(backup->path());
    if (!closeOtherWindows(mainWindow()))
        return false;
    const BusyPointer busy;
    try {
        gobjSession->database().restoreFrom(*backup);
    } catch (const Error& error) {
        if (error.number() != databaseError::inUse)
            throw;
        throw Failure("Another program is connected to this database. Close it there, then restore the database "
                      "again.");
    }
    return true;
}

void DatabaseCommands::switchTo(const QString& path)
{
    if (gobjSession->IsConnected()) {
        if (!closeOtherWindows(mainWindow()))
            return;
        disconnectSession();
    }
    gstrDatabasePath = path;
    openInNewSession();
    setting::LastDatabase.set(gstrDatabasePath);
    logInOrDisconnect();
}

void DatabaseCommands::disconnectSession()
{
    gobjSession->DisconnectFromDatabase();
    workspace().showConnectionState();
}

void DatabaseCommands::logInOrDisconnect()
{
    if (!logIn(mainWindow(), RememberedLogin::Forget))
        gobjSession->DisconnectFromDatabase();
    workspace().showConnectionState();
}
