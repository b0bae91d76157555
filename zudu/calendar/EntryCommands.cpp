#include "zudu/calendar/EntryCommands.h"

#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/calendar/EntryView.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/KeysOnTheWay.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Workspace.h"
#include "zudu/editors/Editors.h"

#include <QApplication>
#include <QMenu>

namespace {

const QString deleteTitle = "Delete Event";

/// Null when the event is gone. Throws when it cannot be loaded.
std::shared_ptr<CEvent> storedEvent(int eventID)
{
    return unlessFailed([&] { return gobjSession->GetEvent(eventID); });
}

bool mayDelete(QWidget* parent, const CEvent& event)
{
    // The questions show no icon, as the same ones from a list.
    const auto ask = [parent](const QString& text) {
        const Message question{text, "Attention", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No};
        return prompt::show(parent, question) == QMessageBox::Yes;
    };
    if (!event.Recurrence().IsEmpty() &&
        !ask("This is a repetitve event. All its occurences will be deleted. Do you stil want to delete it?"))
        return false;
    const QString type = event.EType();
    if (type == u"A" || type == u"B")
        return ask("This is a contact's event. All its occurences will be deleted. Do you stil want to delete it?");
    if (type == u"T")
        return ask("This is a task's event. All its occurences will be deleted. Do you stil want to delete it?");
    return true;
}

} // namespace

EntryCommands::EntryCommands(Workspace& workspace, QWidget* parent)
    : QObject(parent), mWorkspace(workspace), mParent(parent), mMenu(new QMenu("Delete Event", parent))
{
    mMenu->setObjectName("mnuDeleteEventPopup");
    const auto add = [this](const QString& name, const QString& caption, void (EntryCommands::*command)()) {
        QAction* action = mMenu->addAction(caption, this, command);
        action->setObjectName(name);
    };
    add("mnuEditEventOption", "&Edit", &EntryCommands::mnuEditEventOption);
    add("mnuDeleteEventOption", "&Delete", &EntryCommands::mnuDeleteEventOption);
}

void EntryCommands::connectView(EntryView& view)
{
    connect(&view, &EntryView::openRequested, this, &EntryCommands::DoubleClickOnEventCalendar);
    connect(&view, &EntryView::entryMenuRequested, this, &EntryCommands::showEntryMenu);
    connect(&view, &EntryView::newEventRequested, this, &EntryCommands::createEvent);
}

void EntryCommands::DoubleClickOnEventCalendar(int eventID)
{
    guarded(mParent, "DoubleClickOnEventCalendar", [&] {
        const auto event = std::static_pointer_cast<CEvent>(loadItem(FT_EVENTS, eventID));
        const QString type = event->EType();
        const auto openLinked = [this](FolderType linkedType, int linkID, EditorOptions options) {
            if (ItemPtr item = itemKind(linkedType).get(*gobjSession, linkID))
                openEditor(mWorkspace, linkedType, std::move(item), options);
        };
        if (type == u"A" || type == u"B")
            openLinked(FT_CONTACTS, event->LinkID(), {.showDates = true});
        else if (type == u"T")
            openLinked(FT_TASKS, event->LinkID(), {});
        else if (type == u"E")
            openEditor(mWorkspace, FT_EVENTS, event);
    });
}

void EntryCommands::showEntryMenu(int eventID, QPoint globalPosition)
{
    mlngPopupEventID = eventID;
    mMenu->popup(globalPosition);
}

void EntryCommands::createEvent(const QString& text, Date start, Date end)
{
    if (mWorkspace.shownContent().gathersAll)
        return;
    guarded(mParent, "txtEventInterval_Change", [&] {
        // The rest of what is being typed belongs to the new event too.
        QWidget* typedIn = QApplication::activeWindow();
        auto keys = typedIn ? std::make_unique<KeysOnTheWay>(*typedIn) : nullptr;
        QWidget* editor = AddEvent(mWorkspace, mWorkspace.selectedFolderID(), text, start, end);
        if (keys)
            KeysOnTheWay::handOn(std::move(keys), editor);
    });
}

void EntryCommands::mnuEditEventOption()
{
    guarded(
        mParent, "mnuEditEventOption",
        [this] {
            if (storedEvent(mlngPopupEventID))
                editItem(mWorkspace, FT_EVENTS, mlngPopupEventID);
        },
        deleteTitle);
}

void EntryCommands::mnuDeleteEventOption()
{
    guarded(
        mParent, "mnuDeleteEventOption", [this] { deletePopupEvent(); }, deleteTitle);
}

void EntryCommands::deletePopupEvent()
{
    const auto event = storedEvent(mlngPopupEventID);
    if (!event || !mayDelete(mParent, *event))
        return;
    checkSession(gobjSession->DeleteEvent(event->ID()));
    mWorkspace.UpdateFolderContent();
}
