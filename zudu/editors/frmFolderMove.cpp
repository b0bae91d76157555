#include "zudu/editors/frmFolderMove.h"

#include "zudu/common/ErrorBox.h"
#include "zudu/common/Widgets.h"
#include "zudu/editors/FolderView.h"

#include <QVBoxLayout>

frmFolderMove::frmFolderMove(QWidget* parent) : QDialog(parent), mFolders(new FolderView)
{
    setObjectName("frmFolderMove");
    setWindowTitle("Folder Select");

    QLabel* info = plainLabel("lblInfo", "Select Destination Folder");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(mFolders);
    layout->addWidget(okCancelButtons(this));

    guarded(parent, "LoadPickerTree", [this] { mFolders->reload(); });
    // Wide enough for the names of the top-level folders and their children.
    const int treeWidth = static_cast<const QAbstractItemView*>(mFolders)->sizeHintForColumn(0) +
                          2 * mFolders->frameWidth() + mFolders->indentation();
    resize(sizeHint().expandedTo({std::max(360, treeWidth + 2 * layout->contentsMargins().left()), 420}));
}

std::optional<int> frmFolderMove::choose(int start)
{
    if (start > 0) {
        guarded(parentWidget(), "LoadPickerTree", [this, start] { mFolders->LoadFolderInTreeView(start); });
        if (QTreeWidgetItem* node = mFolders->node(start)) {
            for (QTreeWidgetItem* above = node->parent(); above; above = above->parent())
                above->setExpanded(true);
            mFolders->setCurrentItem(node);
            mFolders->scrollToItem(node);
        }
    }
    if (exec() != Accepted || mFolders->selectedItems().isEmpty())
        return {};
    return mFolders->selectedFolderID();
}
