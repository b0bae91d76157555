#include "zudu/editors/FolderView.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Icons.h"
#include "zudu/common/ItemKinds.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"

#include <algorithm>

class FolderView::Node : public QTreeWidgetItem {
public:
    Node(FolderView& view, int folderID, const QString& name, const QIcon& icon)
        : QTreeWidgetItem({name}), mView(view), mFolderID(folderID)
    {
        setIcon(0, icon);
        mView.mNodes.insert(mFolderID, this);
    }
    ~Node() override { mView.mNodes.remove(mFolderID); }
    Q_DISABLE_COPY_MOVE(Node)

    int folderID() const { return mFolderID; }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
    }

private:
    FolderView& mView;
    int mFolderID;
};

FolderView::FolderView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("tvFolders");
    setAccessibleName("Folders");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setEditTriggers(NoEditTriggers);
    connect(this, &QTreeWidget::itemExpanded, this, [this](const QTreeWidgetItem* expanded) {
        guarded(this, "tvFolders_Expand", [&] { loadBelowChildrenOf(expanded); });
    });
}

FolderView::~FolderView()
{
    // The nodes must go while mNodes is still there.
    blockSignals(true);
    clear();
}

void FolderView::reload()
{
    clear();
    CFolders folders;
    checkSession(gobjSession->LoadRootFolders(folders));
    addTopLevelItem(new Node(*this, 0, productName, programIcon()));
    for (const auto& folder : folders)
        addNode(*folder);
    node(0)->setExpanded(true);
}

int FolderView::reloadKeeping(int folderID)
{
    QList<int> line{folderID};
    for (const QTreeWidgetItem* at = node(folderID); at && at->parent(); at = at->parent())
        line << folderIDOf(at->parent());
    reload();
    const auto kept = std::ranges::find_if(line, [this](int id) { return id > 0 && LoadFolderInTreeView(id); });
    return kept == line.end() ? 0 : *kept;
}

void FolderView::AddChildFolderNodes(int parentID)
{
    if (!node(parentID))
        return;
    CFolders children;
    checkSession(gobjSession->LoadChildFolders(children, parentID));
    for (const auto& child : children)
        addNode(*child);
    node(parentID)->sortChildren(0, Qt::AscendingOrder);
}

bool FolderView::LoadFolderInTreeView(int folderID)
{
    QList<int> missing;
    int known = folderID;
    while (!node(known)) {
        const auto folder = gobjSession->GetFolder(known);
        if (!folder || missing.contains(known))
            return false;
        missing.prepend(known);
        known = folder->ParentID();
    }
    for (const int next : missing)
        loadLevel(std::exchange(known, next));
    return node(folderID);
}

void FolderView::loadLevel(int parentID)
{
    AddChildFolderNodes(parentID);
    if (node(parentID))
        loadBelowChildrenOf(node(parentID));
}

void FolderView::AddFolderInTreeView(const CFolder& folder)
{
    addNode(folder);
    if (QTreeWidgetItem* parent = node(folder.ParentID())) {
        parent->sortChildren(0, Qt::AscendingOrder);
        parent->setExpanded(true);
    }
}

void FolderView::RenameFolderInTreeView(int folderID, const QString& name)
{
    if (QTreeWidgetItem* renamed = node(folderID)) {
        renamed->setText(0, name);
        renamed->parent()->sortChildren(0, Qt::AscendingOrder);
    }
    emit titleChanged(name);
}

void FolderView::moveNode(int folderID, int parentID)
{
    QTreeWidgetItem* moved = node(folderID);
    QTreeWidgetItem* parent = node(parentID);
    if (!moved || !parent)
        return;
    QTreeWidgetItem* selected = currentItem();
    moved->parent()->removeChild(moved);
    parent->addChild(moved);
    parent->sortChildren(0, Qt::AscendingOrder);
    setCurrentItem(selected);
}

void FolderView::removeNode(int folderID)
{
    if (QTreeWidgetItem* removed = node(folderID)) {
        setCurrentItem(removed->parent());
        delete removed;
    }
}

int FolderView::folderIDOf(const QTreeWidgetItem* node)
{
    return node ? static_cast<const Node*>(node)->folderID() : 0;
}

void FolderView::addNode(const CFolder& folder)
{
    QTreeWidgetItem* parent = node(folder.ParentID());
    if (!parent || node(folder.ID()))
        return;
    const ItemKind* kind = findItemKind(int(folder.ItemsType()));
    auto* added = new Node(*this, folder.ID(), folder.Name(), themeIcon(kind ? kind->icon : "folder"));
    added->setFlags(added->flags() | Qt::ItemIsEditable);
    parent->addChild(added);
}

void FolderView::loadBelowChildrenOf(const QTreeWidgetItem* parent)
{
    for (int i = 0; i < parent->childCount(); ++i)
        AddChildFolderNodes(folderIDOf(parent->child(i)));
}
