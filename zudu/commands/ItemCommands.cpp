#include "zudu/commands/ItemCommands.h"

#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Confirmations.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/editors/ChangeQuestion.h"
#include "zudu/editors/Editors.h"
#include "zudu/editors/frmFolderMove.h"

#include <QApplication>
#include <QClipboard>

namespace {

/// What the Move of a kind says when no row is selected.
QString selectFirstText(FolderType type)
{
    switch (type) {
    case FT_ALARMS:
        return "Please select an alarm first.";
    case FT_EVENTS:
        return "Please select an event first.";
    case FT_Notes:
        return "Please select a note first.";
    case FT_TASKS:
        return "Please select a task first.";
    default:
        return "Please select an item first";
    }
}

/// Why a folder that gathers all items of its kind takes no new one.
QString refusedNewItemText(FolderType type)
{
    return type == FT_EVENTS ? "You cannot add a new event to this folder. Please go to the Calendar folder and add "
                               "the event there."
                             : "You cannot add a new task to this folder. Please go to the Tasks folder and add the "
                               "task there.";
}

/// Whether the folder may receive moved items of this kind; throws the reason when not.
void checkDestination(FolderType type, const CFolder& folder)
{
    if (folder.ItemsType() != type)
        throw Failure(type == FT_CONTACTS ? "Destination folder does not contain contacts" : "Invalid folder type.");
    if (type == FT_EVENTS && folder.IsAllEventsFolder())
        throw Failure("Cannot move an event to this folder.");
    if (type == FT_TASKS && folder.IsAllTasksFolder())
        throw Failure("Cannot move a task to this folder.");
}

bool yes(QWidget* parent, const QString& question)
{
    const Message message{question, "Attention", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No};
    return prompt::show(parent, message) == QMessageBox::Yes;
}

} // namespace

ItemCommands::ItemCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    for (const ItemKind& kind : itemKinds()) {
        const ItemMenu& menu = itemMenu(kind.type);
        bind(menu.create, [this, &kind] { newItem(kind); });
        bind(menu.edit, [this, &kind] { editItem(kind); });
        bind(menu.remove, [this, &kind] { deleteItems(kind); });
        bind(menu.duplicate, [this, &kind] { duplicateItem(kind); });
        bind(menu.move, [this, &kind] { moveItems(kind); });
        bind(menu.copy, [this, &kind] { copyItem(kind); });
    }
    bind(ActionId("mnuFileNewItem"), [this] { runForSelectedFolder(&ItemMenu::create); });
    bind(ActionId("mnuFileOpenItem"), [this] { runForSelectedFolder(&ItemMenu::edit); });
    bind(ActionId("mnuFileSaveItem"), &ItemCommands::saveItemAs);
    bind(ActionId("Delete"), [this] { runForSelectedFolder(&ItemMenu::remove); });
}

void ItemCommands::newItem(const ItemKind& kind)
{
    const ShownContent shown = workspace().shownContent();
    if ((kind.type == FT_EVENTS || kind.type == FT_TASKS) && shown.isFolder() && shown.type == kind.type &&
        shown.gathersAll) {
        prompt::warn(mainWindow(), refusedNewItemText(kind.type), productName);
        return;
    }
    AddItem(workspace(), kind.type, workspace().selectedFolderID());
}

void ItemCommands::editItem(const ItemKind& kind)
{
    if (isEventsCalendar(kind))
        return;
    const int current = rowsOf(kind.type).current;
    if (!current)
        throw Failure("Please select an item first");
    ::editItem(workspace(), kind.type, current);
}

void ItemCommands::deleteItems(const ItemKind& kind)
{
    if (isEventsCalendar(kind) || !confirmDelete(mainWindow()))
        return;
    const ListedItems rows = rowsOf(kind.type);
    if (!rows.current)
        throw Failure("Please select an item first.");
    const auto position = rows.all.indexOf(rows.current);

    try {
        for (qsizetype index = 0; index < rows.selected.size(); ++index) {
            const int id = rows.selected[index];
            // Last before the delete, so that no question of a series stays open between the look and the delete.
            const bool mayDelete = kind.type != FT_EVENTS || mayDeleteEvent(id);
            if (mayDelete && !keepsChangedItem(rows.selectedItems.value(index).get())) {
                const BusyPointer busy;
                checkSession(kind.remove(*gobjSession, id));
            }
        }
    } catch (...) {
        workspace().UpdateFolderContent();
        throw;
    }
    workspace().UpdateFolderContent();
    workspace().selectRow(int(position));
}

bool ItemCommands::keepsChangedItem(const ItemRecord* listed)
{
    return listed && listed->rowChanged() && choosesStoredVersion(mainWindow(), listed->displayName());
}

bool ItemCommands::mayDeleteEvent(int eventID)
{
    const auto event =
        std::static_pointer_cast<CEvent>(unlessFailed([&] { return itemKind(FT_EVENTS).get(*gobjSession, eventID); }));
    // One that another user has deleted is no reason to stop.
    if (!event)
        return false;
    if (event->Recurrence().IsEmpty())
        return true;
    if (!yes(mainWindow(), '"' + event->Text() +
                               "\" is a repetitve event. All its occurences will be deleted. Do you stil want to "
                               "delete it?"))
        return false;

    const QString type = event->EType();
    if (type == u"E")
        return true;
    if (type == u"A" || type == u"B")
        return yes(mainWindow(),
                   "This is a contact's event. All its occurences will be deleted. Do you stil want to delete it?");
    if (type == u"T")
        return yes(mainWindow(),
                   "This is a task's event. All its occurences will be deleted. Do you stil want to delete it?");
    return false;
}

void ItemCommands::duplicateItem(const ItemKind& kind)
{
    if (isEventsCalendar(kind))
        return;
    if (const int current = rowsOf(kind.type).current)
        DuplicateItem(workspace(), kind.type, current);
}

void ItemCommands::moveItems(const ItemKind& kind)
{
    const ListedItems rows = rowsOf(kind.type);
    const bool contacts = kind.type == FT_CONTACTS;
    if (!rows.current)
        throw Failure(selectFirstText(kind.type));
    if (contacts)
        loadItem(kind.type, rows.current);

    const std::optional<int> destination = frmFolderMove(mainWindow()).choose();
    const auto folder =
        destination ? unlessFailed([&] { return gobjSession->GetFolder(*destination); }) : std::shared_ptr<CFolder>();
    if (!folder) {
        // Another user deleted the folder while it was being chosen.
        if (destination)
            gobjSession->folderFoundGone(*destination);
        if (destination && contacts)
            throw Failure(folderDeletedText);
        if (!contacts)
            workspace().UpdateFolderContent();
        return;
    }
    checkDestination(kind.type, *folder);

    try {
        const BusyPointer busy;
        for (const int id : rows.selected) {
            const ItemPtr item = loadItem(kind.type, id);
            item->SetFolderID(*destination);
            checkSession(item->Save());
        }
    } catch (...) {
        workspace().UpdateFolderContent();
        throw;
    }
    workspace().UpdateFolderContent();
}

void ItemCommands::copyItem(const ItemKind& kind)
{
    if (const int current = rowsOf(kind.type).current) {
        const QString text = loadItem(kind.type, current)->ToString();
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(text);
    }
}

void ItemCommands::saveItemAs()
{
    const int folderID = workspace().selectedFolderID();
    if (folderID < 1)
        return;
    const ItemKind* kind = findItemKind(loadFolder(folderID)->ItemsType());
    if (!kind || isEventsCalendar(*kind))
        return;
    const int current = rowsOf(kind->type).current;
    const ItemPtr item = current ? kind->get(*gobjSession, current) : nullptr;
    if (!item)
        return;

    const std::optional<QString> path =
        prompt::saveFile(mainWindow(), {.title = "Save As", .filter = textFileFilter, .start = mLastSavedFile});
    if (!path || path->trimmed().isEmpty())
        return;
    mLastSavedFile = *path;

    // The captions as the user named them, without the defaults that the editors show.
    std::pair<QString, QString> captions;
    if (kind->type == FT_CONTACTS)
        captions = {setting::CustomField1.valueOr({}), setting::CustomField2.valueOr({})};
    else if (kind->type == FT_TASKS)
        captions = {setting::TasksCustomField1.valueOr({}), setting::TasksCustomField2.valueOr({})};
    const BusyPointer busy;
    checkSession(item->Save2File(*path, captions.first, captions.second));
}

void ItemCommands::runForSelectedFolder(ActionId ItemMenu::*entry)
{
    const int folderID = workspace().selectedFolderID();
    if (folderID < 1)
        return;
    if (const ItemKind* kind = findItemKind(loadFolder(folderID)->ItemsType()))
        actions().run(itemMenu(kind->type).*entry);
}

bool ItemCommands::isEventsCalendar(const ItemKind& kind) const
{
    return kind.type == FT_EVENTS && workspace().calendarViewType() != CalendarViewType::EventsList;
}
