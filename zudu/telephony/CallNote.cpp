#include "zudu/telephony/CallNote.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Workspace.h"
#include "zudu/editors/Editors.h"

#include <QWidget>

QString callNoteTitle(const CContact& contact, const QString& number)
{
    return contact.callNotesTitle() + " - " + number + " (" + formatDate(Clock::now()) + ")";
}

QWidget* openCallNote(Workspace& workspace, const QString& title, bool onTop)
{
    const auto note = gobjSession->CreateNote();
    if (!note)
        throw sessionFailure();
    note->SetFolderID(gobjSession->GetFolderID4PhoneCallNotes());
    note->SetTitle(title);
    note->ResetFlagsX(false, true);
    QWidget* editor = openEditor(workspace, FT_Notes, note, {.onTop = onTop});
    workspace.placeAtBottomLeft(*editor);
    return editor;
}
