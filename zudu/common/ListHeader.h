#pragma once

#include "zudu/common/FieldTables.h"

#include <QHeaderView>

class ItemListModel;

/// The header of an item list: gives the model the columns of the stored layout, and stores what the user changes.
///
/// Columns without a stored width share the list's width, until the user sizes one.
class ListHeader : public QHeaderView {
    Q_OBJECT

public:
    ListHeader(ListType type, ItemListModel& model, QWidget* parent = nullptr);

    /// Does nothing when the columns are those shown already. `withContactName` puts that column first.
    void build(bool withContactName);
    void save() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void saveWidths() const;
    void applyWidths();
    int readableWidth(int column) const;

    ListType mType;
    ItemListModel& mModel;
    QList<int> mStoredWidths;
    bool mArranging = false;
    bool mSizedByUser = false;
    bool mEverShown = false;
};
