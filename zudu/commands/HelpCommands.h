#pragma once

#include "zudu/commands/CommandGroup.h"

/// The Help menu.
class HelpCommands : public CommandGroup {
public:
    HelpCommands(Actions& actions, Workspace& workspace);

private:
    void update();
};
