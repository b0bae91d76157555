#pragma once

#include "zudu/common/FieldTables.h"
#include "zudu/common/ItemKinds.h"
#include "zudu/common/Workspace.h"

#include <QStackedWidget>

#include <functional>
#include <optional>

class ItemListModel;
class ListHeader;
class QAbstractItemView;
class QListView;
class QTreeView;

/// The values are those of the setting.
enum class ListStyle { Icons = 0, SmallIcons = 1, Report = 3 };

/// A list of items in one of three styles, with the user's columns. It sorts itself and keeps the selection by item.
class ItemList : public QStackedWidget {
    Q_OBJECT

public:
    /// Its objectName follows from the type: lvContacts, lvCalendarContacts and so on.
    explicit ItemList(ListType type, QWidget* parent = nullptr);

    void setListStyle(ListStyle style);
    void setItems(ListRows items);
    /// Drops the rows of a list that is no longer shown, so that their records are freed. The selection is kept by
    /// item, as over any change of items, and comes back with the next setItems, as does how far the list was
    /// scrolled.
    void release();
    /// setItems for a released list that is shown again with the same items: they come back in the order that they
    /// were listed in, also where the sorted column ties.
    void setItemsAgain(ListRows items);
    /// Replaces the item's row by `items`, as loaded anew for the columns (none when it is gone or no longer listed),
    /// each in its sorted place. The other rows keep their order, the selection stays, with the item's row in it when
    /// it was, and so does how far the list is scrolled.
    void putItem(int itemID, ListRows items);
    /// Whether the rows were dropped by release and not set again since.
    bool isReleased() const { return mReleased.has_value(); }

    /// Takes over the stored columns and the custom fields' names, where they differ from what is shown. True when
    /// the columns changed: items loaded for the old ones may lack the values of the new.
    bool BuildListColumnHeaders();
    /// The field keys of the columns, for loading only what they show.
    QStringList columnKeys() const;
    void SaveListColumnLayouts() const;

    ListedItems listedItems() const;
    /// These three replace the selection, and scroll to its first row.
    void selectRows(const std::function<bool(int row)>& wanted);
    void selectItem(int itemID);
    /// The last row, when there are fewer.
    void selectRow(int row);
    /// Selects the rows whose text in the column of `key` begins with `initial`, or with a digit for "0-9", in any
    /// case. False, and the selection unchanged, when no column has that key.
    bool selectByInitial(const QString& key, const QString& initial);

    const ItemListModel& model() const { return *mModel; }
    /// The view of the present style.
    QAbstractItemView* view() const;

signals:
    void openWanted(int itemID);
    void deleteWanted();
    void menuWanted(const QPoint& globalPosition);

private:
    template <typename Base>
    class View;

    /// listedItems without the items, which packed rows make anew.
    ListedItems listedIDs() const;
    void addView(QAbstractItemView* view);
    /// Gives the report view the list's header and its look, and adds it.
    void setUpReport();
    /// Puts a new report view in the place of the present one.
    void renewReport();
    void sortBy(int column);
    /// Gives the row's icon, and its text in the icon styles, to the column shown first: where a column dragged to the
    /// front has them at the next start, when the stored layout builds it first.
    void followFirstShownColumn();
    /// Makes a change, sorts the rows, and selects the same items again: those of `listed` when given, else those
    /// selected before.
    void rearrange(const std::function<void()>& change, const std::optional<ListedItems>& listed = {});
    void makeCurrent(int row);
    int currentID() const;
    void openCurrent();
    /// Only the current row travels, also when more are selected.
    void dragCurrent();

    ListType mType;
    ListStyle mStyle = ListStyle::Report;
    ItemListModel* mModel;
    QTreeView* mReport;
    QListView* mIcons;
    ListHeader* mHeader;
    int mSortColumn = 0;
    Qt::SortOrder mSortOrder = Qt::AscendingOrder;
    /// What was listed when the rows were released.
    std::optional<ListedItems> mReleased;
    /// How far it was scrolled then.
    int mReleasedScroll = 0;
};
