#pragma once

#include "ZuduComponents/session/FolderType.h"
#include "platform/base/Date.h"

#include <QList>
#include <QString>

#include <memory>

class ItemRecord;

class QWidget;

/// How an events folder is shown. The values are those of the setting.
enum class CalendarViewType { Daily, FiveDays, Weekly, Monthly, Yearly, EventsList };

/// What the right-hand side of the main window shows.
struct ShownContent {
    enum class Page { Nothing, Today, List, Calendar };

    Page page = Page::Nothing;
    /// The type of the folder shown last, also while the page is Nothing or Today.
    FolderType type = FT_EVENTS;
    /// The folder is "All Events" or "All Tasks", which take no new items.
    bool gathersAll = false;

    bool isFolder() const { return page == Page::List || page == Page::Calendar; }
    bool isListOf(FolderType itemType) const { return page == Page::List && type == itemType; }
};

/// The rows of the shown item list, as item IDs in list order. Empty while no list is shown.
struct ListedItems {
    QList<int> all;
    QList<int> selected;
    /// The selected row that single-item commands act on; 0 when no row is selected.
    int current = 0;
    /// The selected items as the list read them, in the order of `selected`.
    QList<std::shared_ptr<const ItemRecord>> selectedItems;
};

/// What one save did to one item, so that what is shown can follow it without reading its folder again.
struct ItemChange {
    FolderType type = FT_EVENTS;
    int itemID = 0;
    /// The item's folder before the save and after it; 0 where it had none: new, or deleted.
    int folderBefore = 0;
    int folderAfter = 0;
    /// When the save stamped the folders that it changed; null when it stamped none.
    Date stamp;
    /// Each folder that the save stamped, with the stamp that it had just before.
    QList<std::pair<int, Date>> stampedFrom;
};

/// The main window, as the rest of the program sees it.
///
/// These operations show their own failures and throw nothing.
class Workspace {
public:
    virtual ~Workspace() = default;

    /// The parent for dialogs.
    virtual QWidget* mainWindow() = 0;
    /// Moves a window into the main window's bottom left corner, a little inside it and above the status bar.
    virtual void placeAtBottomLeft(QWidget& window) = 0;

    /// The folder selected in the tree; 0 for the root, and when nothing is selected.
    virtual int selectedFolderID() const = 0;
    virtual ShownContent shownContent() const = 0;
    virtual ListedItems listedItems() const = 0;
    /// Selects only the row at this position of the shown list, or its last row when it has fewer.
    virtual void selectRow(int row) = 0;

    /// Loads what is shown again: the shown folder, keeping the selected rows, or the Today page; nothing while nothing
    /// is shown. The folder stays the shown one, whatever the tree has selected meanwhile, and no default view takes
    /// its place.
    virtual void UpdateFolderContent() = 0;
    /// Shows what a save did to one item: the shown list replaces, adds or removes its row alone, keeping its order,
    /// selection and scroll; what else the item may show in (the calendar, the Today page) is loaded again.
    virtual void showItemChange(const ItemChange& change) = 0;
    virtual void ShowTodayPage() = 0;
    /// Clicks the Today page's print element; does nothing without one.
    virtual void printTodayPage() = 0;
    /// Does nothing when the folder is gone.
    virtual void GoToFolder(int folderID) = 0;
    /// Shows the folder as a list and selects the item's row; with `open` its editor comes up as well.
    virtual void GoToItem(FolderType type, int folderID, int itemID, bool open) = 0;
    /// Brings the item's editor forward, or opens one.
    virtual void openItem(FolderType type, int itemID) = 0;
    /// Opens the find dialog on the notes whose title holds `name`.
    virtual void findCallNotes(const QString& name) = 0;

    /// Yearly only once the toolbar's cycle has come to the year, whose window comes and goes; the month is drawn then.
    virtual CalendarViewType calendarViewType() const = 0;

    /// For whoever has opened or closed data, or changed the user: gives the window the look that suits the session,
    /// and loads the folder tree anew when it is connected.
    virtual void showConnectionState() = 0;
    /// For whoever has changed the settings: takes over the list columns and the like.
    virtual void applySettings() = 0;
};
