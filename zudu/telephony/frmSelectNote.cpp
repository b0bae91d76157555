#include "zudu/telephony/frmSelectNote.h"

#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Widgets.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSelectNote::frmSelectNote(QWidget* parent) : QDialog(parent), mNotes(named<QTreeWidget>("lvNotes"))
{
    setObjectName("frmSelectNote");
    setWindowTitle("Select Note");

    mNotes->setRootIsDecorated(false);
    mNotes->setUniformRowHeights(true);
    mNotes->setHeaderLabels({"Title"});
    mNotes->header()->setSectionsClickable(true);
    mNotes->header()->setSortIndicatorShown(true);
    connect(mNotes->header(), &QHeaderView::sectionClicked, this, &frmSelectNote::sortBy);
    connect(mNotes, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor(mNotes, "Please Select a Note From The List And Then Press OK"));
    layout->addWidget(mNotes, 1);
    layout->addWidget(okCancelButtons(this));
    resize(sizeHint().expandedTo({400, 360}));

    guarded(parent, "LoadControls", [this] { LoadControls(); });
}

std::optional<int> frmSelectNote::choose()
{
    if (exec() != Accepted || mNotes->selectedItems().isEmpty())
        return {};
    return mNotes->selectedItems().first()->data(0, Qt::UserRole).toInt();
}

void frmSelectNote::LoadControls()
{
    CNotes notes;
    checkSession(gobjSession->LoadNotesWithCriteria(notes));
    QList<QTreeWidgetItem*> items;
    for (const auto& note : notes) {
        auto* item = new QTreeWidgetItem(QStringList{note->Title()});
        item->setData(0, Qt::UserRole, note->ID());
        items << item;
    }
    mNotes->addTopLevelItems(items);
    mSortOrder = Qt::AscendingOrder;
    mNotes->sortItems(0, mSortOrder);
    mNotes->header()->setSortIndicator(0, mSortOrder);
}

void frmSelectNote::sortBy(int column)
{
    mSortOrder = mSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    mNotes->sortItems(column, mSortOrder);
    mNotes->header()->setSortIndicator(column, mSortOrder);
}
