#pragma once

#include "zudu/common/ItemKinds.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QIcon>

#include <optional>
#include <vector>

/// Items of one kind as rows. Cell texts are made on demand; colours and marks are worked out when the items are set.
///
/// Items read in part come packed, and stay so: a row of a large list holds only the values that were read.
class ItemListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        /// For Field2String, or contactNameKey.
        QString key;
        QString caption;

        bool operator==(const Column&) const = default;
    };
    /// The column that names a contact in the icon styles: the full name, or the company of a nameless one.
    static inline const QString contactNameKey = "FullName";

    explicit ItemListModel(const ItemKind& kind, QObject* parent = nullptr);

    const QList<Column>& columns() const { return mColumns; }
    void setColumns(QList<Column> columns);
    /// The column whose cells carry the item's icon.
    void setIconColumn(int column);
    void setItems(ListRows items);
    /// Removes the row of the item, if it has one, and adds `items` (as setItems takes them), each where it sorts by
    /// the column in that order among rows that are sorted so; among rows equal in the column, where the read order
    /// puts it, as a fresh read sorted by the column would show it.
    void putItem(int itemID, ListRows items, int column, Qt::SortOrder order);
    /// The row of the item; -1 for none.
    int rowOf(int itemID) const;

    int idAt(int row) const;
    /// The item as it was read; a packed one is unpacked anew.
    ItemPtr itemAt(int row) const;
    QString textAt(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Stable, and by the values behind the texts. It resets the model.
    void sort(int column, Qt::SortOrder order) override;

private:
    struct Row {
        /// Null when the row is packed.
        ItemPtr item;
        std::optional<PackedRecord> packed;
        bool completed = false;
        bool overdue = false;
        /// Where the row stands in the order in which the rows were given, which a sort keeps for rows that tie; with
        /// room between, for rows put in later.
        qint64 readPlace = 0;
    };

    struct Category {
        QString name;
        /// Invalid for the palette's text colour.
        QColor color;
    };

    /// The item of the row. That of a packed row is the model's own, filled for this call unless not `filled`: it
    /// lasts until the next. Unfilled, only the fields that the shape lacks are the row's: those of a new record.
    const ItemRecord& recordOf(const Row& row, bool filled = true) const;
    void readCategories();
    void readCategory(const Row& row);
    void markTasks();
    void markTask(Row& row, QHash<int, bool>& meansCompleted) const;
    QColor colorOf(const Row& row) const;
    FieldValue valueOf(const Row& row, const QString& key) const;
    /// Whether a read of a folder, or of all items of the kind, gives `left` before `right`.
    bool readsBefore(const Row& left, const Row& right) const;
    /// Gives the row the read place among the others where a read puts it.
    void placeInReadOrder(Row& row);

    const ItemKind& mKind;
    QIcon mIcon;
    int mIconColumn = 0;
    QList<Column> mColumns;
    std::vector<Row> mRows;
    QHash<int, Category> mCategories;
    /// Filled by recordOf from the packed rows.
    mutable ItemPtr mUnpacked;
    mutable const PackedRecord::Shape* mUnpackedShape = nullptr;
};
