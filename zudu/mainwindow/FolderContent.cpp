#include "zudu/mainwindow/FolderContent.h"

#include "ZuduComponents/session/CFolder.h"
#include "zudu/common/Loading.h"
#include "zudu/editors/Editors.h"
#include "zudu/editors/FolderView.h"

#include <algorithm>

FolderContent::FolderContent(Workspace& workspace, Lists lists, QObject* parent)
    : QObject(parent), mWorkspace(workspace), mLists(std::move(lists))
{
    for (const ItemKind& kind : itemKinds())
        connectList(kind.type);
}

bool FolderContent::DisplayFolderContent(int folderID)
{
    if (folderID < 1)
        return false;

    const bool reloading = watching() && mFolderID == folderID;
    bool found = false;
    bool known = true;
    bool shown = guarded(mWorkspace.mainWindow(), "DisplayFolderContent", [&] {
        const std::shared_ptr<CFolder> folder = loadFolder(folderID);
        found = true;
        known = findItemKind(folder->ItemsType()) != nullptr;
        if (!known)
            return;
        show(*folder);
        mWatching = true;
        mContentUpdated = folder->ContentUpdated();
    });
    shown &= known;
    // A folder that is gone leaves the content as it was, and still followed. One whose items could not be shown has
    // replaced it; that is followed only when it is the same folder, so that a failed reload is tried again.
    if (!shown && found && !reloading)
        mWatching = false;
    emit contentShown(mShown);
    return shown;
}

void FolderContent::reload()
{
    if (mShown.isFolder())
        DisplayFolderContent(mFolderID);
}

void FolderContent::showChange(const ItemChange& change)
{
    if (!mShown.isFolder())
        return;
    ItemList* list = shownList();
    if (!list || mShown.type != change.type) {
        // The dates of contacts and tasks have entries among the events.
        if (mShown.type == FT_EVENTS && change.type != FT_Notes && change.type != FT_ALARMS)
            reload();
        return;
    }
    const auto holds = [this](int folderID) { return folderID > 0 && (mShown.gathersAll || folderID == mFolderID); };
    if (!holds(change.folderBefore) && !holds(change.folderAfter))
        return;
    guarded(mWorkspace.mainWindow(), "DisplayFolderContent", [&] {
        list->putItem(change.itemID, holds(change.folderAfter)
                                         ? loadListedItem(change.type, change.itemID, list->columnKeys())
                                         : ListRows());
    });
    // Our own stamp is no news; but where another user had stamped the folder since we read it, their change is
    // still to come in.
    for (const auto& [folderID, before] : change.stampedFrom) {
        if (folderID == mFolderID && before <= mContentUpdated)
            mContentUpdated = std::max(mContentUpdated, change.stamp);
    }
}

void FolderContent::setShownPage(ShownContent::Page page)
{
    mShown.page = page;
    if (!mShown.isFolder()) {
        mShown.gathersAll = false;
        mFolderID = 0;
        // A reload would put the folder back over this page.
        stopWatching();
    }
    emit contentShown(mShown);
}

ItemList* FolderContent::shownList() const
{
    return mShown.page == ShownContent::Page::List ? &mLists(listTypeOf(mShown.type)) : nullptr;
}

void FolderContent::ApplyListViewStyle(ListStyle style)
{
    mStyle = style;
    for (const ItemKind& kind : itemKinds())
        mLists(listTypeOf(kind.type)).setListStyle(style);
}

void FolderContent::connectList(FolderType type)
{
    ItemList& list = mLists(listTypeOf(type));
    connect(&list, &ItemList::openWanted, this, [this, type, handler = list.objectName() + "_DblClick"](int itemID) {
        guarded(mWorkspace.mainWindow(), handler, [&] { openListedItem(mWorkspace, type, itemID); });
    });
    connect(&list, &ItemList::deleteWanted, this, [this, type] { emit deleteWanted(type); });
    connect(&list, &ItemList::menuWanted, this,
            [this, type](const QPoint& position) { emit menuWanted(type, position); });
}

void FolderContent::show(const CFolder& folder)
{
    const FolderType type = folder.ItemsType();
    mFolderID = folder.ID();
    mShown.type = type;
    mShown.gathersAll = gathersAllItems(folder);

    ItemList& list = mLists(listTypeOf(type));
    const bool inList = type != FT_EVENTS || mCalendarViewType == CalendarViewType::EventsList;
    mShown.page = inList ? ShownContent::Page::List : ShownContent::Page::Calendar;
    emit aboutToShow(mShown);
    if (inList)
        showInList(list, folder);
    else
        emit calendarWanted(folder.ID());
    // A folder shown from the tree leaves the keyboard there, where Delete and F2 act on the folder.
    const QWidget* focus = mWorkspace.mainWindow() ? mWorkspace.mainWindow()->focusWidget() : nullptr;
    if (list.isVisible() && !qobject_cast<const FolderView*>(focus))
        list.setFocus();
}

void FolderContent::showInList(ItemList& list, const CFolder& folder)
{
    // The user may have chosen other columns since the list was last filled.
    list.BuildListColumnHeaders();
    try {
        list.setItems(loadListed(folder, list.columnKeys()));
    } catch (...) {
        list.setItems({});
        throw;
    }
}
