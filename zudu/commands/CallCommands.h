#pragma once

#include "zudu/commands/CommandGroup.h"

/// Calling a number of the current contact through the modem, with a call note for it, and the dialer.
class CallCommands : public CommandGroup {
public:
    CallCommands(Actions& actions, Workspace& workspace);

private:
    /// Which number: 0 the contact's default one, then home, mobile, work, and work with extension.
    void call(int which);
};
