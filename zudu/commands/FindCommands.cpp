#include "zudu/commands/FindCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Loading.h"
#include "zudu/search/Finder.h"

FindCommands::FindCommands(Actions& actions, Workspace& workspace, Finder& finder)
    : CommandGroup(actions, workspace), mFinder(finder)
{
    bind("mnuViewFind", [this] { mFinder.showDialog(); });
    bind("mnuViewFindNext", [this] { mFinder.findNext(); });
    bind("mnuContactsFindCallNotes", &FindCommands::findCallNotes);
}

void FindCommands::findCallNotes()
{
    const int current = workspace().shownContent().isListOf(FT_CONTACTS) ? workspace().listedItems().current : 0;
    if (!current)
        throw Failure("Please select an item first.");
    workspace().findCallNotes(std::static_pointer_cast<CContact>(loadItem(FT_CONTACTS, current))->callNotesTitle());
}
