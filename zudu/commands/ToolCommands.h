#pragma once

#include "zudu/commands/CommandGroup.h"

/// The Tools menu's calculator, the phone log, and its entries that start other programs.
class ToolCommands : public CommandGroup {
public:
    ToolCommands(Actions& actions, Workspace& workspace);
};
