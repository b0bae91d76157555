#include "zudu/commands/ActionTable.h"
#include "zudu/common/ItemKinds.h"

namespace {

using Page = ShownContent::Page;

bool holds(When condition, const ActionFacts& facts)
{
    if (!facts.connected)
        return condition == When::Always;

    const ShownContent& shown = facts.shown;
    switch (condition) {
    case When::Always:
    case When::Connected:
        return true;
    case When::Administrator:
        return facts.administrator;
    case When::ToolbarVisible:
        return facts.toolbarVisible;
    case When::FolderShown:
        return shown.isFolder();
    case When::ListShown:
        return shown.page == Page::List;
    case When::CalendarShown:
        return shown.page == Page::Calendar;
    case When::NoCalendarShown:
        return shown.page != Page::Calendar;
    case When::ContactsShown:
        return shown.isListOf(FT_CONTACTS);
    case When::TasksShown:
        return shown.isListOf(FT_TASKS);
    case When::NotesShown:
        return shown.isListOf(FT_Notes);
    case When::EventsListShown:
        return shown.isListOf(FT_EVENTS);
    case When::AlarmsShown:
        return shown.isListOf(FT_ALARMS);
    case When::RealFolderShown:
        return shown.isFolder() && !shown.gathersAll;
    case When::MayBeDefaultView:
        return shown.isFolder() && (shown.gathersAll ? shown.type == FT_EVENTS : facts.withinCalendar);
    }
    return false;
}

QString captionOf(const ActionRow& row, const ActionFacts& facts)
{
    const auto is = [&row](ActionId id) { return id.names(row); };
    if (is(ActionId("mnuFileOpenDB")) && !facts.connected)
        return "Open &User Data";
    if (is(ActionId("mnuFilePrint")) && facts.shown.page == Page::Today)
        return "Print";
    if (is(ActionId("mnuPpFolderMakeDefault")) && facts.isDefaultView)
        return "Remove Default Status";
    if (!facts.shown.isFolder())
        return row.caption;

    const QString item = itemKind(facts.shown.type).singular;
    if (is(ActionId("mnuFolderNewItem")))
        return "Ne&w " + item;
    if (is(ActionId("Print")) && facts.shown.type == FT_EVENTS)
        return "Print Calendar";
    if (is(ActionId("New")) || is(ActionId("Edit")) || is(ActionId("Save")) || is(ActionId("Delete")) ||
        is(ActionId("Print")))
        return QString(row.name) + ' ' + item;
    return row.caption;
}

} // namespace

ActionState actionState(const ActionRow& row, const ActionFacts& facts)
{
    return {holds(row.when, facts), captionOf(row, facts)};
}
