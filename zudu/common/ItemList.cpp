#include "zudu/common/ItemList.h"

#include "platform/base/Memory.h"
#include "zudu/common/Icons.h"
#include "zudu/common/ItemDrag.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/common/ListHeader.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

/// Below this, what a tree view keeps of rows that are gone is not worth a new view.
constexpr int manyRows = 1000;

const ItemKind& kindOf(ListType type)
{
    return itemKind(type == ListType::CalendarContacts ? FT_CONTACTS : static_cast<FolderType>(type));
}

/// Neighbouring rows become one range, which keeps a large selection cheap.
QItemSelection selectionOf(const ItemListModel& model, const std::function<bool(int row)>& wanted)
{
    QItemSelection selection;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!wanted(row))
            continue;
        const int first = row;
        while (row + 1 < model.rowCount() && wanted(row + 1))
            ++row;
        selection.select(model.index(first, 0), model.index(row, model.columnCount() - 1));
    }
    return selection;
}

QList<int> selectedRows(const QItemSelectionModel& selection)
{
    QList<int> rows;
    for (const QItemSelectionRange& range : selection.selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void arrangeIcons(QListView& view, bool large)
{
    const QFontMetrics font = view.fontMetrics();
    const int icon = view.style()->pixelMetric(large ? QStyle::PM_LargeIconSize : QStyle::PM_SmallIconSize);
    view.setViewMode(large ? QListView::IconMode : QListView::ListMode);
    view.setIconSize({icon, icon});
    view.setGridSize(large ? QSize(18 * font.averageCharWidth(), icon + 3 * font.height())
                           : QSize(icon + 28 * font.averageCharWidth(), std::max(icon, font.height()) + 6));
    view.setWordWrap(large);
    view.setFlow(QListView::LeftToRight);
    view.setWrapping(true);
    view.setResizeMode(QListView::Adjust);
    view.setMovement(QListView::Static);
    // Static movement has just turned this off.
    view.setDragEnabled(true);
}

} // namespace

/// Turns what the user does in either view into the list's signals.
template <typename Base>
class ItemList::View : public Base {
public:
    explicit View(ItemList& list) : mList(list) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Delete)
            emit mList.deleteWanted();
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            mList.openCurrent();
        else
            moveWith(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        Base::focusInEvent(event);
        // Reached by Tab with nothing selected, the row that the view makes current is selected too, so that what
        // the commands act on is the row that the focus frame shows.
        const QModelIndex current = this->currentIndex();
        const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        if (tabbed && current.isValid() && !this->selectionModel()->hasSelection())
            this->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void contextMenuEvent(QContextMenuEvent* event) override { emit mList.menuWanted(event->globalPos()); }
    void startDrag(Qt::DropActions) override { mList.dragCurrent(); }

private:
    /// A move by the keyboard selects the row it reaches, as a click does. The view alone would leave a row that was
    /// made current without being selected, as the first row is when the list gets the focus, as it was.
    void moveWith(QKeyEvent* event)
    {
        Base::keyPressEvent(event);
        static constexpr Qt::Key moves[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                            Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
        const QModelIndex current = this->currentIndex();
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            std::ranges::find(moves, event->key()) != std::end(moves) && current.isValid() &&
            !this->selectionModel()->isSelected(current))
            this->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    ItemList& mList;
};

ItemList::ItemList(ListType type, QWidget* parent)
    : QStackedWidget(parent), mType(type), mModel(new ItemListModel(kindOf(type), this)),
      mReport(new View<QTreeView>(*this)), mIcons(new View<QListView>(*this)), mHeader(new ListHeader(type, *mModel))
{
    setObjectName(QString(type == ListType::CalendarContacts ? "lvCalendar" : "lv") + kindOf(type).plural);

    setUpReport();
    addView(mIcons);
    mIcons->setSelectionModel(mReport->selectionModel());
    connect(mHeader, &QHeaderView::sectionClicked, this, &ItemList::sortBy);
    connect(mHeader, &QHeaderView::sectionMoved, this, &ItemList::followFirstShownColumn);

    setListStyle(ListStyle::Report);
}

void ItemList::setUpReport()
{
    mReport->setHeader(mHeader);
    // The tree view keeps its first column in place for the tree's lines, which a list does not draw.
    mHeader->setFirstSectionMovable(true);
    mReport->setRootIsDecorated(false);
    mReport->setUniformRowHeights(true);
    mReport->setAllColumnsShowFocus(true);
    mHeader->setSectionsClickable(true);
    addView(mReport);
}

void ItemList::renewReport()
{
    QTreeView* old = mReport;
    const bool shown = currentWidget() == old;
    mReport = new View<QTreeView>(*this);
    setUpReport();
    // The old selection goes with the old view.
    mIcons->setSelectionModel(mReport->selectionModel());
    if (shown) {
        setCurrentWidget(mReport);
        setFocusProxy(mReport);
    }
    removeWidget(old);
    old->hide();
    // The list's header and its rows are the new view's now; what the old one does until it goes is to reach
    // neither.
    old->setHeader(new QHeaderView(Qt::Horizontal));
    old->setModel(nullptr);
    // Later, as this may come from one of its own signals; what it held is then handed back.
    QTimer::singleShot(0, this, [old] {
        delete old;
        returnFreedMemory();
    });
}

void ItemList::setListStyle(ListStyle style)
{
    mStyle = style;
    if (style != ListStyle::Report)
        arrangeIcons(*mIcons, style == ListStyle::Icons);
    setCurrentWidget(view());
    setFocusProxy(view());
    BuildListColumnHeaders();
}

void ItemList::setItems(ListRows items)
{
    const std::optional<ListedItems> released = std::exchange(mReleased, std::nullopt);
    rearrange([&] { mModel->setItems(std::move(items)); }, released);
}

void ItemList::release()
{
    if (mReleased)
        return;
    // Only which rows were selected is kept: the records go with the rows.
    ListedItems listed = listedIDs();
    mReleasedScroll = view()->verticalScrollBar()->value();
    const bool many = mModel->rowCount() > manyRows;
    mModel->setItems({});
    mReleased = std::move(listed);
    // A tree view keeps room for every row that it has laid out, also once they are gone; a new one holds none.
    if (many)
        renewReport();
}

void ItemList::setItemsAgain(ListRows items)
{
    if (!mReleased) {
        setItems(std::move(items));
        return;
    }
    // A sort keeps the order of the rows that tie, which earlier sorts gave them.
    QHash<int, qsizetype> places;
    for (qsizetype place = 0; place < mReleased->all.size(); ++place)
        places.insert(mReleased->all[place], place);
    const auto placeOf = [&](int id) { return places.value(id, places.size()); };
    std::ranges::stable_sort(items.whole, {}, [&](const ItemPtr& item) { return placeOf(item->ID()); });
    std::ranges::stable_sort(items.packed, {}, [&](const PackedRecord& row) { return placeOf(row.ID()); });
    setItems(std::move(items));
}

void ItemList::putItem(int itemID, ListRows items)
{
    if (mReleased)
        return;
    QItemSelectionModel& selection = *view()->selectionModel();
    const int before = mModel->rowOf(itemID);
    const bool selected = before >= 0 && selection.isRowSelected(before);
    const bool current = before >= 0 && view()->currentIndex().row() == before;
    const int scrolled = view()->verticalScrollBar()->value();
    mModel->putItem(itemID, std::move(items), std::min(mSortColumn, mModel->columnCount() - 1), mSortOrder);
    if (const int row = mModel->rowOf(itemID); row >= 0 && selected) {
        selection.select(QItemSelection(mModel->index(row, 0), mModel->index(row, mModel->columnCount() - 1)),
                         QItemSelectionModel::Select);
        if (current)
            selection.setCurrentIndex(
                mModel->index(row, mStyle == ListStyle::Report ? mHeader->logicalIndex(0) : mIcons->modelColumn()),
                QItemSelectionModel::NoUpdate);
    } else if (row < 0 && current && !selection.hasSelection() && mModel->rowCount() > 0) {
        // Gone from the list, as after a delete: the row now in its place is selected, so that what the commands act
        // on is the row that the focus frame shows.
        selectRow(before);
    }
    view()->verticalScrollBar()->setValue(scrolled);
}

bool ItemList::BuildListColumnHeaders()
{
    const QList<ItemListModel::Column> before = mModel->columns();
    rearrange([this] { mHeader->build(mType == ListType::Contacts && mStyle != ListStyle::Report); });
    followFirstShownColumn();
    return mModel->columns() != before;
}

QStringList ItemList::columnKeys() const
{
    QStringList keys;
    for (const ItemListModel::Column& column : mModel->columns())
        keys.append(column.key);
    return keys;
}

void ItemList::SaveListColumnLayouts() const
{
    mHeader->save();
}

ListedItems ItemList::listedItems() const
{
    ListedItems items = listedIDs();
    for (const int row : selectedRows(*view()->selectionModel()))
        items.selectedItems.append(mModel->itemAt(row));
    return items;
}

ListedItems ItemList::listedIDs() const
{
    ListedItems items{.current = currentID()};
    for (int row = 0; row < mModel->rowCount(); ++row)
        items.all.append(mModel->idAt(row));
    for (const int row : selectedRows(*view()->selectionModel()))
        items.selected.append(mModel->idAt(row));
    return items;
}

void ItemList::selectRows(const std::function<bool(int row)>& wanted)
{
    const QItemSelection selection = selectionOf(*mModel, wanted);
    view()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty())
        makeCurrent(selection.first().top());
}

void ItemList::selectItem(int itemID)
{
    selectRows([&](int row) { return mModel->idAt(row) == itemID; });
}

void ItemList::selectRow(int row)
{
    selectRows([wanted = std::min(row, mModel->rowCount() - 1)](int each) { return each == wanted; });
}

bool ItemList::selectByInitial(const QString& key, const QString& initial)
{
    const QList<ItemListModel::Column>& columns = mModel->columns();
    const auto found = std::ranges::find(columns, key, &ItemListModel::Column::key);
    if (found == columns.end())
        return false;

    const int column = int(found - columns.begin());
    const bool digits = initial == u"0-9";
    const QChar wanted = initial.isEmpty() ? QChar() : initial.front().toLower();
    view()->setFocus();
    selectRows([&](int row) {
        const QString text = mModel->textAt(row, column);
        if (text.isEmpty())
            return false;
        const QChar first = text.front();
        return digits ? first >= u'0' && first <= u'9' : first.toLower() == wanted;
    });
    return true;
}

QAbstractItemView* ItemList::view() const
{
    return mStyle == ListStyle::Report ? static_cast<QAbstractItemView*>(mReport) : mIcons;
}

void ItemList::addView(QAbstractItemView* view)
{
    view->setModel(mModel);
    view->setAccessibleName(kindOf(mType).plural);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setDragEnabled(true);
    connect(view, &QAbstractItemView::doubleClicked, this, &ItemList::openCurrent);
    addWidget(view);
}

void ItemList::sortBy(int column)
{
    rearrange([&] {
        mSortColumn = column;
        mSortOrder = mSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    });
}

void ItemList::followFirstShownColumn()
{
    const int first = std::max(mHeader->logicalIndex(0), 0);
    mModel->setIconColumn(first);
    mIcons->setModelColumn(first);
}

void ItemList::rearrange(const std::function<void()>& change, const std::optional<ListedItems>& listed)
{
    const ListedItems before = listed ? *listed : listedIDs();
    change();
    mSortColumn = std::min(mSortColumn, mModel->columnCount() - 1);
    mModel->sort(mSortColumn, mSortOrder);
    if (listed) {
        // As far down as when the rows were let go, as a list that kept them stays.
        view()->doItemsLayout();
        view()->verticalScrollBar()->setValue(mReleasedScroll);
    }
    if (before.selected.isEmpty())
        return;

    const QSet<int> selected(before.selected.begin(), before.selected.end());
    selectRows([&](int row) { return selected.contains(mModel->idAt(row)); });
    for (const int row : selectedRows(*view()->selectionModel())) {
        if (mModel->idAt(row) == before.current)
            makeCurrent(row);
    }
}

void ItemList::makeCurrent(int row)
{
    const QModelIndex index =
        mModel->index(row, mStyle == ListStyle::Report ? mHeader->logicalIndex(0) : mIcons->modelColumn());
    view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view()->scrollTo(index);
}

int ItemList::currentID() const
{
    const QList<int> rows = selectedRows(*view()->selectionModel());
    if (rows.isEmpty())
        return 0;
    const int current = view()->currentIndex().row();
    return mModel->idAt(rows.contains(current) ? current : rows.first());
}

void ItemList::openCurrent()
{
    if (const int itemID = currentID())
        emit openWanted(itemID);
}

void ItemList::dragCurrent()
{
    const int itemID = currentID();
    if (itemID == 0)
        return;
    auto* data = new QMimeData;
    data->setData(itemMimeType, kindOf(mType).tag(itemID).toLatin1());
    auto* drag = new QDrag(view());
    drag->setMimeData(data);
    drag->setPixmap(themeIcon(kindOf(mType).icon).pixmap(22));
    drag->exec(Qt::MoveAction);
}
