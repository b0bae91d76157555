#pragma once

#include "zudu/commands/CommandGroup.h"

/// The File menu's export of the selected folder and import into a folder that the user picks. After an import the
/// destination folder is selected in the tree and shown.
class ExchangeCommands : public CommandGroup {
public:
    ExchangeCommands(Actions& actions, Workspace& workspace);

private:
    void mnuFileExport_Click();
    void mnuFileImport_Click();
};
