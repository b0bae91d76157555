#include "zudu/commands/AdministrationCommands.h"

#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Fonts.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/frame/frmUsers.h"
#include "zudu/frame/preferences/frmOptions.h"
#include "zudu/telephony/Modem.h"

AdministrationCommands::AdministrationCommands(Actions& actions, Workspace& workspace)
    : CommandGroup(actions, workspace)
{
    bind(ActionId("mnuUsers"), &AdministrationCommands::editUsers);
    bind(ActionId("mnuToolsOptions"), &AdministrationCommands::editPreferences);
}

void AdministrationCommands::editUsers()
{
    if (gobjSession->IsAdministrator())
        frmUsers(mainWindow()).exec();
}

void AdministrationCommands::editPreferences()
{
    const bool callerIDWasOn = setting::CallerID();
    frmOptions dialog(mainWindow());
    dialog.exec();
    ApplyInterfaceFont();
    workspace().applySettings();
    if (dialog.changedAnything() && workspace().shownContent().isFolder())
        workspace().UpdateFolderContent();
    // So that a new port, or caller identification switched on or off, takes effect at once.
    if (callerIDWasOn)
        Modem::instance().stopCallerID();
    if (setting::CallerID())
        Modem::instance().startCallerID();
}
