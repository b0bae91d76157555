#pragma once

#include "zudu/commands/CommandGroup.h"

/// The Tools menu's Users and Preferences.
class AdministrationCommands : public CommandGroup {
public:
    AdministrationCommands(Actions& actions, Workspace& workspace);

private:
    void editUsers();
    void editPreferences();
};
