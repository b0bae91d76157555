// What surrounds the pages of every ItemEditor: menus, toolbar, buttons and keys.

#include "zudu/common/Icons.h"
#include "zudu/common/Widgets.h"
#include "zudu/editors/Editors.h"
#include "zudu/editors/ItemEditor.h"
#include "zudu/printing/Printout.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

/// A row without a name is a separator.
struct Entry {
    QString name = {};
    QString caption = {};
    QString icon = {};
    QKeySequence shortcut = {};
    std::function<void()> command = {};
    /// Where the frame keeps the entry, for those that others refer to.
    QAction* ItemEditor::FrameCommands::*kept = nullptr;
};

} // namespace

void ItemEditor::buildFrame()
{
    setObjectName(QString("frm") + mKind.singular);
    mTabs->setObjectName(QString("ts") + mKind.singular);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = addButton(buttons, "cmdOK", "&OK", QDialogButtonBox::AcceptRole);
    QPushButton* cancel = addButton(buttons, "cmdCancel", "&Cancel", QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { closeWith(CloseMode::Save); });
    connect(cancel, &QPushButton::clicked, this, [this] { closeWith(CloseMode::Discard); });

    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->addWidget(new PageScroller(mTabs), 1);
    layout->addWidget(buttons);
}

void ItemEditor::buildMenus()
{
    const auto fill = [this](QMenu* menu, const QString& name, const std::vector<Entry>& entries) {
        menu->setObjectName(name);
        for (const Entry& entry : entries) {
            if (entry.name.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction* action = addCommand(entry.name, entry.caption, entry.icon, entry.command);
            action->setShortcut(entry.shortcut);
            menu->addAction(action);
            if (entry.kept)
                mFrameCommands.*entry.kept = action;
        }
    };
    using Key = QKeySequence;
    using Kept = FrameCommands;

    mFileMenu = menuBar()->addMenu("&File");
    fill(mFileMenu, "mnuFile",
         {{"mnuFileNew",
           "&New",
           "document-new",
           {},
           [this] { AddItem(mWorkspace, mKind.type, mItem->FolderID()); },
           &Kept::fileNew},
          {},
          {"mnuFileSave", "&Save", "document-save", Key::Save, [this] { save(); }, &Kept::save},
          {"mnuFileSaveExit", "Save And &Exit", {}, {}, [this] { closeWith(CloseMode::Save); }},
          {"mnuFileSaveAs", "Save &As ...", "document-save-as", {}, [this] { saveAs(); }, &Kept::saveAs},
          {},
          {"mnuFilePrintPreview",
           "Print Pre&view",
           "document-print-preview",
           {},
           [this] { print(PrintOutput::Preview); }},
          {"mnuFilePrint", "&Print", "document-print", Key::Print, [this] { print(PrintOutput::Printer); },
           &Kept::print},
          {},
          {"mnuFileClose", "&Close", "document-close", Key::Close, [this] { closeWith(CloseMode::Ask); }}});

    fill(menuBar()->addMenu("&Edit"), "mnuEdit",
         {{"mnuEditCopy", "&Copy", "edit-copy", Key::Copy, [this] { mEditMenu.copy(); }, &Kept::copy},
          {"mnuEditCut", "Cu&t", "edit-cut", Key::Cut, [this] { mEditMenu.cut(); }, &Kept::cut},
          {"mnuEditPaste", "&Paste", "edit-paste", Key::Paste, [this] { mEditMenu.paste(); }, &Kept::paste},
          {},
          {"mnuEditSelectAll", "Select &All", "edit-select-all", Key::SelectAll, [this] { mEditMenu.selectAll(); }},
          {},
          {"mnuEditUndo", "&Undo", "edit-undo", Key::Undo, [this] { mEditMenu.undo(); }, &Kept::undo},
          {"mnuEditRedo", "&Redo", "edit-redo", {}, [this] { mEditMenu.redo(); }}});

    QMenu* view = menuBar()->addMenu("&View");
    fill(view->addMenu("&Go to"), "mnuViewGoto",
         {{"mnuViewGotoFirst", "&First", "go-first", {}, [this] { navigate(Step::First); }},
          {"mnuViewGotoNext", "&Next", "go-next", {}, [this] { navigate(Step::Next); }},
          {"mnuViewGotoPrevious", "&Previous", "go-previous", {}, [this] { navigate(Step::Previous); }},
          {"mnuViewGotoLast", "&Last", "go-last", {}, [this] { navigate(Step::Last); }}});
    fill(view, "mnuView",
         {{}, {"mnuViewRefresh", "&Refresh", "view-refresh", Key::Refresh, [this] { refresh(); }, &Kept::refresh}});
}

void ItemEditor::buildToolbar()
{
    const FrameCommands& kept = mFrameCommands;
    const QList<QAction*> groups[] = {
        {kept.save}, {kept.cut, kept.copy, kept.paste}, {kept.undo}, {kept.refresh}, {kept.print},
    };
    for (const QList<QAction*>& group : groups) {
        mToolbar->addActions(group);
        mToolbar->addSeparator();
    }
    mToolbar->addAction(addCommand("Exit", "Exit", "application-exit", [this] { close(); }));

    mToolbar->setObjectName("tbToolbar");
    mToolbar->setMovable(false);
    mToolbar->toggleViewAction()->setVisible(false);
    addToolBar(mToolbar);
}

QAction* ItemEditor::addCommand(const QString& name, const QString& caption, const QString& icon,
                                std::function<void()> command)
{
    auto* action = new QAction(themeIcon(icon), caption, this);
    action->setObjectName(name);
    const QString procedure = name == u"mnuFileSaveAs" ? name : name + "_Click";
    connect(action, &QAction::triggered, this, [=, this] { run(procedure, command); });
    return action;
}

void ItemEditor::insertInFileMenu(QAction* action, QAction* after)
{
    const QList<QAction*> entries = mFileMenu->actions();
    mFileMenu->insertAction(entries.value(entries.indexOf(after) + 1), action);
}

void ItemEditor::insertInToolbar(QAction* action)
{
    QAction* exit = mToolbar->actions().last();
    mToolbar->insertAction(exit, action);
    mToolbar->insertSeparator(exit);
}

QWidget* ItemEditor::addPage(const QString& name, const QString& caption, QWidget* page)
{
    page->setObjectName(name);
    mTabs->addTab(page, caption);
    mTabs->setTabBarAutoHide(true);
    mTabs->setDocumentMode(caption.isEmpty());
    return page;
}

void ItemEditor::followInCaption(const QWidgetList& boxes)
{
    boxes.first()->setFocus();
    for (QWidget* box : boxes)
        box->installEventFilter(this);
}

bool ItemEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && isVisible())
        setCaption(typedCaption());
    return QMainWindow::eventFilter(watched, event);
}

void ItemEditor::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        closeWith(CloseMode::Save);
    else if (event->matches(QKeySequence::Cancel))
        closeWith(CloseMode::Discard);
    else
        QMainWindow::keyPressEvent(event);
}
