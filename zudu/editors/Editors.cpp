#include "zudu/editors/Editors.h"

#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/OpenWindows.h"
#include "zudu/common/Settings.h"
#include "zudu/common/TimeOfDay.h"
#include "zudu/editors/frmAlarm.h"
#include "zudu/editors/frmContact.h"
#include "zudu/editors/frmEvent.h"
#include "zudu/editors/frmNote.h"
#include "zudu/editors/frmTask.h"

#include <algorithm>

namespace {

ItemEditor* createEditor(Workspace& workspace, FolderType type, ItemPtr item, EditorOptions options)
{
    switch (type) {
    case FT_CONTACTS: {
        auto* editor = new frmContact(workspace, std::move(item));
        if (options.showDates)
            editor->showDates();
        return editor;
    }
    case FT_TASKS:
        return new frmTask(workspace, std::move(item));
    case FT_Notes:
        return new frmNote(workspace, std::move(item));
    case FT_EVENTS:
        return new frmEvent(workspace, std::move(item));
    case FT_ALARMS:
        return new frmAlarm(workspace, std::move(item));
    default:
        throw Error(errorNumber::invalidArgument, "There is no editor for this kind of item");
    }
}

/// The planner's first slot that does not begin before `now`, but no later than the planner's end.
Date nextSlot(Date now)
{
    const auto todayAt = [now](Date time) { return now.withTimeOf(time).addSeconds(-time.second()); };
    const Date first = todayAt(setting::PlannerStart());
    if (now < first)
        return first;
    const qint64 length = plannerSlotMinutes() * 60;
    const qint64 slotsBegun = (first.secondsTo(now) + length - 1) / length;
    return std::min(first.addSeconds(slotsBegun * length), todayAt(setting::PlannerEnd()));
}

/// Opens a new item, which `prepare` has filled in without making it count as modified.
template <typename Item = ItemRecord, typename Prepare>
QWidget* openNew(Workspace& workspace, FolderType type, int folderID, Prepare prepare)
{
    const ItemPtr item = itemKind(type).create(*gobjSession);
    if (!item)
        throw sessionFailure();
    prepare(static_cast<Item&>(*item));
    item->SetFolderID(folderID);
    item->SetCategoryID(-1);
    item->ResetFlagsX(false, true);
    return openEditor(workspace, type, item);
}

void setContactDefaults(CContact& contact)
{
    contact.SetDefaults(setting::DefaultSalutation(), setting::DefaultCity(), setting::DefaultState(),
                        setting::DefaultZip(), setting::DefaultAreCode(), setting::DefaultWorkCity(),
                        setting::DefaultWorkState(), setting::DefaultWorkZip(), setting::DefaultWorkAreCode());
}

/// The editor of the contact or task that an event of the calendar stands for.
void editLinkedItem(Workspace& workspace, FolderType type, int itemID, EditorOptions options)
{
    if (ActivateForm(itemKind(type).tag(itemID)))
        return;
    if (ItemPtr item = itemKind(type).get(*gobjSession, itemID))
        openEditor(workspace, type, std::move(item), options);
}

} // namespace

QWidget* openEditor(Workspace& workspace, FolderType type, ItemPtr item, EditorOptions options)
{
    ItemEditor* editor = createEditor(workspace, type, std::move(item), options);
    editor->setWindowFlag(Qt::WindowStaysOnTopHint, options.onTop);
    editor->open();
    return editor;
}

void editItem(Workspace& workspace, FolderType type, int itemID, EditorOptions options)
{
    if (!ActivateForm(itemKind(type).tag(itemID)))
        openEditor(workspace, type, loadItem(type, itemID), options);
}

void openListedItem(Workspace& workspace, FolderType type, int itemID)
{
    if (type != FT_EVENTS || ActivateForm(itemKind(type).tag(itemID))) {
        editItem(workspace, type, itemID);
        return;
    }
    const auto event = std::static_pointer_cast<CEvent>(loadItem(FT_EVENTS, itemID));
    const QString linkedTo = event->EType();
    if (linkedTo == u"E")
        openEditor(workspace, FT_EVENTS, event);
    else if (linkedTo == u"B" || linkedTo == u"A")
        editLinkedItem(workspace, FT_CONTACTS, event->LinkID(), {.showDates = true});
    else if (linkedTo == u"T")
        editLinkedItem(workspace, FT_TASKS, event->LinkID(), {});
}

void AddItem(Workspace& workspace, FolderType type, int folderID)
{
    if (type == FT_EVENTS)
        AddEvent(workspace, folderID);
    else if (type == FT_CONTACTS)
        openNew<CContact>(workspace, type, folderID, setContactDefaults);
    else if (type == FT_ALARMS)
        openNew<CAlarm>(workspace, type, folderID,
                        [](CAlarm& alarm) { alarm.SetStartDate(nextSlot(alarm.StartDate())); });
    else
        openNew(workspace, type, folderID, [](ItemRecord&) {});
}

QWidget* AddEvent(Workspace& workspace, int folderID, const QString& text, Date start, Date end)
{
    return openNew<CEvent>(workspace, FT_EVENTS, folderID, [&](CEvent& event) {
        const Date slot = nextSlot(event.StartDate());
        event.SetText(text);
        event.SetStartDate(start.isZero() ? slot : start);
        event.SetEndDate(end.isZero() ? slot.addMinutes(plannerSlotMinutes()) : end);
    });
}

void AddContactSameCompany(Workspace& workspace, const CContact& source)
{
    openNew<CContact>(workspace, FT_CONTACTS, source.FolderID(),
                      [&](CContact& contact) { contact.CopyCompanyInformation(&source); });
}

void DuplicateItem(Workspace& workspace, FolderType type, int itemID)
{
    const ItemPtr copy = unlessFailed([&] { return itemKind(type).duplicate(*gobjSession, itemID); });
    if (!copy)
        throw Failure(itemDeletedText);
    openEditor(workspace, type, copy);
}
