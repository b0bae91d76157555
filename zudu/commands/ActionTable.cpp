#include "zudu/commands/ActionTable.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

template <class Visit>
constexpr void visitNamed(std::span<const ActionRow> rows, Visit& visit)
{
    for (const ActionRow& row : rows) {
        if (row.name)
            visit(row);
        visitNamed(row.entries, visit);
    }
}

template <class Visit>
constexpr void visitNamed(Visit visit)
{
    for (const std::span<const ActionRow> rows : {menuBarRows(), popupMenuRows(), toolbarRows()})
        visitNamed(rows, visit);
}

constexpr std::size_t namedCount = [] {
    std::size_t count = 0;
    visitNamed([&count](const ActionRow&) { ++count; });
    return count;
}();

constexpr bool byName(const ActionRow* left, const ActionRow* right)
{
    return std::string_view(left->name) < std::string_view(right->name);
}

/// The named rows, sorted, so that checking the whole table stays within what a compiler evaluates.
constexpr std::array<const ActionRow*, namedCount> sortedRows = [] {
    std::array<const ActionRow*, namedCount> rows{};
    std::size_t next = 0;
    visitNamed([&](const ActionRow& row) { rows[next++] = &row; });
    std::sort(rows.begin(), rows.end(), byName);
    return rows;
}();

constexpr bool namesAreUnique()
{
    return std::adjacent_find(sortedRows.begin(), sortedRows.end(), [](const ActionRow* left, const ActionRow* right) {
               return !byName(left, right);
           }) == sortedRows.end();
}

/// Every entry that runs another's command names one that has a command of its own.
constexpr bool aliasesResolve()
{
    return std::all_of(sortedRows.begin(), sortedRows.end(), [](const ActionRow* row) {
        if (!row->runs)
            return true;
        const ActionRow runs{.name = row->runs};
        const auto found = std::lower_bound(sortedRows.begin(), sortedRows.end(), &runs, byName);
        return found != sortedRows.end() && std::string_view((*found)->name) == row->runs && !(*found)->runs;
    });
}

static_assert(namesAreUnique(), "two entries of the action table have the same name");
static_assert(aliasesResolve(),
              "an entry of the action table runs one that the table does not hold, or one that runs another");

constexpr struct {
    FolderType type;
    ItemMenu menu;
} itemMenus[] = {
    {FT_CONTACTS,
     {ActionId("mnuContacts"), ActionId("mnuContactsNew"), ActionId("mnuContactsEdit"), ActionId("mnuContactsDelete"),
      ActionId("mnuContactsAction0"), ActionId("mnuContactsAction1"), ActionId("mnuContactsAction2")}},
    {FT_TASKS,
     {ActionId("mnuTasks"), ActionId("mnuTasksNew"), ActionId("mnuTasksEdit"), ActionId("mnuTasksDelete"),
      ActionId("mnuTasksAction0"), ActionId("mnuTasksAction1"), ActionId("mnuTasksAction2")}},
    {FT_Notes,
     {ActionId("mnuNotes"), ActionId("mnuNotesNew"), ActionId("mnuNotesEdit"), ActionId("mnuNotesDelete"),
      ActionId("mnuNotesAction0"), ActionId("mnuNotesAction1"), ActionId("mnuNotesAction2")}},
    {FT_EVENTS,
     {ActionId("mnuEvents"), ActionId("mnuEventsNew"), ActionId("mnuEventsEdit"), ActionId("mnuEventsDelete"),
      ActionId("mnuEventsAction0"), ActionId("mnuEventsAction1"), ActionId("mnuEventsAction2")}},
    {FT_ALARMS,
     {ActionId("mnuAlarms"), ActionId("mnuAlarmsNew"), ActionId("mnuAlarmsEdit"), ActionId("mnuAlarmsDelete"),
      ActionId("mnuAlarmsAction0"), ActionId("mnuAlarmsAction1"), ActionId("mnuAlarmsAction2")}},
};

} // namespace

const ItemMenu& itemMenu(FolderType type)
{
    for (const auto& each : itemMenus) {
        if (each.type == type)
            return each.menu;
    }
    throw Error(errorNumber::invalidArgument, "Invalid folder type.");
}
