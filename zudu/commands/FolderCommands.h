#pragma once

#include "zudu/commands/CommandGroup.h"

class FolderView;

/// The commands of the Folder menu and of the tree's pop-up menu. They act on the folder selected in `tree`.
class FolderCommands : public CommandGroup {
public:
    FolderCommands(Actions& actions, Workspace& workspace, FolderView& tree);

private:
    void newFolder();
    void renameFolder();
    void deleteFolder();
    void moveFolder();
    void copyFolder();
    void editProperties();
    void toggleDefaultView();
    /// When another user has deleted the folder, perhaps with its parents, reads the tree again and shows the nearest
    /// of them that is still there; the Today page when none is.
    void forgetIfGone(int folderID);

    FolderView& mTree;
};
