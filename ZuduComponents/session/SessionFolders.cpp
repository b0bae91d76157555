// The session's folder queries, and making a new folder. Copying and deleting subtrees are in FolderCopy.cpp.

#include "ZuduComponents/records/RecordAccess.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/FolderTree.h"
#include "platform/database/Sql.h"

#include <QStringList>

namespace {

/// A protected folder that other parts of the program rely on, with the names it has had in older databases.
struct SystemFolder {
    FolderType type;
    QStringList names;
};

const SystemFolder phoneCallNotes{FT_Notes, {"Phone Calls Notes", "Phone Call Notes"}};
const SystemFolder contacts{FT_CONTACTS, {"Contacts"}};
const SystemFolder completedTasks{FT_TASKS, {"Completed Tasks"}};
const SystemFolder allTasks{FT_TASKS, {"All Tasks"}};
const SystemFolder allEvents{FT_EVENTS, {"All Events"}};

/// The first name that has a folder wins.
int systemFolderID(CSession& session, const char* operation, const SystemFolder& folder)
{
    return session.attempt(
        operation,
        [&] {
            for (const QString& name : folder.names) {
                const std::optional<int> id = session.database().queryInteger(
                    "SELECT FLD_ID FROM Folders WHERE FLD_Type=? AND FLD_Protected=1 AND FLD_Name=? ORDER BY FLD_ID",
                    {folder.type, name});
                if (id)
                    return *id;
            }
            return -1;
        },
        -1);
}

} // namespace

std::shared_ptr<CFolder> CSession::GetFolder(int id)
{
    return attempt(__func__, [&] { return records::fetch<CFolder>(*this, id); });
}

std::shared_ptr<CFolder> CSession::GetRoot4Folder(int id)
{
    return attempt(__func__,
                   [&] { return records::fetch<CFolder>(*this, folderTree::pathToTop(database(), id).back()); });
}

int CSession::GetFolderIDByCriteria(const QString& criteria, const Values& values)
{
    const auto firstFolder = [&] {
        return database()
            .queryInteger(selectWhere("SELECT FLD_ID FROM Folders", criteria, "FLD_ID"), values)
            .value_or(-1);
    };
    return attempt(__func__, firstFolder, -1);
}

int CSession::GetFolderID4PhoneCallNotes()
{
    return systemFolderID(*this, __func__, phoneCallNotes);
}

int CSession::GetFolderID4Contacts()
{
    return systemFolderID(*this, __func__, contacts);
}

int CSession::GetFolderID4Completedtasks()
{
    return systemFolderID(*this, __func__, completedTasks);
}

int CSession::GetFolderID4Alltasks()
{
    return systemFolderID(*this, __func__, allTasks);
}

int CSession::GetFolderID4AllEvents()
{
    return systemFolderID(*this, __func__, allEvents);
}

int CSession::protectedFolderID(const QString& name) const
{
    return database()
        .queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Protected=1 AND FLD_Name=? ORDER BY FLD_ID", {name})
        .value_or(-1);
}

bool CSession::LoadRootFolders(CFolders& folders)
{
    return LoadFoldersWithCriteria(folders, "FLD_ParentID=?", {0});
}

bool CSession::LoadChildFolders(CFolders& folders, int parentID)
{
    return LoadFoldersWithCriteria(folders, "FLD_ParentID=?", {parentID});
}

bool CSession::LoadFoldersWithCriteria(CFolders& folders, const QString& criteria, const Values& values)
{
    const QString condition = criteria.isEmpty() ? QString("TRUE") : '(' + criteria + ')';
    return attempt(__func__, [&] {
        records::load(*this, folders, condition + " ORDER BY ifnull(FLD_Name,'') COLLATE NOCASE, FLD_ID", values);
    });
}

std::shared_ptr<CFolder> CSession::CreateFolder()
{
    return trap(__func__, [this] {
        refuseViewer("CSession.CreateFolder");
        return records::create<CFolder>(*this);
    });
}
