#include "zudu/common/Loading.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Globals.h"

namespace {

template <typename Pointer>
Pointer required(Pointer record, const QString& deletedText)
{
    if (!record)
        throw Failure(deletedText);
    return record;
}

} // namespace

Failure sessionFailure()
{
    return sessionFailure(*gobjSession);
}

bool failedAsChangedMeanwhile(const CSession& session)
{
    return session.GetErrorCode() == sessionError::changedMeanwhile;
}

Failure sessionFailure(const CSession& session)
{
    return Failure(session.GetEntireErrorDesc());
}

void checkSession(bool succeeded)
{
    checkSession(*gobjSession, succeeded);
}

void checkSession(const CSession& session, bool succeeded)
{
    if (!succeeded)
        throw sessionFailure(session);
}

void detail::clearSessionError()
{
    gobjSession->ClearError();
}

void detail::throwIfSessionFailed()
{
    if (gobjSession->GetErrorFlag())
        throw sessionFailure();
}

std::shared_ptr<CFolder> loadFolder(int folderID)
{
    return required(unlessFailed([&] { return gobjSession->GetFolder(folderID); }), folderDeletedText);
}

std::shared_ptr<CFolder> loadDestination(int folderID)
{
    std::shared_ptr<CFolder> folder = unlessFailed([&] { return gobjSession->GetFolder(folderID); });
    if (!folder)
        gobjSession->folderFoundGone(folderID);
    return required(std::move(folder), folderDeletedText);
}

ItemPtr loadItem(FolderType type, int itemID)
{
    return required(unlessFailed([&] { return itemKind(type).get(*gobjSession, itemID); }), itemDeletedText);
}

bool gathersAllItems(const CFolder& folder)
{
    return folder.IsAllEventsFolder() || folder.IsAllTasksFolder();
}

namespace {

PackedRecords listedContacts(const QStringList& keys, const QString& criteria, const Values& values)
{
    PackedRecords contacts;
    checkSession(gobjSession->LoadListedContacts(contacts, keys, criteria, values));
    return contacts;
}

} // namespace

ListRows loadListed(const CFolder& folder, const QStringList& keys)
{
    if (folder.ItemsType() != FT_CONTACTS)
        return loadItems(folder);
    return listedContacts(keys, CContact::table.inFolder, {folder.ID()});
}

ListRows loadListedItem(FolderType type, int itemID, const QStringList& keys)
{
    if (type == FT_CONTACTS)
        return listedContacts(keys, "CNT_ID = ?", {itemID});
    ItemPtr item = unlessFailed([&] { return itemKind(type).get(*gobjSession, itemID); });
    return item ? Items{std::move(item)} : Items{};
}

PackedRecords loadListedContacts(const QStringList& keys)
{
    return listedContacts(keys, {}, {});
}

Items loadItems(const CFolder& folder)
{
    const ItemKind& kind = itemKind(folder.ItemsType());
    // All of the kind come as one folder's would.
    std::optional<Items> items = gathersAllItems(folder)
                                     ? kind.loadWithCriteria(*gobjSession, "1=1 " + kind.table->orderBy)
                                     : kind.loadForFolder(*gobjSession, folder.ID());
    if (!items)
        throw sessionFailure();
    return std::move(*items);
}
