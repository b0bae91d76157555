#include "zudu/common/ListHeader.h"

#include "platform/base/DateFormat.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/common/ListLayouts.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

using Columns = QList<ItemListModel::Column>;

Columns inDisplayOrder(const QHeaderView& header, const Columns& columns)
{
    Columns shown;
    for (int position = 0; position < columns.size(); ++position)
        shown.append(columns[header.logicalIndex(position)]);
    return shown;
}

} // namespace

ListHeader::ListHeader(ListType type, ItemListModel& model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), mType(type), mModel(model)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSectionsMovable(true);

    connect(this, &QHeaderView::sectionResized, this, [this] { mSizedByUser |= !mArranging; });
    // At once, because the preferences dialog starts from the stored order.
    connect(this, &QHeaderView::sectionMoved, this, [this] {
        if (!mArranging) {
            mSizedByUser = true;
            save();
        }
    });
}

void ListHeader::build(bool withContactName)
{
    Columns columns;
    if (withContactName)
        columns.append({ItemListModel::contactNameKey, ItemListModel::contactNameKey});
    for (const FindField* field : listColumns(mType))
        columns.append({field->column, headerCaption(*field)});
    if (columns == inDisplayOrder(*this, mModel.columns()))
        return;

    if (mSizedByUser)
        saveWidths();
    if (mType != ListType::CalendarContacts)
        mStoredWidths = listColumnWidths(mType);
    mSizedByUser = false;

    const QScopedValueRollback arranging(mArranging, true);
    for (int column = 0; column < count(); ++column)
        moveSection(visualIndex(column), column);
    mModel.setColumns(std::move(columns));
    applyWidths();
}

void ListHeader::save() const
{
    QList<const FindField*> fields;
    for (const ItemListModel::Column& column : inDisplayOrder(*this, mModel.columns())) {
        if (const FindField* field = findField(mType, column.key))
            fields.append(field);
    }
    storeListColumns(mType, fields);
    // A list that was never on screen has had no width to share.
    if (mEverShown || mSizedByUser)
        saveWidths();
}

void ListHeader::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    mEverShown = true;
    if (!mSizedByUser)
        applyWidths();
}

void ListHeader::saveWidths() const
{
    QList<int> widths;
    for (int position = 0; position < count(); ++position)
        widths.append(sectionSize(logicalIndex(position)));
    storeListColumnWidths(mType, widths);
}

void ListHeader::applyWidths()
{
    const QScopedValueRollback arranging(mArranging, true);

    // Columns that need more than an equal share take it from the others.
    int spare = width();
    int sharing = count();
    for (int column = 0; column < count(); ++column) {
        if (readableWidth(column) > width() / count()) {
            spare -= readableWidth(column);
            --sharing;
        }
    }
    const int share = spare / std::max(sharing, 1);
    for (int column = 0; column < count(); ++column) {
        const int stored = mStoredWidths.value(column);
        resizeSection(column, stored > 0 ? stored : std::max(share, readableWidth(column)));
    }
}

int ListHeader::readableWidth(int column) const
{
    const QString& key = mModel.columns()[column].key;
    const FindField* field = findField(mType, key);
    const bool holdsDates = field && field->type == FindField::Type::Date;
    const bool holdsNames = key == ItemListModel::contactNameKey || key == u"CNT_FullName";
    const QString sample = holdsDates   ? formatDate(Date::of(2000, 12, 28, 22, 58, 58))
                           : holdsNames ? "Kowalski, Quentin M."
                                        : "000-000-0000";
    const int margins = 2 * fontMetrics().averageCharWidth();
    return std::max(sectionSizeHint(column), fontMetrics().horizontalAdvance(sample) + margins);
}
