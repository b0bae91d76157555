#pragma once

#include "zudu/commands/ActionTable.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

/// The main window's menus and toolbar, built from the action table, and the commands bound to them.
///
/// The code addresses an entry by its `ActionId`. The overloads that take a name are for callers that hold an
/// objectName, such as tests that find widgets by name; an unknown name throws. An entry stays disabled until a command
/// is bound to it, or to the entry that it stands for.
class Actions : public QObject {
    Q_OBJECT

public:
    explicit Actions(QMainWindow& window);

    void bind(ActionId id, std::function<void()> command);
    /// Runs an entry's command even while the entry is hidden. What it throws is shown as "[name_Click] Error: ...".
    void run(ActionId id);
    void run(const QString& name);

    QAction* action(ActionId id) const;
    QAction* action(const QString& name) const;
    QMenu* menu(ActionId id) const;
    QMenu* menu(const QString& name) const;
    QToolBar* toolbar() const { return mToolbar; }

    void setFacts(const ActionFacts& facts);

private:
    struct Entry {
        const ActionRow* row;
        QAction* action;
        /// The action of the menu that holds it, or null.
        QAction* holder;
        /// A menu needs no command, but a button with a drop-down does.
        bool needsCommand;
        /// The entry whose command this one runs: itself, or the one that its row names.
        std::size_t runs = 0;
        std::function<void()> command;
    };

    void addRows(std::span<const ActionRow> rows, QWidget* target, QAction* holder);
    QAction* createAction(const ActionRow& row, std::size_t index);
    QMenu* createMenu(const ActionRow& row, QAction* holder);
    std::size_t indexOf(const QString& name) const;
    void run(const Entry& entry);
    bool canRun(const Entry& entry) const;
    void update();

    QMainWindow& mWindow;
    QToolBar* mToolbar;
    /// Every menu comes before its entries.
    std::vector<Entry> mEntries;
    QHash<const ActionRow*, std::size_t> mIndex;
    ActionFacts mFacts;
};
