#include "zudu/search/frmFindList.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/database/Connection.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/Workspace.h"

#include <QTreeWidget>

namespace {

struct Match {
    QString text;
    int folderID;
    int itemID;
};

QString columnHeader(FolderType type)
{
    switch (type) {
    case FT_CONTACTS:
        return "Contact Name / Company";
    case FT_TASKS:
        return "Task Text";
    case FT_Notes:
        return "Note Title";
    case FT_EVENTS:
        return "Event Text";
    case FT_ALARMS:
        return "Alarm Text";
    }
    return {};
}

constexpr int folderRole = Qt::UserRole;
constexpr int itemRole = Qt::UserRole + 1;

} // namespace

frmFindList::frmFindList(Workspace& workspace, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), mWorkspace(workspace),
      mMatches(named<QTreeWidget>("lvMatches"))
{
    setObjectName("frmFindList");
    setWindowTitle("Matches List");
    setAttribute(Qt::WA_DeleteOnClose);

    mMatches->setRootIsDecorated(false);
    mMatches->setUniformRowHeights(true);
    // Wide enough for a long title or a contact's full name and company.
    mMatches->setMinimumSize(fontMetrics().averageCharWidth() * 64, fontMetrics().height() * 12);
    connect(mMatches, &QTreeWidget::itemDoubleClicked, this, &frmFindList::DisplaySelectedItem);

    auto* box = new QDialogButtonBox;
    connect(addButton(box, "cmdDisplay", "&Display", QDialogButtonBox::AcceptRole), &QPushButton::clicked, this,
            &frmFindList::DisplaySelectedItem);
    connect(addButton(box, "cmdClose", "&Close", QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(named<QLabel>("lblInfo", "Matches List"));
    layout->addWidget(mMatches, 1);
    layout->addWidget(box);
}

void frmFindList::LoadControls(FolderType type, const BoundQuery& query)
{
    std::vector<Match> matches;
    for (Recordset rows = gobjSession->database().query(query.sql, query.values); !rows.atEnd(); rows.next())
        matches.push_back({matchText(type, rows), rows.integer(1), rows.integer(0)});

    mType = type;
    mMatches->clear();
    mMatches->setHeaderLabels({columnHeader(type)});
    QList<QTreeWidgetItem*> items;
    for (const Match& match : matches) {
        auto* item = new QTreeWidgetItem({match.text});
        item->setData(0, folderRole, match.folderID);
        item->setData(0, itemRole, match.itemID);
        items << item;
    }
    mMatches->addTopLevelItems(items);
}

void frmFindList::DisplaySelectedItem()
{
    const QTreeWidgetItem* item = mMatches->currentItem();
    if (item && item->isSelected())
        mWorkspace.GoToItem(mType, item->data(0, folderRole).toInt(), item->data(0, itemRole).toInt(), true);
}
