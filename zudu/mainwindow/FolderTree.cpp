#include "zudu/mainwindow/FolderTree.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Text.h"
#include "zudu/commands/Actions.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemDrag.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/editors/FolderRules.h"

#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTimer>

#include <functional>

namespace {

constexpr char folderLetter = 'F';

/// Hands the outcome of an in-place edit to a function, so that a node changes only once its folder is saved.
class RenameDelegate : public QStyledItemDelegate {
public:
    RenameDelegate(std::function<void(const QModelIndex&, const QString&)> edited, QObject* parent)
        : QStyledItemDelegate(parent), mEdited(std::move(edited))
    {
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* box = static_cast<QLineEdit*>(editor);
        if (!box->isModified() || box->text().trimmed().isEmpty())
            return;
        box->setModified(false);
        mEdited(index, box->text());
    }

private:
    std::function<void(const QModelIndex&, const QString&)> mEdited;
};

bool isCalendarFolder(const CFolder& folder)
{
    return folder.ParentID() == 0 && folder.ItemsType() == FT_EVENTS && equalsIgnoringCase(folder.Name(), u"calendar");
}

} // namespace

FolderTree::FolderTree(Actions& actions, QWidget* parent) : FolderView(parent), mActions(actions)
{
    setDragDropMode(DragDrop);
    setDragDropOverwriteMode(true);
    setAutoExpandDelay(700);
    mExpandTimer.setSingleShot(true);
    connect(&mExpandTimer, &QTimer::timeout, this, &FolderTree::expandHovered);
    connect(this, &QTreeWidget::itemClicked, this, &FolderTree::tvFolders_Click);
    setItemDelegate(new RenameDelegate(
        [this](const QModelIndex& index, const QString& name) {
            // Later, so that no message box comes up while the editor is losing the focus.
            QTimer::singleShot(0, this, [this, id = folderIDOf(itemFromIndex(index)), name] { rename(id, name); });
        },
        this));
}

void FolderTree::LoadFolderTree(std::optional<FolderType> lastType)
{
    guarded(this, "LoadFolderTree", [&] {
        reload();
        if (!lastType)
            return;
        if (const QList<int> folders = topLevelFolders(*lastType); !folders.isEmpty())
            showFolder(folders.last());
    });
}

bool FolderTree::selectFolder(int folderID)
{
    bool found = false;
    guarded(this, "LoadFolderInTreeView", [&] { found = LoadFolderInTreeView(folderID); });
    if (found) {
        select(folderID);
        node(folderID)->setExpanded(true);
    }
    return found;
}

void FolderTree::GoToFirstFolderOfType(FolderType type)
{
    guarded(this, "GoToFirstFolderOfType", [&] {
        if (const QList<int> folders = topLevelFolders(type); !folders.isEmpty())
            showFolder(folders.first());
    });
}

void FolderTree::tvFolders_Click()
{
    if (!node(0))
        return;
    const int folderID = selectedFolderID();
    int redirect = 0;
    // A folder that another user has deleted is reported, and the shown one stays.
    if (!guarded(this, "tvFolders_Click", [&] { redirect = folderID > 0 ? defaultViewFor(*loadFolder(folderID)) : 0; }))
        return;
    if (redirect > 0) {
        showFolder(redirect);
        return;
    }
    emit folderWanted(folderID);
    if (QTreeWidgetItem* shown = node(folderID))
        shown->sortChildren(0, Qt::AscendingOrder);
}

int FolderTree::neededWidth() const
{
    // sizeHintForColumn() looks at the rows on show only, and a collapsed node's children are none of them.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    const std::function<void(const QTreeWidgetItem*, int)> measure = [&](const QTreeWidgetItem* item, int depth) {
        const QModelIndex index = indexFromItem(item);
        const int width = itemDelegateForIndex(index)->sizeHint(option, index).width();
        widest = std::max(widest, width + indentation() * (depth + (rootIsDecorated() ? 1 : 0)));
        for (int child = 0; child < item->childCount(); ++child)
            measure(item->child(child), depth + 1);
    };
    for (int top = 0; top < topLevelItemCount(); ++top)
        measure(topLevelItem(top), 0);
    return widest + 2 * frameWidth();
}

void FolderTree::drop(const QString& tag, int folderID)
{
    guarded(this, "tvFolders_OLEDragDrop", [&] {
        const int id = tag.mid(1).toInt();
        if (tag.startsWith(folderLetter))
            dropFolder(id, folderID);
        else if (const ItemKind* kind = tag.isEmpty() ? nullptr : itemKindOfLetter(tag.front()); kind && folderID > 0)
            dropItem(*kind, id, folderID);
    });
}

void FolderTree::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && node(0)) {
        mActions.run(ActionId("mnuFolderDelete"));
        return;
    }
    if (event->key() == Qt::Key_F2 && node(0)) {
        mActions.run(ActionId("mnuFolderRename"));
        return;
    }
    const QTreeWidgetItem* before = currentItem();
    FolderView::keyPressEvent(event);
    if (currentItem() != before)
        tvFolders_Click();
}

void FolderTree::focusInEvent(QFocusEvent* event)
{
    // Item views make their first row current when they get the focus; here that would go unshown.
    QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

void FolderTree::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !itemAt(event->pos()))
        return;
    mSelectedBeforePress = selectedFolderID();
    FolderView::mousePressEvent(event);
}

void FolderTree::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const QTreeWidgetItem* target = byMouse ? itemAt(event->pos()) : currentItem();
    const int folderID = folderIDOf(target);
    if (folderID < 1 || !guarded(this, "tvFolders_MouseUp", [&] { loadFolder(folderID); }))
        return;
    const QPoint place = byMouse ? event->globalPos() : viewport()->mapToGlobal(visualItemRect(target).bottomLeft());
    // The menu's commands act on the selected folder, and its entries suit the shown one: so both are this one.
    select(folderID);
    emit folderWanted(folderID);
    mActions.menu(ActionId("mnuPpFolders"))->popup(place);
}

void FolderTree::startDrag(Qt::DropActions)
{
    const int folderID = selectedFolderID();
    // Pressing the button has selected the dragged node, but another folder is still on show.
    select(mSelectedBeforePress);
    if (folderID < 1)
        return;
    auto* data = new QMimeData;
    data->setData(itemMimeType, folderLetter + QByteArray::number(folderID));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(node(folderID)->icon(0).pixmap(22));
    drag->exec(Qt::MoveAction);
}

void FolderTree::dragEnterEvent(QDragEnterEvent* event)
{
    const auto* source = qobject_cast<QWidget*>(event->source());
    if (source && source->window() == window())
        FolderView::dragEnterEvent(event);
    else
        event->ignore();
}

void FolderTree::dragMoveEvent(QDragMoveEvent* event)
{
    // The tree view's own wait would also close an open node, and the root has no expander to open it again.
    QAbstractItemView::dragMoveEvent(event); // NOLINT(bugprone-parent-virtual-call)
    const QModelIndex hovered = indexAt(event->position().toPoint());
    if (hovered == mHovered)
        return;
    mHovered = hovered;
    if (hovered.isValid() && !isExpanded(hovered) && model()->hasChildren(hovered) && autoExpandDelay() >= 0)
        mExpandTimer.start(autoExpandDelay());
    else
        mExpandTimer.stop();
}

void FolderTree::dragLeaveEvent(QDragLeaveEvent* event)
{
    stopHovering();
    FolderView::dragLeaveEvent(event);
}

void FolderTree::dropEvent(QDropEvent* event)
{
    stopHovering();
    if (const QTreeWidgetItem* target = itemAt(event->position().toPoint())) {
        // Later, so that no message box comes up while the drag still holds the mouse.
        const QString tag = QString::fromLatin1(event->mimeData()->data(itemMimeType));
        QTimer::singleShot(0, this, [this, tag, folderID = folderIDOf(target)] { drop(tag, folderID); });
    }
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

QStringList FolderTree::mimeTypes() const
{
    return {itemMimeType};
}

Qt::DropActions FolderTree::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

void FolderTree::expandHovered()
{
    if (mHovered.isValid())
        expand(mHovered);
}

void FolderTree::stopHovering()
{
    mExpandTimer.stop();
    mHovered = QPersistentModelIndex();
}

int FolderTree::defaultViewFor(const CFolder& folder) const
{
    const int defaultView = setting::DefaultView();
    const bool redirected = defaultView > 0 && defaultView != folder.ID() && node(defaultView) &&
                            !node(folder.ID())->isExpanded() && isCalendarFolder(folder);
    return redirected ? defaultView : 0;
}

void FolderTree::select(int folderID)
{
    setCurrentItem(node(folderID));
    scrollToItem(currentItem());
}

void FolderTree::showFolder(int folderID)
{
    select(folderID);
    tvFolders_Click();
}

QList<int> FolderTree::topLevelFolders(FolderType type) const
{
    CFolders folders;
    checkSession(gobjSession->LoadRootFolders(folders));
    QList<int> ids;
    for (const auto& folder : folders) {
        if (folder->ItemsType() == type && node(folder->ID()))
            ids.append(folder->ID());
    }
    return ids;
}

void FolderTree::rename(int folderID, const QString& name)
{
    guarded(this, "tvFolders_AfterLabelEdit", [&] {
        const auto folder = loadFolder(folderID);
        if (refusedAsProtected(this, folder.get(), "rename"))
            return;
        folder->SetName(name);
        checkSession(folder->Save());
        RenameFolderInTreeView(folderID, name);
    });
}

QString folderTitle(const CFolder& folder)
{
    QString parent = productName;
    if (folder.ParentID() > 0) {
        const auto loaded = gobjSession->GetFolder(folder.ParentID());
        parent = loaded ? loaded->Name() : QString();
    }
    return parent + " - " + folder.Name();
}

void FolderTree::dropFolder(int folderID, int targetID)
{
    if (folderID == targetID)
        return;
    const auto folder = loadFolder(folderID);
    if (!refusedAsProtected(this, folder.get(), "move"))
        moveFolderTo(*this, *folder, targetID);
}

void FolderTree::dropItem(const ItemKind& kind, int itemID, int targetID)
{
    const auto target = loadDestination(targetID);
    if (target->ItemsType() != kind.type)
        throw Failure("Can't move to this folder (invalid folder type)!");
    if (gathersAllItems(*target))
        throw Failure("Can't move to this folder!");
    guarded(this, "tvFolders_OLEDragDrop", [&] {
        const ItemPtr item = loadItem(kind.type, itemID);
        item->SetFolderID(targetID);
        checkSession(item->Save());
    });
    emit itemMoved();
}
