#include "zudu/commands/ExchangeCommands.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Widgets.h"
#include "zudu/editors/frmFolderMove.h"
#include "zudu/exchange/frmExport.h"
#include "zudu/exchange/frmImport.h"

ExchangeCommands::ExchangeCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind(ActionId("mnuFileExport"), &ExchangeCommands::mnuFileExport_Click);
    bind(ActionId("mnuFileImport"), &ExchangeCommands::mnuFileImport_Click);
}

void ExchangeCommands::mnuFileExport_Click()
{
    const int folderID = workspace().selectedFolderID();
    if (folderID <= 0)
        return;
    std::shared_ptr<CFolder> folder;
    {
        const BusyPointer busy;
        folder = gobjSession->GetFolder(folderID);
    }
    if (!folder)
        return;
    frmExport dialog(mainWindow(), std::move(folder));
    dialog.exec();
}

void ExchangeCommands::mnuFileImport_Click()
{
    if (gobjSession->IsDataViewer())
        throw Failure(noRightsText);
    const std::optional<int> folderID = frmFolderMove(mainWindow()).choose(workspace().selectedFolderID());
    if (!folderID || *folderID <= 0)
        return;
    const std::shared_ptr<CFolder> folder = loadDestination(*folderID);
    if (folder->IsAllEventsFolder() || folder->IsAllTasksFolder())
        return ShowErrorMessage(mainWindow(), "Cannot import data in this folder!", "Error");
    frmImport dialog(mainWindow(), folder);
    dialog.exec();
    if (dialog.blnAction())
        workspace().GoToFolder(*folderID);
}
