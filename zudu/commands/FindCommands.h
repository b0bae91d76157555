#pragma once

#include "zudu/commands/CommandGroup.h"

class Finder;

/// The Find menu, and the search for a contact's call notes.
class FindCommands : public CommandGroup {
public:
    FindCommands(Actions& actions, Workspace& workspace, Finder& finder);

private:
    void findCallNotes();

    Finder& mFinder;
};
