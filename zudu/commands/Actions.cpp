#include "zudu/commands/Actions.h"

#include "platform/base/Error.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Icons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>

#include <algorithm>

namespace {

/// The caption without its access key; "&&", which shows one "&", stays.
QString withoutAccessKey(QString caption)
{
    static const QRegularExpression marks("&(&?)");
    return caption.replace(marks, "\\1\\1");
}

} // namespace

Actions::Actions(QMainWindow& window) : QObject(&window), mWindow(window), mToolbar(new QToolBar("Toolbar", &window))
{
    mToolbar->setObjectName("tbToolbar");
    addRows(menuBarRows(), window.menuBar(), nullptr);
    addRows(popupMenuRows(), nullptr, nullptr);
    addRows(toolbarRows(), mToolbar, nullptr);
    for (Entry& entry : mEntries)
        entry.runs = entry.row->runs ? indexOf(entry.row->runs) : std::size_t(&entry - mEntries.data());
    update();
}

void Actions::bind(ActionId id, std::function<void()> command)
{
    Entry& entry = mEntries[mIndex.value(&id.row())];
    if (entry.row->runs || entry.command)
        throw Error(errorNumber::internal, QString(entry.row->name) + " has a command already");
    entry.command = std::move(command);
    update();
}

void Actions::run(ActionId id)
{
    run(mEntries[mIndex.value(&id.row())]);
}

void Actions::run(const QString& name)
{
    run(mEntries[indexOf(name)]);
}

void Actions::run(const Entry& entry)
{
    const Entry& target = mEntries[entry.runs];
    // A copy, since the command may end the window and with it this object.
    if (const auto command = target.command)
        guarded(&mWindow, QString(target.row->name) + "_Click", command);
}

QAction* Actions::action(ActionId id) const
{
    return mEntries[mIndex.value(&id.row())].action;
}

QAction* Actions::action(const QString& name) const
{
    return mEntries[indexOf(name)].action;
}

QMenu* Actions::menu(ActionId id) const
{
    return action(id)->menu();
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
        const std::size_t index = mEntries.size();
        QAction* action = createAction(row, index);
        const bool needsCommand = row.name && (row.entries.empty() || target == mToolbar);
        mEntries.push_back({&row, action, holder, needsCommand});
        mIndex.insert(&row, index);
        if (!row.entries.empty())
            action->setMenu(createMenu(row, action));
        if (target)
            target->addAction(action);
    }
}

QAction* Actions::createAction(const ActionRow& row, std::size_t index)
{
    auto* action = new QAction(&mWindow);
    action->setObjectName(row.name);
    action->setSeparator(!row.name);
    if (row.icon)
        action->setIcon(themeIcon(row.icon));
    if (row.shortcut)
        action->setShortcut(QKeySequence(row.shortcut));
    connect(action, &QAction::triggered, this, [this, index] { run(mEntries[index]); });
    return action;
}

QMenu* Actions::createMenu(const ActionRow& row, QAction* holder)
{
    auto* menu = new QMenu(&mWindow);
    menu->setObjectName(row.name);
    addRows(row.entries, menu, holder);
    return menu;
}

std::size_t Actions::indexOf(const QString& name) const
{
    const auto found =
        std::ranges::find_if(mEntries, [&](const Entry& entry) { return name == QLatin1String(entry.row->name); });
    if (found == mEntries.end())
        throw Error(errorNumber::internal, "There is no menu entry " + name);
    return std::size_t(found - mEntries.begin());
}

bool Actions::canRun(const Entry& entry) const
{
    return !entry.needsCommand || mEntries[entry.runs].command;
}

void Actions::update()
{
    for (const Entry& entry : mEntries) {
        const ActionState state = actionState(*entry.row, mFacts);
        // Hiding an entry with its menu also turns its shortcut off.
        const bool visible = state.visible && (!entry.holder || entry.holder->isVisible());
        entry.action->setVisible(visible);
        entry.action->setEnabled(canRun(entry));
        // The menu bar keeps the access key of a hidden menu, where it would take every second press from the shown
        // one with the same letter. (A menu passes over its hidden entries itself.)
        const bool inMenuBar = entry.action->associatedObjects().contains(mWindow.menuBar());
        entry.action->setText(visible || !inMenuBar ? state.caption : withoutAccessKey(state.caption));
    }
    mToolbar->setEnabled(mFacts.connected);
}
