#include "zudu/commands/NoteCommands.h"

#include "ZuduComponents/records/CNote.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Loading.h"
#include "zudu/telephony/frmFaxer.h"

NoteCommands::NoteCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind("mnuNotesForward", &NoteCommands::forward);
    bind("mnuNotesFax", [this] { frmFaxer(faxText(*currentNote()), mainWindow()).exec(); });
}

void NoteCommands::forward()
{
    const auto note = currentNote();
    CreateEmailMessage({.subject = note->Title(), .body = note->Text()});
}

std::shared_ptr<CNote> NoteCommands::currentNote() const
{
    const int current = currentRow();
    if (!current)
        throw Failure("Please select an item first");
    return std::static_pointer_cast<CNote>(loadItem(FT_Notes, current));
}

int NoteCommands::currentRow() const
{
    return workspace().shownContent().isListOf(FT_Notes) ? workspace().listedItems().current : 0;
}
