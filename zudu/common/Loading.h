#pragma once

// Loading through the program's session, with every failure thrown as a Failure that is ready for the error box.

#include "zudu/common/ErrorBox.h"
#include "zudu/common/ItemKinds.h"

class CFolder;

inline const QString folderDeletedText =
    "This folder was deleted by another user. Please click on another folder to refresh the information.";

/// The session's last error, to be thrown after one of its operations has failed.
Failure sessionFailure();
/// Throws sessionFailure() unless the operation has succeeded.
void checkSession(bool succeeded);

/// These two never give null: what is gone "was deleted by another user".
std::shared_ptr<CFolder> loadFolder(int folderID);
ItemPtr loadItem(FolderType type, int itemID);

/// Whether it is "All Events" or "All Tasks".
bool gathersAllItems(const CFolder& folder);
/// What the folder shows: its own items, or all of its kind.
Items loadItems(const CFolder& folder);
/// The same for a list that shows the columns of `keys`. Contacts come with only what those columns show, so that a
/// large folder is listed quickly and held in little memory: they are for the list alone.
Items loadListed(const CFolder& folder, const QStringList& keys);
/// Every contact, for such a list.
Items loadListedContacts(const QStringList& keys);
