#include "zudu/commands/AdministrationCommands.h"

#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Fonts.h"
#include "zudu/common/Globals.h"
#include "zudu/frame/frmUsers.h"
#include "zudu/frame/preferences/frmOptions.h"

AdministrationCommands::AdministrationCommands(Actions& actions, Workspace& workspace)
    : CommandGroup(actions, workspace)
{
    bind("mnuUsers", &AdministrationCommands::editUsers);
    bind("mnuToolsOptions", &AdministrationCommands::editPreferences);
}

void AdministrationCommands::editUsers()
{
    if (gobjSession->IsAdministrator())
        frmUsers(mainWindow()).exec();
}

void AdministrationCommands::editPreferences()
{
    frmOptions dialog(mainWindow());
    dialog.exec();
    ApplyInterfaceFont();
    workspace().applySettings();
    if (dialog.changedAnything() && workspace().shownContent().isFolder())
        workspace().UpdateFolderContent();
}
