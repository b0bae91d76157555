// Copying and deleting a folder with everything in and below it, each as one transaction.

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/records/RecordAccess.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/FolderTree.h"
#include "platform/database/DatabaseError.h"

#include <algorithm>
#include <functional>

namespace {

/// What copying and deleting do with the items of a folder of one kind. Both fail by throwing.
struct FolderContent {
    FolderType type;
    std::function<void(CSession& session, int sourceID, int copyID)> copy;
    std::function<void(CSession& session, int folderID)> remove;
};

/// Through the session's own operations, so that each item brings its sub-records and derived entries along.
template <typename Kind>
FolderContent itemsOfKind(FolderType type, bool (CSession::*load)(KeyedCollection<Kind>&, int),
                          std::shared_ptr<Kind> (CSession::*duplicate)(int), bool (CSession::*remove)(int))
{
    return {
        type,
        [=](CSession& session, int sourceID, int copyID) {
            KeyedCollection<Kind> items;
            session.require((session.*load)(items, sourceID));
            for (const auto& item : items) {
                const auto copy = session.require((session.*duplicate)(item->ID()));
                copy->SetFolderID(copyID);
                session.require(copy->Save());
            }
        },
        [=](CSession& session, int folderID) {
            KeyedCollection<Kind> items;
            session.require((session.*load)(items, folderID));
            for (const auto& item : items)
                session.require((session.*remove)(item->ID()));
        },
    };
}

const FolderContent contents[] = {
    itemsOfKind(FT_CONTACTS, &CSession::LoadContacts4Folder, &CSession::DuplicateContact, &CSession::DeleteContact),
    itemsOfKind(FT_TASKS, &CSession::LoadTasks4Folder, &CSession::DuplicateTask, &CSession::DeleteTask),
    itemsOfKind(FT_Notes, &CSession::LoadNotes4Folder, &CSession::DuplicateNote, &CSession::DeleteNote),
    itemsOfKind(FT_EVENTS, &CSession::LoadEvents4Folder, &CSession::DuplicateEvent, &CSession::DeleteEvent),
    itemsOfKind(FT_ALARMS, &CSession::LoadAlarms4Folder, &CSession::DuplicateAlarm, &CSession::DeleteAlarm),
};

/// Null for a folder of no known kind, whose items are left alone.
const FolderContent* contentOf(const CFolder& folder)
{
    const auto found = std::ranges::find(contents, folder.ItemsType(), &FolderContent::type);
    return found == std::end(contents) ? nullptr : found;
}

std::shared_ptr<CFolder> existingFolder(CSession& session, int id)
{
    auto folder = records::fetch<CFolder>(session, id);
    if (!folder)
        throw Error(databaseError::noRow, QString("There is no folder %1").arg(id));
    return folder;
}

CFolders childrenOf(CSession& session, int folderID)
{
    CFolders children;
    session.require(session.LoadChildFolders(children, folderID));
    return children;
}

/// Depth first: the folder's row, its items, and then each subfolder in name order.
void copyTree(CSession& session, folderTree::Visits& visits, int sourceID, int parentID)
{
    visits.enter(sourceID);
    const auto copy = existingFolder(session, sourceID);
    copy->SetID(session.drawID(CFolder::table.key.sequence));
    copy->SetParentID(parentID);
    copy->SetProtected(false);
    copy->ResetFlags();
    session.require(copy->Save());

    if (const FolderContent* content = contentOf(*copy))
        content->copy(session, sourceID, copy->ID());
    for (const auto& child : childrenOf(session, sourceID))
        copyTree(session, visits, child->ID(), copy->ID());
}

/// Depth first: the folder's items, its subfolders, and then its row.
void deleteTree(CSession& session, folderTree::Visits& visits, const CFolder& folder)
{
    visits.enter(folder.ID());
    if (const FolderContent* content = contentOf(folder))
        content->remove(session, folder.ID());
    for (const auto& child : childrenOf(session, folder.ID()))
        deleteTree(session, visits, *child);
    records::deleteRow(session, CFolder::table, folder.ID());
}

/// Whether the folder is `ancestorID` or lies below it.
bool liesWithin(Connection& database, int folderID, int ancestorID)
{
    const std::vector<int> path = folderTree::pathToTop(database, folderID);
    return std::ranges::find(path, ancestorID) != path.end();
}

ProcedureError copyRefused(int code, const QString& description)
{
    return {"CSession.CopyFolder", code, description};
}

} // namespace

bool CSession::CopyFolder(int id, int newParentID)
{
    return attempt(__func__, [&] {
        refuseViewer("CSession.CopyFolder");
        const auto source = records::fetch<CFolder>(*this, id);
        if (!source)
            return false;

        if (database().hasRows("SELECT 1 FROM Folders WHERE FLD_Name=? AND FLD_ParentID=?",
                               {source->Name(), newParentID}))
            throw copyRefused(sessionError::nameInDestination,
                              "The destination folder contains a folder with the same name");
        // The copy must lie outside the source, or the walk would find the copy among the folders to copy.
        if (newParentID != 0 && liesWithin(database(), newParentID, id))
            throw copyRefused(sessionError::destinationInSource, "The destination folder is a child of source folder");

        inOwnTransaction([&] {
            folderTree::Visits visits;
            copyTree(*this, visits, id, newParentID);
        });
        return true;
    });
}

bool CSession::DeleteFolder(int id)
{
    return attempt(__func__, [&] {
        refuseViewer("CSession.DeleteFolder");
        Transaction transaction(database());
        const auto folder = records::fetch<CFolder>(*this, id);
        if (!folder)
            return false;
        folderTree::Visits visits;
        deleteTree(*this, visits, *folder);
        transaction.commit();
        return true;
    });
}
