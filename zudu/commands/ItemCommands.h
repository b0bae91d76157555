#pragma once

#include "zudu/commands/CommandGroup.h"

struct ItemKind;

/// The commands that every item menu carries for the rows of its kind's list (New, Edit, Delete, Duplicate, Move to
/// Folder, Copy), and the File menu's and toolbar's ways into them for the kind of the selected folder, with Save Item
/// As.
///
/// Each command acts on its own kind's list only while that list is shown; otherwise it finds no row. Edit, Duplicate,
/// Copy and Save Item As take the current row alone, Move and Delete every selected row, one at a time: a failure
/// stops the batch, the rows done before it stay done, and the shown folder is loaded again.
class ItemCommands : public CommandGroup {
public:
    ItemCommands(Actions& actions, Workspace& workspace);

private:
    void newItem(const ItemKind& kind);
    void editItem(const ItemKind& kind);
    void deleteItems(const ItemKind& kind);
    void duplicateItem(const ItemKind& kind);
    void moveItems(const ItemKind& kind);
    void copyItem(const ItemKind& kind);
    void saveItemAs();

    /// Runs the entry of the selected folder's kind, such as "mnuTasksNew" for `&ItemMenu::create`.
    void runForSelectedFolder(ActionId ItemMenu::*entry);
    /// Whether the event may be deleted, after the questions for recurring events.
    bool mayDeleteEvent(int eventID);
    /// Whether the user keeps an item that someone else has changed since the list read it.
    bool keepsChangedItem(const ItemRecord* listed);
    bool isEventsCalendar(const ItemKind& kind) const;

    /// The file that Save Item As proposes.
    QString mLastSavedFile;
};
