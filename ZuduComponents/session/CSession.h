#pragma once

#include "ZuduComponents/session/Collections.h"
#include "ZuduComponents/session/ErrorState.h"
#include "ZuduComponents/session/OwnStamps.h"
#include "ZuduComponents/session/Rights.h"
#include "ZuduComponents/session/Sequences.h"
#include "platform/database/Value.h"

#include <functional>
#include <memory>
#include <optional>

class CAttachement;
class CNotification;
class Connection;
class CRecurrence;
class NameCache;
class PackedRecord;

struct DatabaseInfo {
    QString version;
    QString type;
};

/// The way to all stored data: one database file, its user, and the last error. Make it with std::make_shared, since
/// every record that it hands out holds on to it.
///
/// An operation that fails returns false, null, nothing or -1 and leaves the reason in the error state; finding nothing
/// is no failure. The few that throw an Error instead say so.
///
/// `criteria` is an SQL condition, empty for all rows, whose question marks take `values`. It may end with ORDER BY;
/// without one the rows come in key order. A loader empties its collection once the query has been accepted.
/// Create and Duplicate give a record that has its ID but no row until it is saved.
class CSession final : public ErrorState, public std::enable_shared_from_this<CSession> {
public:
    CSession();
    ~CSession() override;

    // The connection. These throw.
    bool Connect2Database(const QString& path, const QString& userName, const QString& password);
    /// Reads "Data Source" and "Jet OLEDB:Database Password" from a list of key=value pairs. A value that holds a
    /// semicolon must be in single or double quotes, with its own quotes doubled.
    bool Connect2DatabaseCS(const QString& connectionString);
    bool DisconnectFromDatabase();
    bool IsConnected() const { return mConnection != nullptr; }
    const std::shared_ptr<Connection>& conDBConnection() const { return mConnection; }
    void SetconDBConnection(std::shared_ptr<Connection> connection);
    /// The connection, or an Error when there is none.
    Connection& database() const;

    // The logged-in user.
    int UserID() const { return mUserID; }
    void SetUserID(int id) { mUserID = id; }
    int UserRights() const { return mUserRights; }
    void SetUserRights(int rights) { mUserRights = rights; }
    void SetAdministratorRights() { mUserRights = userRight::administrator; }
    bool IsAdministrator() const { return (mUserRights & userRight::administrator) != 0; }
    bool IsDataEditor() const { return (mUserRights & userRight::dataEditor) != 0; }
    bool IsDataViewer() const { return (mUserRights & userRight::dataViewer) != 0; }
    /// Throws the refusal of a data viewer, which is recorded under `procedure`.
    void refuseViewer(const QString& procedure) const;

    // One level of transaction. A Transaction on database() nests, and leaves TransactionStarted alone.
    bool TransactionStarted() const { return mTransactionStarted; }
    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();
    /// Runs `action` between BeginTransaction and CommitTransaction. Any failure rolls back and is thrown.
    void inOwnTransaction(const std::function<void()>& action);

    /// The highest of `batchSize` new IDs.
    std::optional<int> GetUniqueIDFromSeq(int sequenceID, int batchSize = 1);
    /// GetUniqueIDFromSeq for one ID. Throws.
    int drawID(int sequenceID);

    // Folders. They are loaded in the order of their names, so these criteria take no ORDER BY.
    std::shared_ptr<CFolder> GetFolder(int id);
    std::shared_ptr<CFolder> GetRoot4Folder(int id);
    int GetFolderIDByCriteria(const QString& criteria, const Values& values = {});
    int GetFolderID4PhoneCallNotes();
    int GetFolderID4Contacts();
    int GetFolderID4Completedtasks();
    int GetFolderID4Alltasks();
    int GetFolderID4AllEvents();
    /// The protected folder of that name, or -1. Throws, and leaves the error state alone.
    int protectedFolderID(const QString& name) const;
    /// Called with a folder that a save found gone: its item, or its new child, was not stored. The call comes before
    /// the save throws, inside its transaction: a listener is only to take note.
    void setFolderGoneListener(std::function<void(int folderID)> listener) { mFolderGone = std::move(listener); }
    void folderFoundGone(int folderID) const
    {
        if (mFolderGone)
            mFolderGone(folderID);
    }
    /// The change stamps that this session gave folders.
    OwnStamps& ownStamps() { return mOwnStamps; }
    const OwnStamps& ownStamps() const { return mOwnStamps; }
    bool LoadRootFolders(CFolders& folders);
    bool LoadChildFolders(CFolders& folders, int parentID);
    bool LoadFoldersWithCriteria(CFolders& folders, const QString& criteria = {}, const Values& values = {});
    std::shared_ptr<CFolder> CreateFolder();
    /// These two take everything in and below the folder, or change nothing. Parent 0 is the top level.
    bool CopyFolder(int id, int newParentID);
    bool DeleteFolder(int id);

    // Categories.
    std::shared_ptr<CCategory> GetCategory(int id);
    int GetCategoryID4Name(const QString& name);
    bool LoadCategoriesWithCriteria(CCategories& categories, const QString& criteria = {}, const Values& values = {});
    bool DeleteCategory(int id);

    // From a cache that any write by any process invalidates, so fit for every cell of a list. An unknown ID gives an
    // empty name. They never fail and leave the error state alone: what cannot be read again stays as last seen.
    QString folderName(int id) const;
    QString categoryName(int id) const;
    QString taskStatusName(int id) const;

    // Alarms.
    std::shared_ptr<CAlarm> GetAlarm(int id);
    std::shared_ptr<CAlarm> CreateAlarm();
    std::shared_ptr<CAlarm> DuplicateAlarm(int id);
    bool LoadAlarms4Folder(CAlarms& alarms, int folderID);
    bool LoadAlarmsWithCriteria(CAlarms& alarms, const QString& criteria = {}, const Values& values = {});
    bool DeleteAlarm(int id);

    // Contacts.
    std::shared_ptr<CContact> GetContact(int id);
    std::shared_ptr<CContact> CreateContact();
    std::shared_ptr<CContact> DuplicateContact(int id);
    bool LoadContacts4Folder(CContacts& contacts, int folderID);
    bool LoadContactsWithCriteria(CContacts& contacts, const QString& criteria = {}, const Values& values = {});
    /// For a list that shows the columns of these keys: only what they show is read, and no sub-records, into packed
    /// records that take little memory. The contacts are for showing alone, never for saving or opening.
    bool LoadListedContacts(std::vector<PackedRecord>& contacts, const QStringList& keys, const QString& criteria = {},
                            const Values& values = {});
    bool LoadContactTagsWithCriteria(CTags& tags, const QString& criteria = {}, const Values& values = {});
    bool DeleteContact(int id);
    /// The first contact with exactly this text as a phone or fax number, or -1.
    int GetContactIDByPhoneNumber(const QString& number);

    // Tasks.
    std::shared_ptr<CTask> GetTask(int id);
    std::shared_ptr<CTask> CreateTask();
    std::shared_ptr<CTask> DuplicateTask(int id);
    bool LoadTasks4Folder(CTasks& tasks, int folderID);
    bool LoadTasksWithCriteria(CTasks& tasks, const QString& criteria = {}, const Values& values = {});
    bool LoadTaskTagsWithCriteria(CTags& tags, const QString& criteria = {}, const Values& values = {});
    bool DeleteTask(int id);

    // Notes.
    std::shared_ptr<CNote> GetNote(int id);
    std::shared_ptr<CNote> CreateNote();
    std::shared_ptr<CNote> DuplicateNote(int id);
    bool LoadNotes4Folder(CNotes& notes, int folderID);
    bool LoadNotesWithCriteria(CNotes& notes, const QString& criteria = {}, const Values& values = {});
    bool LoadNoteTagsWithCriteria(CTags& tags, const QString& criteria = {}, const Values& values = {});
    bool DeleteNote(int id);

    // Events.
    std::shared_ptr<CEvent> GetEvent(int id);
    std::shared_ptr<CEvent> CreateEvent();
    std::shared_ptr<CEvent> DuplicateEvent(int id);
    bool LoadEvents4Folder(CEvents& events, int folderID);
    bool LoadEventsWithCriteria(CEvents& events, const QString& criteria = {}, const Values& values = {});
    bool LoadEventTagsWithCriteria(CTags& tags, const QString& criteria = {}, const Values& values = {});
    bool DeleteEvent(int id);

    // Sub-records. Deleting one checks no rights.
    std::shared_ptr<CNotification> GetNotification(int id);
    bool DeleteNotification(int id);
    std::shared_ptr<CRecurrence> GetRecurrence(int id);
    bool DeleteRecurrence(int id);
    std::shared_ptr<CAttachement> GetAttachement(int id);
    bool DeleteAttachement(int id);

    // Logged calls.
    std::shared_ptr<CPhoneLog> GetPhoneLog(int id);
    std::shared_ptr<CPhoneLog> CreatePhoneLog();
    bool LoadPhoneLogsWithCriteria(CPhoneLogs& calls, const QString& criteria = {}, const Values& values = {});
    bool DeletePhoneLog(int id);

    /// Reads the columns "ID" and "FolderID" of a query's first row; without a row it leaves both alone. Throws.
    bool GetObjectID(const QString& search, int& id, int& folderID, const Values& values = {});

    // Users. Names and passwords match in any letter case.
    std::shared_ptr<CUser> GetUser(int id);
    int GetUsersNo();
    int GetUserID4Name(const QString& name);
    /// Null when name and password do not match. Logging the user in is left to the caller.
    std::shared_ptr<CUser> CheckUser(const QString& name, const QString& password);
    /// A random text that stands in for the user's password until that is changed. Empty after a failure.
    QString issueLoginToken(const CUser& user);
    /// Like CheckUser, for a token.
    std::shared_ptr<CUser> checkLoginToken(const QString& name, const QString& token);
    bool LoadUsersWithCriteria(CUsers& users, const QString& criteria = {}, const Values& values = {});
    bool LoadUserTags(CTags& tags, const QString& criteria = {}, const Values& values = {});
    bool DeleteUser(int id);

    // Lookup lists.
    bool LoadTaskStatusList(CTags& tags);
    bool LoadTaskPriorityList(CTags& tags);
    bool LoadStateTags(CTags& tags);
    bool LoadCountryTags(CTags& tags);
    std::shared_ptr<CTag> GetTaskStatus(int id);
    std::shared_ptr<CTag> GetTaskPriority(int id);
    std::shared_ptr<CTag> GetStateTag(int id);
    std::shared_ptr<CTag> GetCountryTag(int id);
    /// Both texts are empty when the version table has no row.
    std::optional<DatabaseInfo> GetDBInfo();

    // Upgrades, each one transaction, listed in order by upgradeSteps() of Schema.h. A step that succeeds sets
    // `version`; one that fails sets `errorMessage`.
    bool UpgradeDBToVersion9_2_1(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_2_2(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_2_3(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_2_4(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_2_5(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_2_6(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_2_7(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_3_0(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_3_1(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_3_3(QString& version, QString& errorMessage);
    bool UpgradeDBToVersion9_3_4(QString& version, QString& errorMessage);

private:
    Error pendingError() const override;
    bool changeTransaction(const QString& procedure, bool started, const std::function<void()>& change);
    bool upgrade(const QString& newVersion, QString& version, QString& errorMessage,
                 void (*changes)(CSession&) = nullptr);

    std::shared_ptr<Connection> mConnection;
    std::unique_ptr<NameCache> mNames;
    int mUserID = -1;
    int mUserRights = 0;
    bool mTransactionStarted = false;
    OwnStamps mOwnStamps;
    std::function<void(int)> mFolderGone;
};
