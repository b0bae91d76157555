#include "ZuduComponents/records/DerivedEntry.h"

#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/RecordAccess.h"
#include "platform/database/DatabaseError.h"

namespace {

// The plus signs keep the engine to the index on the link: a folder may hold thousands of entries.
const QString ofOwner = " FROM Events WHERE EVE_LinkID=? AND +EVE_Type=? AND +EVE_FolderID=?";

} // namespace

const DerivedEntry DerivedEntry::birthday{"B", "Birthdays", "'s Birthday"};
const DerivedEntry DerivedEntry::anniversary{"A", "Anniversaries", "'s Anniversary"};
const DerivedEntry DerivedEntry::dueDate{"T", "Tasks Due Dates", " Due Date"};

void DerivedEntry::update(const Record& owner, Date date, const QString& name, const RecurrenceRule& rule) const
{
    CSession& session = *owner.Session();
    if (date.isZero()) {
        if (!owner.IsNew())
            remove(session, owner.ID());
        return;
    }

    const int folderID = session.protectedFolderID(folderName);
    if (folderID < 1)
        throw Error(databaseError::noRow, QString("Cannot find %1 folder").arg(folderName));
    const std::optional<int> storedID =
        owner.IsNew()
            ? std::nullopt
            : session.database().queryInteger("SELECT min(EVE_ID)" + ofOwner, {owner.ID(), eventType, folderID});

    const auto event = storedID ? records::fetch<CEvent>(session, *storedID) : records::create<CEvent>(session);
    event->SetLinkID(owner.ID());
    event->SetEType(eventType);
    event->SetFolderID(folderID);
    event->SetText(name + ending);
    event->SetReminder(REMINDER0MIN);
    event->SetStartDate(date.startOfDay());
    event->SetEndDate(date.startOfDay());
    if (rule.type == REC_EMPTY)
        event->Recurrence().SetRType(REC_EMPTY);
    else
        event->Recurrence().setRule(rule);
    // An entry that already says all this is left as it is, and so is its folder's stamp.
    if (storedID && !event->IsModified())
        return;
    session.require(event->Save());
}

void DerivedEntry::remove(const CSession& session, int ownerID) const
{
    session.database().execute("DELETE" + ofOwner, {ownerID, eventType, session.protectedFolderID(folderName)});
}
