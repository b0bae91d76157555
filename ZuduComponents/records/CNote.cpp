#include "ZuduComponents/records/CNote.h"

#include "ZuduComponents/records/FieldDisplay.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Files.h"

using enum RecordField::Trait;

const ItemTable CNote::table{
    "CNote",
    "Notes",
    {"NOT_ID", sequence::note},
    {"NOT_FolderID", {}, sessionError::noNote, "No note found"},
    {
        {"NOT_Title", &CNote::mTitle, "Title: "},
        {"NOT_Text", &CNote::mText, "Text: "},
        {"NOT_FolderID", &CNote::mFolderID, "Folder: ", Internal, display::folderName},
        {"NOT_CategoryID", &CNote::mCategoryID, "Category: ", Unlisted, display::categoryName},
        {"NOT_DateLastUpdate", &CNote::mDateLastUpdate, "Date last updated: ", Internal | Stamp, display::anyDate},
    },
};

bool CNote::ReadFromFile(const QString& path)
{
    return session().attempt(procedure("ReadFromFile"), [&] {
        const QString text = readTextFile(path);
        // Reading a file counts as a change even when it holds the same text.
        SetText({});
        SetText(text);
    });
}
