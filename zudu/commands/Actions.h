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
/// Entries are addressed by their names in the table; an unknown name is a programming error and throws. An entry stays
/// disabled until a command is bound to it, or to the entry that it stands for.
class Actions : public QObject {
    Q_OBJECT

public:
    explicit Actions(QMainWindow& window);

    void bind(const QString& name, std::function<void()> command);
    /// Runs an entry's command even while the entry is hidden. What it throws is shown as "[name_Click] Error: ...".
    void run(const QString& name);

    QAction* action(const QString& name) const;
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
    };

    void addRows(std::span<const ActionRow> rows, QWidget* target, QAction* holder);
    QAction* createAction(const ActionRow& row);
    QMenu* createMenu(const ActionRow& row, QAction* holder);
    const Entry& entry(const QString& name) const;
    bool canRun(const Entry& entry) const;
    void update();

    QMainWindow& mWindow;
    QToolBar* mToolbar;
    /// Every menu comes before its entries.
    std::vector<Entry> mEntries;
    QHash<QString, std::function<void()>> mCommands;
    ActionFacts mFacts;
};
