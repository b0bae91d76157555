#include "zudu/common/ItemListModel.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "platform/database/CaseFolding.h"
#include "zudu/common/Colors.h"
#include "zudu/common/Contrast.h"
#include "zudu/common/FieldTables.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Icons.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace {

/// More than any cell shows, and enough to sort by.
constexpr qsizetype longestCellText = 300;
/// The room between the read places of rows given together.
constexpr qint64 readPlaceGap = qint64(1) << 20;

/// Folds case and drops accents, so that comparing code units puts "émile" between "Ed" and "Eve". A text that is
/// its own alone is folded where it is.
QString sortText(QString text)
{
    text.truncate(longestCellText);
    QString folded = std::move(text).toCaseFolded();
    if (std::ranges::any_of(std::as_const(folded), [](QChar each) { return each.unicode() >= 0x80; }))
        folded = folded.normalized(QString::NormalizationForm_D).removeIf([](QChar each) { return each.isMark(); });
    return folded;
}

/// A column holds either numbers and dates, or texts.
struct SortKey {
    explicit SortKey(FieldValue value)
    {
        if (const auto* date = std::get_if<Date>(&value))
            number = date->seconds();
        else if (const auto* integer = std::get_if<int>(&value))
            number = *integer;
        else
            text = sortText(std::move(std::get<QString>(value)));
    }

    bool operator<(const SortKey& other) const
    {
        return number != other.number ? number < other.number : text < other.text;
    }

    qint64 number = 0;
    QString text;
};

/// Compares values of one column as the database orders them; a folded one is text.
int compareStored(const FieldValue& left, const FieldValue& right, bool folded)
{
    if (folded)
        return compareFolded(std::get<QString>(left), std::get<QString>(right));
    if (const auto* date = std::get_if<Date>(&left))
        return date->seconds() < std::get<Date>(right).seconds() ? -1
                                                                 : date->seconds() > std::get<Date>(right).seconds();
    if (const auto* integer = std::get_if<int>(&left))
        return *integer < std::get<int>(right) ? -1 : *integer > std::get<int>(right);
    return std::get<QString>(left).compare(std::get<QString>(right));
}

} // namespace

ItemListModel::ItemListModel(const ItemKind& kind, QObject* parent)
    : QAbstractTableModel(parent), mKind(kind), mIcon(themeIcon(kind.icon))
{
}

void ItemListModel::setColumns(QList<Column> columns)
{
    beginResetModel();
    mColumns = std::move(columns);
    endResetModel();
}

void ItemListModel::setIconColumn(int column)
{
    const int before = std::exchange(mIconColumn, column);
    if (before == column || rowCount() == 0)
        return;
    for (const int changed : {before, column}) {
        if (changed >= 0 && changed < columnCount())
            emit dataChanged(index(0, changed), index(rowCount() - 1, changed), {Qt::DecorationRole});
    }
}

void ItemListModel::setItems(ListRows items)
{
    beginResetModel();
    // Not clear(), which keeps the room of every row: a list let go is to hold none of it.
    mRows = std::vector<Row>();
    mUnpacked.reset();
    mUnpackedShape = nullptr;
    mRows.reserve(items.whole.size() + items.packed.size());
    for (ItemPtr& item : items.whole)
        mRows.push_back({.item = std::move(item)});
    for (PackedRecord& item : items.packed)
        mRows.push_back({.packed = std::move(item)});
    for (size_t place = 0; place < mRows.size(); ++place)
        mRows[place].readPlace = qint64(place) * readPlaceGap;
    readCategories();
    if (mKind.type == FT_TASKS)
        markTasks();
    endResetModel();
}

void ItemListModel::putItem(int itemID, ListRows items, int column, Qt::SortOrder order)
{
    // A packed row may be the last of its shape, which the record unpacked last points into.
    mUnpacked.reset();
    mUnpackedShape = nullptr;
    if (const int row = rowOf(itemID); row >= 0) {
        beginRemoveRows({}, row, row);
        mRows.erase(mRows.begin() + row);
        endRemoveRows();
    }
    std::vector<Row> added;
    for (ItemPtr& item : items.whole)
        added.push_back({.item = std::move(item)});
    for (PackedRecord& item : items.packed)
        added.push_back({.packed = std::move(item)});
    QHash<int, bool> meansCompleted;
    for (Row& row : added) {
        readCategory(row);
        if (mKind.type == FT_TASKS)
            markTask(row, meansCompleted);
        placeInReadOrder(row);
        const QString& key = mColumns.value(column).key;
        const SortKey sortKey(valueOf(row, key));
        // The first row that sorts after the new one; the rows sort so already. A sort keeps the read order of rows
        // that tie, in either direction.
        const auto comesBefore = [&](const SortKey& left, const SortKey& right) {
            return order == Qt::AscendingOrder ? left < right : right < left;
        };
        size_t low = 0;
        size_t high = mRows.size();
        while (low < high) {
            const size_t middle = (low + high) / 2;
            const SortKey there(valueOf(mRows[middle], key));
            if (comesBefore(sortKey, there) ||
                (!comesBefore(there, sortKey) && row.readPlace < mRows[middle].readPlace))
                high = middle;
            else
                low = middle + 1;
        }
        beginInsertRows({}, int(low), int(low));
        mRows.insert(mRows.begin() + qsizetype(low), std::move(row));
        endInsertRows();
    }
}

int ItemListModel::rowOf(int itemID) const
{
    for (size_t row = 0; row < mRows.size(); ++row) {
        if (idAt(int(row)) == itemID)
            return int(row);
    }
    return -1;
}

int ItemListModel::idAt(int row) const
{
    const Row& at = mRows[row];
    return at.item ? at.item->ID() : at.packed->ID();
}

ItemPtr ItemListModel::itemAt(int row) const
{
    const Row& at = mRows[row];
    return at.item ? at.item : std::static_pointer_cast<ItemRecord>(at.packed->unpack());
}

QString ItemListModel::textAt(int row, int column) const
{
    const QString& key = mColumns[column].key;
    const FieldValue value = valueOf(mRows[row], key);
    // Days saved by earlier versions may carry the time at which they were set; it is no part of them.
    if (const auto* date = std::get_if<Date>(&value); date && !date->isZero() && holdsDayOnly(key))
        return formatDate(*date, DateFormat::ShortDate);
    return fieldText(value).left(longestCellText).simplified();
}

int ItemListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mRows.size());
}

int ItemListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mColumns.size());
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
    const Row& row = mRows[index.row()];
    if (role == Qt::DisplayRole)
        return textAt(index.row(), index.column());
    if (role == Qt::DecorationRole && index.column() == mIconColumn)
        return mIcon;
    if (role == Qt::ForegroundRole) {
        const QColor color = colorOf(row);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    if (role == Qt::FontRole && row.completed) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

QVariant ItemListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return mColumns.value(section).caption;
    return {};
}

Qt::ItemFlags ItemListModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

void ItemListModel::sort(int column, Qt::SortOrder order)
{
    // Each key beside its row's place, so that comparing reads one array in order.
    struct PlacedKey {
        SortKey key;
        qint64 readPlace;
        size_t place;
    };
    std::vector<PlacedKey> keys;
    keys.reserve(mRows.size());
    for (size_t place = 0; place < mRows.size(); ++place)
        keys.push_back({SortKey(valueOf(mRows[place], mColumns[column].key)), mRows[place].readPlace, place});
    // Rows that tie stand in their read order, in either direction, whatever order an earlier sort left them in: as
    // a fresh read sorted so shows them.
    std::ranges::sort(keys, [&](const PlacedKey& left, const PlacedKey& right) {
        if (order == Qt::AscendingOrder ? left.key < right.key : right.key < left.key)
            return true;
        if (order == Qt::AscendingOrder ? right.key < left.key : left.key < right.key)
            return false;
        return left.readPlace < right.readPlace;
    });

    beginResetModel();
    std::vector<Row> sorted;
    sorted.reserve(mRows.size());
    for (const PlacedKey& placed : keys)
        sorted.push_back(std::move(mRows[placed.place]));
    mRows = std::move(sorted);
    endResetModel();
}

const ItemRecord& ItemListModel::recordOf(const Row& row, bool filled) const
{
    if (row.item)
        return *row.item;
    // Each row of a shape fills the same fields.
    if (mUnpackedShape != &row.packed->shape()) {
        mUnpacked = std::static_pointer_cast<ItemRecord>(row.packed->shape().make());
        mUnpackedShape = &row.packed->shape();
    }
    if (filled)
        row.packed->unpackInto(*mUnpacked);
    return *mUnpacked;
}

void ItemListModel::readCategories()
{
    mCategories.clear();
    for (const Row& row : mRows)
        readCategory(row);
}

void ItemListModel::readCategory(const Row& row)
{
    const int id = recordOf(row).CategoryID();
    if (id < 1 || mCategories.contains(id))
        return;
    Category& known = mCategories[id];
    if (const auto category = gobjSession->GetCategory(id)) {
        known.name = category->Name();
        // Black is the default, and stands for the palette's text colour.
        if (category->Color() != 0 && mKind.type != FT_ALARMS)
            known.color = fromStoredColor(category->Color());
    }
}

void ItemListModel::markTasks()
{
    QHash<int, bool> meansCompleted;
    for (Row& row : mRows)
        markTask(row, meansCompleted);
}

void ItemListModel::markTask(Row& row, QHash<int, bool>& meansCompleted) const
{
    const auto& task = static_cast<const CTask&>(recordOf(row));
    if (!meansCompleted.contains(task.StatusID()))
        meansCompleted[task.StatusID()] = gobjSession->taskStatusName(task.StatusID()).contains("Completed");
    row.completed = task.Completed() == 100 || meansCompleted[task.StatusID()];
    row.overdue = !row.completed && !task.DueDate().isZero() && task.DueDate() < Clock::now();
}

/// Rows stand on the list's own background. Overdue red is toned to read on it; a category's text colour is kept
/// wherever it reads there, and gives way to the palette's text colour elsewhere (white text chosen for a red back
/// colour would leave an empty row on white).
QColor ItemListModel::colorOf(const Row& row) const
{
    const QPalette palette = QGuiApplication::palette();
    const QColor background = palette.color(QPalette::Base);
    if (row.overdue)
        return readableOn(Qt::red, background);
    const QColor color = mCategories.value(recordOf(row).CategoryID()).color;
    return color.isValid() ? legibleOr(color, background, palette.color(QPalette::Text)) : color;
}

FieldValue ItemListModel::valueOf(const Row& row, const QString& key) const
{
    // A column that shows a field as it is reads only that field of a packed row.
    if (row.packed && key != u"CAT_Name" && key != contactNameKey) {
        const ItemRecord& unpacked = recordOf(row, false);
        if (const RecordField* field = unpacked.listedField(key)) {
            std::optional<FieldValue> value = row.packed->value(*field);
            return value ? std::move(*value) : unpacked.value(*field);
        }
    }
    const ItemRecord& item = recordOf(row);
    if (key == u"CAT_Name")
        return mCategories.value(item.CategoryID()).name;
    if (key == contactNameKey) {
        const auto& contact = static_cast<const CContact&>(item);
        return contact.FirstName().isEmpty() && contact.LastName().isEmpty() ? contact.Company() : contact.FullName();
    }
    return item.listValue(key);
}

bool ItemListModel::readsBefore(const Row& left, const Row& right) const
{
    for (const ItemTable::Ordering& ordering : mKind.table->kind.order) {
        if (const int compared =
                compareStored(valueOf(left, ordering.column), valueOf(right, ordering.column), ordering.folded))
            return compared < 0;
    }
    const auto idOf = [](const Row& row) { return row.item ? row.item->ID() : row.packed->ID(); };
    return idOf(left) < idOf(right);
}

void ItemListModel::placeInReadOrder(Row& row)
{
    std::vector<Row*> read;
    read.reserve(mRows.size());
    for (Row& each : mRows)
        read.push_back(&each);
    std::ranges::sort(read, {}, &Row::readPlace);
    const auto after = std::ranges::partition_point(read, [&](const Row* each) { return !readsBefore(row, *each); });
    const auto placeBetween = [&] {
        const qint64 low = after == read.begin() ? -readPlaceGap : (*(after - 1))->readPlace;
        const qint64 high = after == read.end() ? low + 2 * readPlaceGap : (*after)->readPlace;
        if (high - low < 2)
            return false;
        row.readPlace = low + (high - low) / 2;
        return true;
    };
    if (placeBetween())
        return;
    // No room is left there: the places are given anew, with room between.
    for (size_t place = 0; place < read.size(); ++place)
        read[place]->readPlace = qint64(place) * readPlaceGap;
    placeBetween();
}
