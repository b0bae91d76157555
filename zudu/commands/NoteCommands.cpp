#include "zudu/commands/NoteCommands.h"

#include "ZuduComponents/records/CNote.h"
#include "zudu/common/Launching.h"
#include "zudu/telephony/frmFaxer.h"

namespace {

// Unlike the Contacts menu's, this one ends without a full stop.
constexpr char unselected[] = "Please select an item first";

} // namespace

NoteCommands::NoteCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind(ActionId("mnuNotesForward"), &NoteCommands::forward);
    bind(ActionId("mnuNotesFax"),
         [this] { frmFaxer(faxText(*current<CNote>(FT_Notes, unselected)), mainWindow()).exec(); });
}

void NoteCommands::forward()
{
    const auto note = current<CNote>(FT_Notes, unselected);
    CreateEmailMessage({.subject = note->Title(), .body = note->Text()});
}
