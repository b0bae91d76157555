#pragma once

// What a row of the action table holds, and the rule for when each entry is offered.

#include "zudu/common/Workspace.h"

#include <QString>

#include <span>

/// All that decides which commands are offered.
struct ActionFacts {
    bool connected = false;
    bool administrator = false;
    bool toolbarVisible = true;
    ShownContent shown;
    /// The shown folder is a top-level events folder or lies below one.
    bool withinCalendar = false;
    bool isDefaultView = false;
};

/// The condition under which an entry is visible.
enum class When {
    Always,
    Connected,
    Administrator,
    ToolbarVisible,
    FolderShown,
    ListShown,
    CalendarShown,
    NoCalendarShown,
    ContactsShown,
    TasksShown,
    NotesShown,
    EventsListShown,
    AlarmsShown,
    RealFolderShown,
    MayBeDefaultView,
};

struct ActionRow {
    /// The objectName; null for a separator. The members of a numbered family end in their number.
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* icon = nullptr;
    When when = When::Always;
    const char* shortcut = nullptr;
    /// The entry whose command this one runs, if it has none of its own.
    const char* runs = nullptr;
    /// The entries of a menu, or of a button's drop-down.
    std::span<const ActionRow> entries;
};

struct ActionState {
    bool visible;
    QString caption;
};

ActionState actionState(const ActionRow& row, const ActionFacts& facts);
