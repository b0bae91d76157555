#include "zudu/common/ItemKinds.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CSession.h"

#include <algorithm>

namespace {

template <auto operation, typename... Arguments>
ItemPtr item(CSession& session, Arguments... arguments)
{
    return (session.*operation)(arguments...);
}

template <typename Item, typename... Parameters, typename... Arguments>
std::optional<Items> collect(CSession& session, bool (CSession::*load)(KeyedCollection<Item>&, Parameters...),
                             const Arguments&... arguments)
{
    KeyedCollection<Item> loaded;
    if (!(session.*load)(loaded, arguments...))
        return std::nullopt;
    return Items(loaded.begin(), loaded.end());
}

template <auto get, auto create, auto duplicate, auto remove, auto loadForFolder, auto loadWithCriteria>
constexpr ItemKind kind(FolderType type, char letter, const char* singular, const char* plural, const char* icon,
                        const ItemTable& table)
{
    return {type,
            letter,
            singular,
            plural,
            icon,
            &table,
            item<get, int>,
            item<create>,
            item<duplicate, int>,
            [](CSession& session, int itemID) { return (session.*remove)(itemID); },
            [](CSession& session, int folderID) { return collect(session, loadForFolder, folderID); },
            [](CSession& session, const QString& criteria) {
                return collect(session, loadWithCriteria, criteria, Values());
            }};
}

using S = CSession;

constexpr ItemKind kinds[] = {
    kind<&S::GetContact, &S::CreateContact, &S::DuplicateContact, &S::DeleteContact, &S::LoadContacts4Folder,
         &S::LoadContactsWithCriteria>(FT_CONTACTS, 'C', "Contact", "Contacts", "view-pim-contacts", CContact::table),
    kind<&S::GetTask, &S::CreateTask, &S::DuplicateTask, &S::DeleteTask, &S::LoadTasks4Folder,
         &S::LoadTasksWithCriteria>(FT_TASKS, 'T', "Task", "Tasks", "view-pim-tasks", CTask::table),
    kind<&S::GetNote, &S::CreateNote, &S::DuplicateNote, &S::DeleteNote, &S::LoadNotes4Folder,
         &S::LoadNotesWithCriteria>(FT_Notes, 'N', "Note", "Notes", "view-pim-notes", CNote::table),
    kind<&S::GetEvent, &S::CreateEvent, &S::DuplicateEvent, &S::DeleteEvent, &S::LoadEvents4Folder,
         &S::LoadEventsWithCriteria>(FT_EVENTS, 'E', "Event", "Events", "view-calendar", CEvent::table),
    kind<&S::GetAlarm, &S::CreateAlarm, &S::DuplicateAlarm, &S::DeleteAlarm, &S::LoadAlarms4Folder,
         &S::LoadAlarmsWithCriteria>(FT_ALARMS, 'A', "Alarm", "Alarms", "chronometer", CAlarm::table),
};

template <typename Value>
const ItemKind* kindWith(Value ItemKind::*member, Value value)
{
    const ItemKind* found = std::ranges::find(kinds, value, member);
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace

std::span<const ItemKind> itemKinds()
{
    return kinds;
}

const ItemKind& itemKind(FolderType type)
{
    if (const ItemKind* found = findItemKind(type))
        return *found;
    throw Error(errorNumber::invalidArgument, "Invalid folder type.");
}

const ItemKind* findItemKind(int type)
{
    return kindWith(&ItemKind::type, FolderType(type));
}

const ItemKind* itemKindOfLetter(QChar letter)
{
    return kindWith(&ItemKind::letter, letter.toLatin1());
}
