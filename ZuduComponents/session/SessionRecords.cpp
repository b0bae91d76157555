// The session's operations on items, sub-records and logged calls.

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CPhoneLog.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/records/DerivedEntry.h"
#include "ZuduComponents/records/RecordAccess.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/database/Sql.h"

namespace {

void refuseViewer(const CSession& session, const char* operation)
{
    session.refuseViewer(QString("CSession.") + operation);
}

template <typename Kind>
std::shared_ptr<Kind> get(CSession& session, const char* operation, int id)
{
    return session.attempt(operation, [&] { return records::fetch<Kind>(session, id); });
}

template <typename Kind>
std::shared_ptr<Kind> create(CSession& session, const char* operation)
{
    return session.trap(operation, [&] {
        refuseViewer(session, operation);
        return records::create<Kind>(session);
    });
}

template <typename Kind>
std::shared_ptr<Kind> duplicate(CSession& session, const char* operation, int id)
{
    return session.attempt(operation, [&] {
        refuseViewer(session, operation);
        auto item = records::fetch<Kind>(session, id);
        if (item)
            item->becomeDuplicate();
        return item;
    });
}

template <typename Kind>
bool load(CSession& session, const char* operation, KeyedCollection<Kind>& collection, const QString& criteria,
          const Values& values)
{
    return session.attempt(operation, [&] { records::load(session, collection, criteria, values); });
}

/// A kind whose name needs only a few of its columns reads only those: a list of every contact's name is opened with
/// editors, and the whole rows cost several times as much.
template <typename Kind>
bool loadTags(CSession& session, const char* operation, CTags& tags, const QString& criteria, const Values& values)
{
    return session.attempt(operation, [&] {
        const RecordTable& table = Kind::table;
        constexpr bool someColumns = requires
        {
            Kind::nameColumns;
        };
        QString select = table.select;
        if constexpr (someColumns)
            select = QString("SELECT %1,%2 FROM %3").arg(table.key.column, Kind::nameColumns.join(','), table.name);
        Recordset rows = session.database().query(selectWhere(select, criteria, table.key.column), values);
        tags.Clear();
        Kind item;
        for (const RowReader reader(table, rows, someColumns); !rows.atEnd(); rows.next()) {
            reader.read(item);
            tags.Add(std::make_shared<CTag>(CTag{item.ID(), item.displayName()}));
        }
    });
}

/// Whether a delete may become part of a transaction that the session is running.
enum class InTransaction { Joins, Refuses };

template <typename Kind>
bool deleteItem(CSession& session, const char* operation, int id, InTransaction manner,
                std::initializer_list<DerivedEntry> entries = {})
{
    const auto deleteRows = [&] {
        Transaction transaction(session.database());
        if (const auto item = records::fetch<Kind>(session, id))
            item->deleteRows();
        for (const DerivedEntry& entry : entries)
            entry.remove(session, id);
        transaction.commit();
    };
    return session.attempt(operation, [&] {
        refuseViewer(session, operation);
        if (manner == InTransaction::Joins)
            deleteRows();
        else
            session.inOwnTransaction(deleteRows);
    });
}

bool deleteSubRecord(CSession& session, const char* operation, const RecordTable& table, int id)
{
    return session.attempt(operation, [&] { records::deleteRow(session, table, id); });
}

} // namespace

std::shared_ptr<CAlarm> CSession::GetAlarm(int id)
{
    return get<CAlarm>(*this, __func__, id);
}

std::shared_ptr<CAlarm> CSession::CreateAlarm()
{
    return create<CAlarm>(*this, __func__);
}

std::shared_ptr<CAlarm> CSession::DuplicateAlarm(int id)
{
    return duplicate<CAlarm>(*this, __func__, id);
}

bool CSession::LoadAlarms4Folder(CAlarms& alarms, int folderID)
{
    return LoadAlarmsWithCriteria(alarms, CAlarm::table.inFolder, {folderID});
}

bool CSession::LoadAlarmsWithCriteria(CAlarms& alarms, const QString& criteria, const Values& values)
{
    return load(*this, __func__, alarms, criteria, values);
}

bool CSession::DeleteAlarm(int id)
{
    return deleteItem<CAlarm>(*this, __func__, id, InTransaction::Refuses);
}

std::shared_ptr<CContact> CSession::GetContact(int id)
{
    return get<CContact>(*this, __func__, id);
}

std::shared_ptr<CContact> CSession::CreateContact()
{
    return create<CContact>(*this, __func__);
}

std::shared_ptr<CContact> CSession::DuplicateContact(int id)
{
    return duplicate<CContact>(*this, __func__, id);
}

bool CSession::LoadContacts4Folder(CContacts& contacts, int folderID)
{
    return LoadContactsWithCriteria(contacts, CContact::table.inFolder, {folderID});
}

bool CSession::LoadContactsWithCriteria(CContacts& contacts, const QString& criteria, const Values& values)
{
    return load(*this, __func__, contacts, criteria, values);
}

bool CSession::LoadListedContacts(PackedRecords& contacts, const QStringList& keys, const QString& criteria,
                                  const Values& values)
{
    return attempt(__func__, [&] {
        records::loadSome<CContact>(*this, contacts, CContact::listedColumns(keys), criteria, values);
    });
}

bool CSession::LoadContactTagsWithCriteria(CTags& tags, const QString& criteria, const Values& values)
{
    return loadTags<CContact>(*this, __func__, tags, criteria, values);
}

bool CSession::DeleteContact(int id)
{
    return deleteItem<CContact>(*this, __func__, id, InTransaction::Joins,
                                {DerivedEntry::birthday, DerivedEntry::anniversary});
}

std::shared_ptr<CTask> CSession::GetTask(int id)
{
    return get<CTask>(*this, __func__, id);
}

std::shared_ptr<CTask> CSession::CreateTask()
{
    return create<CTask>(*this, __func__);
}

std::shared_ptr<CTask> CSession::DuplicateTask(int id)
{
    return duplicate<CTask>(*this, __func__, id);
}

bool CSession::LoadTasks4Folder(CTasks& tasks, int folderID)
{
    return LoadTasksWithCriteria(tasks, CTask::table.inFolder, {folderID});
}

bool CSession::LoadTasksWithCriteria(CTasks& tasks, const QString& criteria, const Values& values)
{
    return load(*this, __func__, tasks, criteria, values);
}

bool CSession::LoadTaskTagsWithCriteria(CTags& tags, const QString& criteria, const Values& values)
{
    return loadTags<CTask>(*this, __func__, tags, criteria, values);
}

bool CSession::DeleteTask(int id)
{
    return deleteItem<CTask>(*this, __func__, id, InTransaction::Refuses, {DerivedEntry::dueDate});
}

std::shared_ptr<CNote> CSession::GetNote(int id)
{
    return get<CNote>(*this, __func__, id);
}

std::shared_ptr<CNote> CSession::CreateNote()
{
    return create<CNote>(*this, __func__);
}

std::shared_ptr<CNote> CSession::DuplicateNote(int id)
{
    return duplicate<CNote>(*this, __func__, id);
}

bool CSession::LoadNotes4Folder(CNotes& notes, int folderID)
{
    return LoadNotesWithCriteria(notes, CNote::table.inFolder, {folderID});
}

bool CSession::LoadNotesWithCriteria(CNotes& notes, const QString& criteria, const Values& values)
{
    return load(*this, __func__, notes, criteria, values);
}

bool CSession::LoadNoteTagsWithCriteria(CTags& tags, const QString& criteria, const Values& values)
{
    return loadTags<CNote>(*this, __func__, tags, criteria, values);
}

bool CSession::DeleteNote(int id)
{
    return deleteItem<CNote>(*this, __func__, id, InTransaction::Joins);
}

std::shared_ptr<CEvent> CSession::GetEvent(int id)
{
    return get<CEvent>(*this, __func__, id);
}

std::shared_ptr<CEvent> CSession::CreateEvent()
{
    return create<CEvent>(*this, __func__);
}

std::shared_ptr<CEvent> CSession::DuplicateEvent(int id)
{
    return duplicate<CEvent>(*this, __func__, id);
}

bool CSession::LoadEvents4Folder(CEvents& events, int folderID)
{
    return LoadEventsWithCriteria(events, CEvent::table.inFolder, {folderID});
}

bool CSession::LoadEventsWithCriteria(CEvents& events, const QString& criteria, const Values& values)
{
    return load(*this, __func__, events, criteria, values);
}

bool CSession::LoadEventTagsWithCriteria(CTags& tags, const QString& criteria, const Values& values)
{
    return loadTags<CEvent>(*this, __func__, tags, criteria, values);
}

bool CSession::DeleteEvent(int id)
{
    return deleteItem<CEvent>(*this, __func__, id, InTransaction::Refuses);
}

std::shared_ptr<CNotification> CSession::GetNotification(int id)
{
    return get<CNotification>(*this, __func__, id);
}

bool CSession::DeleteNotification(int id)
{
    return deleteSubRecord(*this, __func__, CNotification::table, id);
}

std::shared_ptr<CRecurrence> CSession::GetRecurrence(int id)
{
    return get<CRecurrence>(*this, __func__, id);
}

bool CSession::DeleteRecurrence(int id)
{
    return deleteSubRecord(*this, __func__, CRecurrence::table, id);
}

std::shared_ptr<CAttachement> CSession::GetAttachement(int id)
{
    return get<CAttachement>(*this, __func__, id);
}

bool CSession::DeleteAttachement(int id)
{
    return deleteSubRecord(*this, __func__, CAttachement::table, id);
}

std::shared_ptr<CPhoneLog> CSession::GetPhoneLog(int id)
{
    return get<CPhoneLog>(*this, __func__, id);
}

std::shared_ptr<CPhoneLog> CSession::CreatePhoneLog()
{
    return create<CPhoneLog>(*this, __func__);
}

bool CSession::LoadPhoneLogsWithCriteria(CPhoneLogs& calls, const QString& criteria, const Values& values)
{
    return load(*this, __func__, calls, criteria, values);
}

bool CSession::DeletePhoneLog(int id)
{
    return attempt(__func__, [&] {
        refuseViewer("CSession.DeletePhoneLog");
        records::deleteRow(*this, CPhoneLog::table, id);
    });
}

bool CSession::GetObjectID(const QString& search, int& id, int& folderID, const Values& values)
{
    const Recordset row = database().query(search, values);
    if (!row.atEnd()) {
        id = row.requiredInteger(row.column("ID"));
        folderID = row.requiredInteger(row.column("FolderID"));
    }
    return true;
}

int CSession::GetContactIDByPhoneNumber(const QString& number)
{
    if (number.isEmpty())
        return -1;
    const QString sql = "SELECT CNT_ID FROM Contacts WHERE CNT_Phone=?1 OR CNT_MobilePhone=?1 OR CNT_WorkPhone=?1 "
                        "OR CNT_WorkFax=?1 ORDER BY CNT_ID";
    const auto firstContact = [&] { return database().queryInteger(sql, {number}).value_or(-1); };
    return trap(__func__, firstContact, -1);
}
