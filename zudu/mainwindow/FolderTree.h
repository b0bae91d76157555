#pragma once

#include "ZuduComponents/session/FolderType.h"
#include "zudu/editors/FolderView.h"

#include <QPersistentModelIndex>
#include <QTimer>

#include <optional>

class Actions;
class CFolder;
struct ItemKind;

/// The folder tree `tvFolders`. It says which folder is wanted; the main window shows it.
///
/// The operations declared here show their own failures. A drag that rests on a closed node opens it; nothing in a
/// drag closes one.
class FolderTree : public FolderView {
    Q_OBJECT

public:
    /// `actions` supplies Delete Folder and the pop-up menu, which composes itself for the shown folder.
    explicit FolderTree(Actions& actions, QWidget* parent = nullptr);

    /// Builds the tree anew, then selects and shows the top-level folder of that type; with none, shows nothing.
    void LoadFolderTree(std::optional<FolderType> lastType);

    /// Selects and expands a node without showing its folder, loading its ancestors first. False when it is gone.
    bool selectFolder(int folderID);
    /// Selects and shows the first top-level folder of that type, if there is one.
    void GoToFirstFolderOfType(FolderType type);

    /// Shows the selected folder, or the default view in place of the collapsed calendar folder.
    void tvFolders_Click();

    /// The width that shows the name of every node in the tree whole, whether its parent is expanded or not.
    int neededWidth() const;

    /// Moves the item or folder with this tag ("C12", "F3") into a folder.
    void drop(const QString& tag, int folderID);

signals:
    /// 0 asks for the Today page. The main window loads the folder, reports a failure and sets the title.
    void folderWanted(int folderID);
    /// An item was dropped into a folder, or was found gone: what is shown is to be loaded again.
    void itemMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;

private:
    /// The default view folder, when it is to be shown in place of this one; else 0.
    int defaultViewFor(const CFolder& folder) const;
    void select(int folderID);
    void showFolder(int folderID);
    QList<int> topLevelFolders(FolderType type) const;
    void rename(int folderID, const QString& name);
    void dropFolder(int folderID, int targetID);
    void dropItem(const ItemKind& kind, int itemID, int targetID);
    /// Opens the node that a drag has rested on for the auto-expand delay.
    void expandHovered();
    void stopHovering();

    Actions& mActions;
    /// What was selected before the mouse button went down.
    int mSelectedBeforePress = 0;
    /// The node under a drag, and the wait for opening it.
    QPersistentModelIndex mHovered;
    QTimer mExpandTimer;
};

/// The title above a shown folder: the name of its parent, or the product's for a top-level folder, " - " and its own.
QString folderTitle(const CFolder& folder);
