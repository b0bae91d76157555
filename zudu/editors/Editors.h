#pragma once

// The ways into the item editors. Nothing is stored until the user saves there. All of these fail by throwing.

#include "platform/base/Date.h"
#include "zudu/common/ItemKinds.h"

class CContact;
class QWidget;
class Workspace;

struct EditorOptions {
    /// A contact opens on the page with its birthday and anniversary.
    bool showDates = false;
    /// The window floats above all others.
    bool onTop = false;
};

/// Opens a new modeless editor, also when the item has one already. The window deletes itself when it closes.
QWidget* openEditor(Workspace& workspace, FolderType type, ItemPtr item, EditorOptions options = {});

/// Brings the editor of a stored item forward, or opens one.
void editItem(Workspace& workspace, FolderType type, int itemID, EditorOptions options = {});

/// What opening a row of an item list brings up: the item's editor, and for the birthday, anniversary or due date
/// of a contact or task in the calendar the editor of that contact or task. An open editor comes forward instead.
/// A contact or task that is gone opens nothing.
void openListedItem(Workspace& workspace, FolderType type, int itemID);

/// A new item with the defaults of its kind: AddContact, AddTask, AddNote, AddAlarm, or AddEvent with nothing given.
void AddItem(Workspace& workspace, FolderType type, int folderID);
/// A zero date leaves the default, which is the planner's next slot. Gives the editor.
QWidget* AddEvent(Workspace& workspace, int folderID, const QString& text = {}, Date start = {}, Date end = {});
/// The new contact is filed in the source's folder.
void AddContactSameCompany(Workspace& workspace, const CContact& source);

/// Opens an unsaved copy of a stored item.
void DuplicateItem(Workspace& workspace, FolderType type, int itemID);
