#pragma once

#include "zudu/commands/Actions.h"
#include "zudu/common/Workspace.h"

#include <QObject>

#include <concepts>
#include <functional>
#include <memory>

class ItemRecord;

/// The base of a group of main-window commands. Its constructor binds them, and frmMain::addCommands creates it:
///
///     HelpCommands::HelpCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
///     {
///         bind(ActionId("mnuHelpFile3"), &HelpCommands::update);
///         bind(ActionId("mnuHelpFile1"), [] { showHelp(HelpViewer::Tab::Index); });
///     }
///
/// A command may throw: the error box shows it. Toolbar buttons and other entries that stand for a menu entry follow
/// it by themselves. The group belongs to `actions`.
class CommandGroup : public QObject {
protected:
    CommandGroup(Actions& actions, Workspace& workspace) : QObject(&actions), mActions(actions), mWorkspace(workspace)
    {
    }

    void bind(ActionId id, std::function<void()> command) { mActions.bind(id, std::move(command)); }

    template <std::derived_from<CommandGroup> Group>
    void bind(ActionId id, void (Group::*command)())
    {
        bind(id, std::bind_front(command, static_cast<Group*>(this)));
    }

    Actions& actions() const { return mActions; }
    Workspace& workspace() const { return mWorkspace; }
    /// The parent for dialogs.
    QWidget* mainWindow() const { return mWorkspace.mainWindow(); }

    /// The rows of the list of `type`, or none while another page or list is shown.
    ListedItems rowsOf(FolderType type) const;
    /// The current row of that list, loaded afresh; throws `unselected` when there is none.
    std::shared_ptr<ItemRecord> currentItem(FolderType type,
                                            const QString& unselected = "Please select an item first.") const;
    template <class Record>
    std::shared_ptr<Record> current(FolderType type, const QString& unselected = "Please select an item first.") const
    {
        return std::static_pointer_cast<Record>(currentItem(type, unselected));
    }

private:
    Actions& mActions;
    Workspace& mWorkspace;
};
