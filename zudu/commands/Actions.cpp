#include "zudu/commands/Actions.h"

#include "platform/base/Error.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Icons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

Actions::Actions(QMainWindow& window) : QObject(&window), mWindow(window), mToolbar(new QToolBar("Toolbar", &window))
{
    mToolbar->setObjectName("tbToolbar");
    addRows(menuBarRows(), window.menuBar(), nullptr);
    addRows(popupMenuRows(), nullptr, nullptr);
    addRows(toolbarRows(), mToolbar, nullptr);
    update();
}

void Actions::bind(const QString& name, std::function<void()> command)
{
    if (entry(name).row->runs || mCommands.contains(name))
        throw Error(errorNumber::internal, name + " has a command already");
    mCommands.insert(name, std::move(command));
    update();
}

void Actions::run(const QString& name)
{
    if (const char* other = entry(name).row->runs)
        run(other);
    else if (const auto command = mCommands.value(name))
        guarded(&mWindow, name + "_Click", command);
}

QAction* Actions::action(const QString& name) const
{
    return entry(name).action;
}

QMenu* Actions::menu(const QString& name) const
{
    return action(name)->menu();
}

void Actions::setFacts(const ActionFacts& facts)
{
    mFacts = facts;
    update();
}

void Actions::addRows(std::span<const ActionRow> rows, QWidget* target, QAction* holder)
{
    for (const ActionRow& row : rows) {
        QAction* action = createAction(row);
        const bool needsCommand = row.name && (row.entries.empty() || target == mToolbar);
        mEntries.push_back({&row, action, holder, needsCommand});
        if (!row.entries.empty())
            action->setMenu(createMenu(row, action));
        if (target)
            target->addAction(action);
    }
}

QAction* Actions::createAction(const ActionRow& row)
{
    auto* action = new QAction(&mWindow);
    action->setObjectName(row.name);
    action->setSeparator(!row.name);
    if (row.icon)
        action->setIcon(themeIcon(row.icon));
    if (row.shortcut)
        action->setShortcut(QKeySequence(row.shortcut));
    connect(action, &QAction::triggered, this, [this, &row] { run(row.name); });
    return action;
}

QMenu* Actions::createMenu(const ActionRow& row, QAction* holder)
{
    auto* menu = new QMenu(&mWindow);
    menu->setObjectName(row.name);
    addRows(row.entries, menu, holder);
    return menu;
}

const Actions::Entry& Actions::entry(const QString& name) const
{
    const auto found =
        std::ranges::find_if(mEntries, [&](const Entry& entry) { return name == QLatin1String(entry.row->name); });
    if (found == mEntries.end())
        throw Error(errorNumber::internal, "There is no menu entry " + name);
    return *found;
}

bool Actions::canRun(const Entry& entry) const
{
    const ActionRow& row = *entry.row;
    return !entry.needsCommand || mCommands.contains(row.runs ? row.runs : row.name);
}

void Actions::update()
{
    for (const Entry& entry : mEntries) {
        const ActionState state = actionState(*entry.row, mFacts);
        // Hiding an entry with its menu also turns its shortcut off.
        entry.action->setVisible(state.visible && (!entry.holder || entry.holder->isVisible()));
        entry.action->setEnabled(canRun(entry));
        entry.action->setText(state.caption);
    }
    mToolbar->setEnabled(mFacts.connected);
}
