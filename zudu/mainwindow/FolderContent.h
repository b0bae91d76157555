#pragma once

#include "platform/base/Date.h"
#include "zudu/common/ItemList.h"
#include "zudu/common/Workspace.h"

#include <QObject>

#include <functional>
#include <memory>

class CFolder;

/// What the right-hand side of the main window shows, and the one place that changes it: a folder's items in the item
/// list of the folder's kind, or in the calendar for an events folder outside the events list; the Today page; or
/// nothing. It is the one that knows which folder is shown, and how fresh that content is; following the folder's
/// changes by other users (ContentWatch) is a state of the shown folder, not a folder of its own.
///
/// Every change ends in contentShown, which the frames and the window follow; nobody else sets what is shown. It does
/// not own the lists; the window that holds them hands them over by type. Opening a row is done here; the Delete key
/// and the pop-up menu are passed on as requests, because their commands belong to the window.
class FolderContent : public QObject {
    Q_OBJECT

public:
    using Lists = std::function<ItemList&(ListType)>;

    FolderContent(Workspace& workspace, Lists lists, QObject* parent = nullptr);

    /// Shows the folder, keeping the selected rows of its list. False, after saying why, when the folder is gone or
    /// its items cannot be loaded; the list is then empty. Nothing happens for a folder ID below 1.
    bool DisplayFolderContent(int folderID);
    /// Shows the shown folder again, keeping the selected rows; under the Today page or nothing it does nothing.
    void reload();
    /// Follows a save of one item: a list of its kind that holds it, or is to, has its row replaced, added or removed
    /// alone; the calendar and a list of events, where contacts and tasks have entries too, are shown again; other
    /// content has nothing of it. Our own save is no news for ContentWatch, unless another user had changed the folder
    /// before it.
    void showChange(const ItemChange& change);

    /// What is shown. The Today page and the empty page are the window's to choose; no folder is followed under them.
    ShownContent shownContent() const { return mShown; }
    void setShownPage(ShownContent::Page page);
    /// The list that shows the folder, or null while the calendar or a page is shown.
    ItemList* shownList() const;
    /// The type of the folder shown last, as a window starts with the one of its previous run.
    void setLastFolderType(FolderType type) { mShown.type = type; }

    ListStyle listStyle() const { return mStyle; }
    /// For the five lists of folders; the calendar's contact list keeps its own.
    void ApplyListViewStyle(ListStyle style);

    /// Takes effect with the next display.
    CalendarViewType calendarViewType() const { return mCalendarViewType; }
    void setCalendarViewType(CalendarViewType type) { mCalendarViewType = type; }

    /// The folder of a List or Calendar page, also while its items could not be loaded; 0 under a page.
    int shownFolderID() const { return mShown.isFolder() ? mFolderID : 0; }
    /// Whether the shown folder's changes by other users are followed: from a display that showed it whole until a
    /// reload is declined, the folder is found gone, or a page takes its place. A failed reload of the same folder
    /// keeps it followed, so that it is tried again.
    bool watching() const { return mWatching && shownFolderID() > 0; }
    /// The shown folder's change stamp as the last display that showed it whole read it.
    Date contentUpdated() const { return mContentUpdated; }
    void stopWatching() { mWatching = false; }

signals:
    /// Before a folder's items are loaded, with what is about to be shown.
    void aboutToShow(const ShownContent& shown);
    /// After every display, whether it succeeded or not, and whenever a page is set.
    void contentShown(const ShownContent& shown);
    /// An events folder is to be drawn in the calendar view of calendarViewType(); the calendar loads only the days
    /// that it shows.
    void calendarWanted(int folderID);
    /// The Delete key in a list, for the kind's delete command.
    void deleteWanted(FolderType type);
    /// The right mouse button in a list, for the kind's menu.
    void menuWanted(FolderType type, const QPoint& globalPosition);

private:
    void connectList(FolderType type);
    void show(const CFolder& folder);
    void showInList(ItemList& list, const CFolder& folder);

    Workspace& mWorkspace;
    Lists mLists;
    ShownContent mShown;
    /// The folder of a List or Calendar page.
    int mFolderID = 0;
    ListStyle mStyle = ListStyle::Report;
    CalendarViewType mCalendarViewType = CalendarViewType::Monthly;
    bool mWatching = false;
    Date mContentUpdated;
};
