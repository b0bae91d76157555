#pragma once

#include "zudu/commands/CommandGroup.h"

/// The Notes menu's ways out of the program for the current row of the notes list: forwarding it as an e-mail and
/// faxing it.
class NoteCommands : public CommandGroup {
public:
    NoteCommands(Actions& actions, Workspace& workspace);

private:
    void forward();
};
