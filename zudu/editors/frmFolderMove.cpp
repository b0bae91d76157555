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
    resize(sizeHint().expandedTo({360, 420}));

    guarded(parent, "LoadPickerTree", [this] { mFolders->reload(); });
}

std::optional<int> frmFolderMove::choose()
{
    if (exec() != Accepted || mFolders->selectedItems().isEmpty())
        return {};
    return mFolders->selectedFolderID();
}
