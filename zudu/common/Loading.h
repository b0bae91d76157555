#pragma once

// The program's side of the session's Boolean-and-last-error interface. A false or null result means that the
// operation failed, and the session holds the error, or that there was nothing: nothing found, nothing to do. These
// tell the two apart and throw every failure as a Failure that is ready for the error box, so that no window reads
// the session's error state itself.

#include "zudu/common/ErrorBox.h"
#include "zudu/common/ItemKinds.h"

class CFolder;
class CSession;

inline const QString folderDeletedText =
    "This folder was deleted by another user. Please click on another folder to refresh the information.";
/// What a user is told on asking for what their rights do not allow.
inline const QString noRightsText = "You don't have rights to insert/edit data";
inline const QString itemDeletedText = "This item was deleted by another user.";

/// The session's last error, to be thrown after one of its operations has failed: of the program's session, or of the
/// one given.
Failure sessionFailure();
Failure sessionFailure(const CSession& session);
/// Throws sessionFailure() unless the operation has succeeded.
void checkSession(bool succeeded);
void checkSession(const CSession& session, bool succeeded);
/// Whether the last operation that failed was a save that found the row changed by another user since it was read,
/// which the window asks the user about rather than reporting.
bool failedAsChangedMeanwhile(const CSession& session);

namespace detail {
/// The two halves of unlessFailed: call that instead.
void clearSessionError();
void throwIfSessionFailed();
} // namespace detail

/// Runs operations of the session from a cleared last error and passes on their result. A false or null result is
/// thrown as sessionFailure() when one of them recorded an error, and otherwise passed on: there was nothing.
template <typename Operation>
auto unlessFailed(Operation&& operation)
{
    detail::clearSessionError();
    auto result = std::forward<Operation>(operation)();
    if (!result)
        detail::throwIfSessionFailed();
    return result;
}

/// These two never give null: what is gone "was deleted by another user".
std::shared_ptr<CFolder> loadFolder(int folderID);
/// loadFolder for a folder that is to take items: one that is gone is refused as a save into it is, and reported to
/// the session's listener first.
std::shared_ptr<CFolder> loadDestination(int folderID);
ItemPtr loadItem(FolderType type, int itemID);

/// Whether it is "All Events" or "All Tasks".
bool gathersAllItems(const CFolder& folder);
/// What the folder shows: its own items, or all of its kind.
Items loadItems(const CFolder& folder);
/// The same for a list that shows the columns of `keys`. Contacts come packed, with only what those columns show, so
/// that a large folder is listed quickly and held in little memory: they are for the list alone.
ListRows loadListed(const CFolder& folder, const QStringList& keys);
/// One item for such a list, also when its folder shows all of its kind; none when it is gone.
ListRows loadListedItem(FolderType type, int itemID, const QStringList& keys);
/// Every contact, for such a list.
PackedRecords loadListedContacts(const QStringList& keys);
