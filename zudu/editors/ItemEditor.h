#pragma once

#include "zudu/common/ItemKinds.h"
#include "zudu/editors/EditMenu.h"
#include "zudu/editors/Navigation.h"

#include <QMainWindow>
#include <QVariantList>

#include <functional>
#include <vector>

class CategoryBox;
class QTabWidget;
class Ticker;
class Workspace;
enum class PrintOutput;

/// The window in which one item is edited: menus, toolbar, saving, closing, navigation and the change watch.
///
/// A subclass builds its pages and, for each control, adds a section that moves its value from and to the item. The
/// item is replaced by navigation and reloads, so sections must ask for it each time. Hooks fail by throwing.
class ItemEditor : public QMainWindow {
public:
    /// The entries of the frame that the kinds' own entries stand beside or change.
    struct FrameCommands {
        QAction* fileNew = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QAction* print = nullptr;
        QAction* cut = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
        QAction* undo = nullptr;
        QAction* refresh = nullptr;
    };

    /// Loads the item and shows the window.
    void open();

protected:
    struct Traits {
        FolderType type;
        NavigationOrder order;
        /// The number in the message that navigation has found nothing.
        int navigationCode;
    };

    ItemEditor(Workspace& workspace, Traits traits, ItemPtr item);

    ItemRecord& item() const { return *mItem; }
    Workspace& workspace() const { return mWorkspace; }
    /// True while the item is being put into the controls.
    bool isLoading() const { return mLoading; }

    /// A page without a caption fills the window, without tabs.
    QWidget* addPage(const QString& name, const QString& caption, QWidget* page = new QWidget);
    QTabWidget& tabs() const { return *mTabs; }
    /// `saved` runs after each save, for a control that keeps what it stores against what was loaded.
    void addSection(std::function<void()> load, std::function<void()> store, std::function<void()> saved = {});
    CategoryBox* addCategoryBox();
    /// Runs `fill`, which puts values into boxes that the user has not asked for: they do not count as changes.
    void propose(const std::function<void()>& fill);
    /// The first of these starts with the focus. When one loses it, the window's caption becomes typedCaption().
    void followInCaption(const QWidgetList& boxes);

    /// An action that runs `command`, and shows what that throws.
    QAction* addCommand(const QString& name, const QString& caption, const QString& icon,
                        std::function<void()> command);
    const FrameCommands& frameCommands() const { return mFrameCommands; }
    /// These place an action of the subclass: after an entry of the File menu, and before the toolbar's Exit.
    void insertInFileMenu(QAction* action, QAction* after);
    void insertInToolbar(QAction* action);
    bool run(const QString& procedure, const std::function<void()>& command);

    void UpdateObjectFromControls();
    /// Saves the item and tells the main window. When someone else has changed it meanwhile, the user chooses between
    /// their own version, which is then saved over it, and the stored one, which replaces the item unsaved: then
    /// false.
    bool saveItem();

    /// The caption for what the boxes hold, and for a freshly loaded item. When empty, the kind's word is shown.
    virtual QString typedCaption() const = 0;
    virtual QString loadedCaption() const { return typedCaption(); }
    /// Runs before anything is moved into the item.
    virtual void validate() const {}
    virtual void itemSaved() {}
    virtual bool needsSaveOnClose() const { return isUnsaved(); }
    /// False keeps the window open.
    virtual bool saveOnClose() { return saveItem(); }
    /// The last step of every close but Cancel. It cannot keep the window open.
    virtual void finishClose() {}
    virtual QString discardQuestion(Step) const;
    virtual bool stopsSilentlyAtEnds() const { return false; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class CloseMode { Ask, Save, Discard };
    struct Section {
        std::function<void()> load;
        std::function<void()> store;
        std::function<void()> saved;
    };

    void buildFrame();
    void buildMenus();
    void buildToolbar();

    void LoadObjectInControls();
    void showItem(ItemPtr item);
    void setCaption(const QString& caption);
    bool isUnsaved() const { return mItem->IsNew() || mItem->IsModified(); }
    bool mayDiscardChanges(const QString& question);
    /// What the controls hold becomes what later changes are measured against.
    void takeControlsAsStored();

    void save();
    void saveAs();
    void print(PrintOutput output);
    void navigate(Step step);
    void refresh();
    void closeWith(CloseMode mode);
    bool mayClose();
    void watchTick();
    void offerReload();

    Workspace& mWorkspace;
    const Traits mTraits;
    const ItemKind& mKind;
    ItemPtr mItem;
    /// The folder that the stored item is in, for the change that its next save reports; 0 while it is new.
    int mStoredFolderID = 0;

    std::vector<Section> mSections;
    /// What the controls held after the last load or save.
    QVariantList mCleanValues;
    CloseMode mCloseMode = CloseMode::Ask;
    bool mLoading = false;
    /// A command is running, perhaps waiting in a dialog.
    bool mBusy = false;

    QTabWidget* mTabs;
    QToolBar* mToolbar;
    FrameCommands mFrameCommands;
    QMenu* mFileMenu = nullptr;
    EditMenu mEditMenu{*this};
    Ticker* mWatch;
    int mTicks = 0;
};

/// An editor of one record class.
template <typename Item>
class EditorOf : public ItemEditor {
protected:
    using ItemEditor::ItemEditor;

    Item& record() const { return static_cast<Item&>(item()); }

    /// Adds the section that ties a control to a property.
    template <typename Control, typename Getter, typename Setter>
    Control* bind(Control* control, Getter get, Setter set)
    {
        addSection([=, this] { control->setValue((record().*get)()); },
                   [=, this] { (record().*set)(control->value()); });
        return control;
    }
};
