#pragma once

#include "zudu/commands/CommandGroup.h"

/// The File menu's commands on the database as a whole: open, close, change the user, back up and restore.
class DatabaseCommands : public CommandGroup {
public:
    DatabaseCommands(Actions& actions, Workspace& workspace);

private:
    void openOtherData();
    void openDefaultData();
    void openLocalData();
    void changeUser();
    void closeDatabase();
    void backUp();
    void restore();

    /// These two change nothing when the user keeps an editor open.
    bool replaceDataWith(const QString& backupPath);
    void switchTo(const QString& path);

    void disconnectSession();
    void logInOrDisconnect();
};
