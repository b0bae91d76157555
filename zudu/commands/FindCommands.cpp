#include "zudu/commands/FindCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "zudu/search/Finder.h"

FindCommands::FindCommands(Actions& actions, Workspace& workspace, Finder& finder)
    : CommandGroup(actions, workspace), mFinder(finder)
{
    bind(ActionId("mnuViewFind"), [this] { mFinder.showDialog(); });
    bind(ActionId("mnuViewFindNext"), [this] { mFinder.findNext(); });
    bind(ActionId("mnuContactsFindCallNotes"), &FindCommands::findCallNotes);
}

void FindCommands::findCallNotes()
{
    workspace().findCallNotes(current<CContact>(FT_CONTACTS)->callNotesTitle());
}
