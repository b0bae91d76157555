#include "zudu/commands/FolderCommands.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Confirmations.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/editors/FolderRules.h"
#include "zudu/editors/FolderView.h"
#include "zudu/editors/frmFolder.h"
#include "zudu/editors/frmFolderMove.h"

#include <algorithm>

FolderCommands::FolderCommands(Actions& actions, Workspace& workspace, FolderView& tree)
    : CommandGroup(actions, workspace), mTree(tree)
{
    bind(ActionId("mnuFolderNew"), &FolderCommands::newFolder);
    bind(ActionId("mnuFolderRename"), &FolderCommands::renameFolder);
    bind(ActionId("mnuFolderDelete"), &FolderCommands::deleteFolder);
    bind(ActionId("mnuFolderMove"), &FolderCommands::moveFolder);
    bind(ActionId("mnuFolderCopy"), &FolderCommands::copyFolder);
    bind(ActionId("mnuFolderProperties"), &FolderCommands::editProperties);
    bind(ActionId("mnuPpFolderMakeDefault"), &FolderCommands::toggleDefaultView);
}

void FolderCommands::newFolder()
{
    const int parentID = mTree.selectedFolderID();
    const FolderType type = parentID > 0 ? loadFolder(parentID)->ItemsType() : FT_CONTACTS;
    const auto folder = gobjSession->CreateFolder();
    checkSession(folder != nullptr);
    folder->SetParentID(parentID);
    folder->SetItemsType(type);
    if (frmFolder(*folder, mainWindow()).exec() == QDialog::Accepted)
        mTree.AddFolderInTreeView(*folder);
    else
        forgetIfGone(parentID);
}

void FolderCommands::renameFolder()
{
    const auto folder = gobjSession->GetFolder(mTree.selectedFolderID());
    if (folder && !refusedAsProtected(mainWindow(), folder.get(), "rename"))
        mTree.editItem(mTree.currentItem());
}

void FolderCommands::deleteFolder()
{
    const int id = mTree.selectedFolderID();
    // A folder that another user has deleted is reported as such; the root asks, and then deletes nothing.
    if (id > 0 && refusedAsProtected(mainWindow(), loadFolder(id).get(), "delete"))
        return;
    if (!confirmDelete(mainWindow()) || id < 1)
        return;
    {
        const BusyPointer busy;
        checkSession(gobjSession->DeleteFolder(id));
    }
    mTree.removeNode(id);
    // The folder on show is gone; its parent, now selected, takes its place.
    workspace().GoToFolder(mTree.selectedFolderID());
}

void FolderCommands::moveFolder()
{
    const int id = mTree.selectedFolderID();
    if (id < 1 || refusedAsProtected(mainWindow(), gobjSession->GetFolder(id).get(), "move"))
        return;
    const std::optional<int> destination = frmFolderMove(mainWindow()).choose();
    if (!destination)
        return;
    if (const auto folder = gobjSession->GetFolder(id))
        moveFolderTo(mTree, *folder, *destination);
}

void FolderCommands::copyFolder()
{
    const int id = mTree.selectedFolderID();
    if (id < 1)
        return;
    const std::optional<int> destination = frmFolderMove(mainWindow()).choose();
    if (!destination)
        return;
    const BusyPointer busy;
    checkSession(gobjSession->CopyFolder(id, *destination));
    mTree.loadLevel(*destination);
}

void FolderCommands::editProperties()
{
    const int id = mTree.selectedFolderID();
    if (id < 1)
        return;
    const auto folder = loadFolder(id);
    if (frmFolder(*folder, mainWindow()).exec() == QDialog::Accepted)
        mTree.RenameFolderInTreeView(id, folder->Name());
    else
        forgetIfGone(id);
}

void FolderCommands::forgetIfGone(int folderID)
{
    if (folderID < 1 || unlessFailed([&] { return gobjSession->GetFolder(folderID); }))
        return;
    workspace().GoToFolder(mTree.reloadKeeping(folderID));
}

void FolderCommands::toggleDefaultView()
{
    const int id = mTree.selectedFolderID();
    if (id == setting::DefaultView())
        setting::DefaultView.remove();
    else
        setting::DefaultView.set(id);
}
