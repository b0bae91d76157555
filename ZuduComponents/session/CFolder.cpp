#include "ZuduComponents/session/CFolder.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Sequences.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"

using enum RecordField::Trait;

const RecordTable CFolder::table{
    "CFolder",
    "Folders",
    {"FLD_ID", sequence::folder},
    {
        {"FLD_ParentID", &CFolder::mParentID},
        {"FLD_Options", &CFolder::mOptions},
        {"FLD_Name", &CFolder::mName},
        {"FLD_Type", &CFolder::mItemsType},
        {"FLD_DateLastUpdate", &CFolder::mDateLastUpdate, nullptr, Stamp},
        {"FLD_Description", &CFolder::mDescription, nullptr, NeverNull},
        {"FLD_Protected", &CFolder::mProtected},
        {"FLD_ContentUpdated", &CFolder::mContentUpdated, nullptr, Stamp},
    },
};

bool CFolder::IsAllEventsFolder() const
{
    return Protected() && Name().toLower() == u"all events" && ItemsType() == FT_EVENTS;
}

bool CFolder::IsAllTasksFolder() const
{
    return Protected() && Name().toLower() == u"all tasks" && ItemsType() == FT_TASKS;
}

void CFolder::checkNameIsFree() const
{
    // The name column ignores case, so "Work" and "WORK" are one name.
    if (session().database().hasRows("SELECT 1 FROM Folders WHERE FLD_ID<>? AND FLD_ParentID=? AND FLD_Name=?",
                                     {ID(), ParentID(), Name()}))
        throw ProcedureError(procedure("Save"), sessionError::folderNameTaken,
                             "A folder with this name already exists");
}

void CFolder::loaded()
{
    // Only 1 marks a system folder; other values come from files that this program did not write.
    mProtected = mProtected == 1 ? 1 : 0;
}

void CFolder::store()
{
    checkNameIsFree();
    const bool written = isRowDue();
    // The row's stamp of its content is written too; read inside the save's write lock, where nobody else's can come
    // between.
    const std::optional<Date> before = written && !IsNew() ? storedContentStamp() : std::nullopt;
    Record::store();
    if (const std::optional<Date> after = before ? storedContentStamp() : std::nullopt)
        session().ownStamps().note(ID(), *before, *after);
    // A folder under a parent that is gone would be stored where no tree can show it. Its own row is looked at first,
    // since it goes with its parent.
    if (written && ParentID() > 0 &&
        !session().database().hasRows("SELECT 1 FROM Folders WHERE FLD_ID=?", {ParentID()})) {
        session().folderFoundGone(ParentID());
        throw Error(databaseError::noRow, "The folder that is to hold this one was deleted by another user.");
    }
}

std::optional<Date> CFolder::storedContentStamp() const
{
    const Recordset rows = session().database().query("SELECT FLD_ContentUpdated FROM Folders WHERE FLD_ID=?", {ID()});
    return rows.atEnd() ? std::nullopt : std::optional(rows.date(0));
}

void CFolder::rowVanished()
{
    throw deletedMeanwhile("folder");
}
