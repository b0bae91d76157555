#pragma once

#include <QHash>
#include <QTreeWidget>

class CFolder;

/// The folders of the program's session as a tree under one root node, which has the folder ID 0.
///
/// Folders are read one level ahead of what is expanded. The operations that read them throw on a failure.
class FolderView : public QTreeWidget {
    Q_OBJECT

public:
    explicit FolderView(QWidget* parent = nullptr);
    ~FolderView() override;

    /// Builds the tree anew, with the root expanded and nothing selected.
    void reload();
    /// reload, after which the folder, or else the nearest of its ancestors that is still there, has its node. It gives
    /// that folder; 0 when none is left.
    int reloadKeeping(int folderID);
    /// Adds those children of a folder that are not in the tree yet.
    void AddChildFolderNodes(int parentID);
    /// Adds its children and theirs, so that each child shows whether it can be expanded.
    void loadLevel(int parentID);
    /// Makes sure that a folder has a node, loading its ancestors first. False when the folder is gone.
    bool LoadFolderInTreeView(int folderID);

    /// Expands the parent to show the new node, and leaves the selection, and so the shown folder, as it was.
    void AddFolderInTreeView(const CFolder& folder);
    void RenameFolderInTreeView(int folderID, const QString& name);
    void moveNode(int folderID, int parentID);
    /// Removes a node with all below it, and selects its parent.
    void removeNode(int folderID);

    /// Null while the folder is not in the tree.
    QTreeWidgetItem* node(int folderID) const { return mNodes.value(folderID); }
    /// 0 for the root and for null.
    static int folderIDOf(const QTreeWidgetItem* node);
    /// 0 for the root, and when nothing is selected.
    int selectedFolderID() const { return folderIDOf(currentItem()); }

signals:
    /// A folder was renamed.
    void titleChanged(const QString& title);

private:
    class Node;

    void addNode(const CFolder& folder);
    void loadBelowChildrenOf(const QTreeWidgetItem* parent);

    /// Each node enters and removes itself, so clear() keeps this right.
    QHash<int, QTreeWidgetItem*> mNodes;
};
