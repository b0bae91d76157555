#pragma once

// Every menu, menu entry and toolbar button of the main window, as data, and the typed names by which the code refers
// to them.

#include "zudu/commands/ActionRow.h"

#include <string_view>

namespace actionTable {

using enum When;

inline constexpr ActionRow separator;

constexpr ActionRow menu(const char* name, const char* caption, std::span<const ActionRow> entries, When when = Always,
                         const char* icon = nullptr)
{
    return {.name = name, .caption = caption, .icon = icon, .when = when, .entries = entries};
}

constexpr ActionRow alias(const char* name, const char* caption, const char* runs, const char* icon = nullptr,
                          When when = Always)
{
    return {.name = name, .caption = caption, .icon = icon, .when = when, .runs = runs};
}

inline constexpr ActionRow folderMenu[] = {
    {"mnuFolderNew", "&New Folder", "folder-new"},
    {"mnuFolderRename", "&Rename Folder", "edit-rename"},
    {"mnuFolderDelete", "&Delete Folder", "edit-delete"},
    separator,
    {"mnuFolderMove", "&Move Folder"},
    {"mnuFolderCopy", "&Copy Folder", "edit-copy"},
    separator,
    {"mnuFolderProperties", "Folder &Properties", "document-properties"},
};

inline constexpr ActionRow fileMenu[] = {
    {"mnuFileNewItem", "&New Item", "document-new", Connected, "Ctrl+N"},
    {"mnuFileOpenItem", "&Open Item", "document-edit", NoCalendarShown, "Ctrl+O"},
    {"mnuFileSaveItem", "&Save Item As ...", "document-save-as", NoCalendarShown, "Ctrl+S"},
    {"mnuFileCloseAllItems", "&Close All Items", nullptr, Connected},
    separator,
    {"mnuFileOpenDB", "Se&lect Another User's Data", "document-open"},
    {"mnuFileReturnToDefaultData", "Open &Default Data"},
    {"mnuFileReturnToLocalData", "Return To Local &Data"},
    {"mnuFileReconnect", "Chan&ge User", "system-switch-user", Connected},
    {"mnuFileCloseDB", "Close Data&base", "document-close", Connected},
    separator,
    {"mnuFileExport", "&Export Current Folder", "document-export", Connected},
    {"mnuFileImport", "&Import In Current Folder", "document-import", Connected},
    separator,
    {"mnuFilePrinterSetup", "Printer Set&up", nullptr, Connected},
    {"mnuFilePrintPreview", "Print Pre&view", "document-print-preview", FolderShown},
    {"mnuFilePrint", "&Print Current Item", "document-print", Connected, "Ctrl+P"},
    {"mnuFilePrintSelectedItems", "Print Selected I&tems", nullptr, ListShown},
    {"mnuFilePrintAllItems0", "Print &All Within Folder", nullptr, ListShown},
    {"mnuFilePrintAllItems1", "Print Items List", nullptr, ListShown},
    separator,
    menu("mnuFolder", "&Folder", folderMenu, Connected, "folder"),
    separator,
    {"mnuFileBackup", "Bac&kup Database", "document-save", Connected},
    {"mnuFileRestore", "&Restore Database", "document-revert", Connected},
    separator,
    {"mnuFileExit", "E&xit", "application-exit", Always, "Ctrl+Q"},
};

inline constexpr ActionRow toolbarPositionMenu[] = {
    {"mnuViewToolbarPos0", "&Left"},
    {"mnuViewToolbarPos1", "&Right"},
    {"mnuViewToolbarPos2", "&Top"},
    {"mnuViewToolbarPos3", "&Bottom"},
};

inline constexpr ActionRow listStyleMenu[] = {
    {"mnuViewCurrentType0", "&List"},
    {"mnuViewCurrentType1", "&Icons"},
    {"mnuViewCurrentType2", "&Small Icons"},
};

inline constexpr ActionRow calendarTypeMenu[] = {
    {"mnuViewCalendarType0", "&Daily"},
    {"mnuViewCalendarType1", "&5 Days"},
    {"mnuViewCalendarType2", "&Weekly"},
    {"mnuViewCalendarType3", "&Monthly"},
    alias("mnuViewCalendarType4", "&Yearly", "mnuCalendarYearAtGlance"),
    {"mnuViewCalendarType5", "&Events List"},
};

inline constexpr ActionRow viewMenu[] = {
    menu("mnuViewCurrent", "&Current View", listStyleMenu, Always, "view-list-details"),
    menu("mnuViewCalendar", "Ca&lendar View", calendarTypeMenu, Always, "view-calendar-month"),
    separator,
    {"mnuViewToolbar", "&Toolbar Visible"},
    menu("mnuViewToolbarPosition", "Toolbar &Position", toolbarPositionMenu, ToolbarVisible),
    {"mnuViewStatusBar", "&Status Bar Visible"},
    {"mnuViewDateSelector", "&Date Selector Visible"},
    {"mnuViewContactsList", "&Contacts List Visible"},
    separator,
    {"mnuViewRefresh", "&Refresh Data", "view-refresh", Always, "F5"},
};

inline constexpr ActionRow findMenu[] = {
    {"mnuViewFind", "&Find Item", "edit-find", Always, "Ctrl+F"},
    {"mnuViewFindNext", "Find &Next ..."},
};

inline constexpr ActionRow callMenu[] = {
    {"mnuContactsDial0", "&Default"},
    {"mnuContactsDial1", "&Home"},
    {"mnuContactsDial2", "&Mobile"},
    {"mnuContactsDial3", "&Work"},
    {"mnuContactsDial4", "Work And E&xtension"},
};

inline constexpr ActionRow contactsMenu[] = {
    {"mnuContactsNew", "&New Contact", "document-new"},
    {"mnuContactsNewSameCompany", "New From Sa&me Company"},
    {"mnuContactsEdit", "&Edit Contact", "document-edit"},
    {"mnuContactsDelete", "&Delete Contact", "edit-delete"},
    separator,
    {"mnuContactsAction0", "Dupl&icate Contact", "edit-duplicate"},
    {"mnuContactsAction1", "Mo&ve To Folder"},
    {"mnuContactsAction2", "Copy", "edit-copy"},
    separator,
    {"mnuContactsLetter", "&Letter To Contact", "document-edit-sign"},
    {"mnuContactsEnvelope", "Envelope &To  Contact", "mail-message"},
    separator,
    {"mnuContactsForward", "&Forward Contact", "mail-forward"},
    separator,
    menu("mnuContactsCall", "&Call", callMenu, Always, "call-start"),
    {"mnuContactsFax", "Fa&x"},
    {"mnuContactsFindCallNotes", "Find Call Notes"},
    separator,
    {"mnuContactsWebPage", "Go To Contact &Web Page", "globe"},
    {"mnuContactsSendEmail", "&Send Email To Contact", "mail-send"},
    separator,
    alias("mnuContactPrint", "Print C&ontact", "mnuFilePrint", "document-print"),
    {"mnuContactsPrintAll", "&Print Contact List"},
    separator,
    {"mnuContactsFindSameCo", "Find Contact In The Same Compan&y"},
    separator,
    alias("mnuContactsExport", "Expo&rt Contacts", "mnuFileExport", "document-export"),
};

inline constexpr ActionRow tasksMenu[] = {
    {"mnuTasksNew", "&New Task", "document-new"},
    {"mnuTasksEdit", "&Edit Task", "document-edit"},
    {"mnuTasksDelete", "&Delete Task", "edit-delete"},
    separator,
    {"mnuTasksAction0", "Du&plicate Task", "edit-duplicate"},
    {"mnuTasksAction1", "&Move to Folder ..."},
    {"mnuTasksAction2", "Copy", "edit-copy"},
    separator,
    alias("mnuTasksExport", "Expo&rt Tasks", "mnuFileExport", "document-export"),
};

inline constexpr ActionRow notesMenu[] = {
    {"mnuNotesNew", "&New Note", "document-new"},
    {"mnuNotesEdit", "&Edit Note", "document-edit"},
    {"mnuNotesDelete", "&Delete Note", "edit-delete"},
    separator,
    {"mnuNotesAction0", "Du&plicate Note", "edit-duplicate"},
    {"mnuNotesAction1", "&Move to Folder ..."},
    {"mnuNotesAction2", "&Copy", "edit-copy"},
    separator,
    {"mnuNotesForward", "&Forward Note", "mail-forward"},
    {"mnuNotesFax", "Fa&x Note"},
    separator,
    alias("mnuNoteExport", "Expo&rt Notes", "mnuFileExport", "document-export"),
};

inline constexpr ActionRow eventsMenu[] = {
    {"mnuEventsNew", "&New Event", "document-new"},
    {"mnuEventsEdit", "&Edit Event", "document-edit"},
    {"mnuEventsDelete", "&Delete Event", "edit-delete"},
    separator,
    {"mnuEventsAction0", "Du&plicate Event", "edit-duplicate"},
    {"mnuEventsAction1", "&Move to Folder ..."},
    {"mnuEventsAction2", "Copy", "edit-copy"},
    separator,
    alias("mnuEventsExport", "Expo&rt Events", "mnuFileExport", "document-export"),
    alias("mnuPrintAllEvents0", "Print &All Events", "mnuFilePrintAllItems0", "document-print"),
    alias("mnuPrintAllEvents1", "Print Events &List", "mnuFilePrintAllItems1"),
};

inline constexpr ActionRow alarmsMenu[] = {
    {"mnuAlarmsNew", "&New Alarm", "document-new"},
    {"mnuAlarmsEdit", "&Edit Alarm", "document-edit"},
    {"mnuAlarmsDelete", "&Delete Alarm", "edit-delete"},
    separator,
    {"mnuAlarmsAction0", "Du&plicate Alarm", "edit-duplicate"},
    {"mnuAlarmsAction1", "&Move to Folder ..."},
    {"mnuAlarmsAction2", "Copy", "edit-copy"},
    separator,
    alias("mnuAlarmsExport", "Expo&rt Alarms", "mnuFileExport", "document-export"),
};

inline constexpr ActionRow calendarViewMenu[] = {
    alias("mnuCalendarViewType0", "&Daily", "mnuViewCalendarType0", "view-calendar-day"),
    alias("mnuCalendarViewType1", "&5 Days", "mnuViewCalendarType1", "view-calendar-workweek"),
    alias("mnuCalendarViewType2", "&Weekly", "mnuViewCalendarType2", "view-calendar-week"),
    alias("mnuCalendarViewType3", "&Monthly", "mnuViewCalendarType3", "view-calendar-month"),
    alias("mnuCalendarViewType4", "&Yearly", "mnuCalendarYearAtGlance", "view-calendar"),
    alias("mnuCalendarViewType5", "&Events List", "mnuViewCalendarType5", "view-calendar-list"),
};

inline constexpr ActionRow calendarMenu[] = {
    {"mnuCalendarToday", "Go To &Today", "go-jump-today", Always, "Ctrl+T"},
    {"mnuCalendarSelectDate", "&Select Date", "go-jump"},
    {"mnuCalendarYearAtGlance", "&Year At Glance", "view-calendar"},
    {"mnuCalendarPrintDay", "&Print Day", "document-print"},
    separator,
    menu("mnuCalendarView", "&View", calendarViewMenu),
    separator,
    {"mnuCalendarExport", "E&xport as HTML"},
    alias("mnuCalendarExportEvents", "Expo&rt Events", "mnuFileExport", "document-export"),
};

inline constexpr ActionRow toolsMenu[] = {
    {"mnuToolsCalculator", "&Calculator", "accessories-calculator"},
    separator,
    {"mnuToolsDialer", "&Dialer", "input-dialpad"},
    {"mnuToolsPhoneLog", "Phone &Log", "view-history"},
    separator,
    {"mnuToolsExternal0", "Run &Application", "system-run"},
    {"mnuToolsExternal1", "&Web Browser", "globe"},
    {"mnuToolsExternal2", "&Email Client", "mail-send"},
    separator,
    {"mnuUsers", "&Users", "system-users", Administrator},
    {"mnuToolsOptions", "&Preferences", "configure"},
};

inline constexpr ActionRow helpMenu[] = {
    {"mnuHelpFile0", "&Contents", "help-contents", Always, "F1"},
    {"mnuHelpFile1", "&Index"},
    {"mnuHelpFile2", "&Search"},
    {"mnuHelpFile3", "&Update Kestrova"},
    separator,
    {"mnuHelpWebPage", "Go To Zudu &Web Site", "globe"},
    {"mnuHelpEmail", "&E-Mail Zudu", "mail-send"},
    separator,
    {"mnuHelpTip", "S&how Tip", "help-hint"},
    {"mnuHelpAbout", "&About Kestrova", "help-about"},
};

inline constexpr ActionRow menuBar[] = {
    menu("mnuFile", "&File", fileMenu),
    menu("mnuView", "&View", viewMenu, Connected),
    menu("mnuContacts", "&Contacts", contactsMenu, ContactsShown),
    menu("mnuTasks", "&Tasks", tasksMenu, TasksShown),
    menu("mnuNotes", "&Notes", notesMenu, NotesShown),
    menu("mnuEvents", "&Events", eventsMenu, EventsListShown),
    menu("mnuAlarms", "&Alarms", alarmsMenu, AlarmsShown),
    menu("mnuCalendar", "&Calendar", calendarMenu, CalendarShown),
    menu("mnuFind", "Fin&d", findMenu, Connected),
    menu("mnuTools", "Too&ls", toolsMenu, Connected),
    {"mnuToday", "Toda&y", nullptr, Connected},
    menu("mnuHelp", "&Help", helpMenu),
};

inline constexpr ActionRow folderPopup[] = {
    alias("mnuPpFoldersNew", "&New Folder", "mnuFolderNew", "folder-new", RealFolderShown),
    alias("mnuFolderNewItem", "Ne&w item", "mnuFileNewItem", "document-new", RealFolderShown),
    alias("mnuPpFolderRename", "&Rename Folder", "mnuFolderRename", "edit-rename", RealFolderShown),
    alias("mnuPpFolderDelete", "&Delete Folder", "mnuFolderDelete", "edit-delete", RealFolderShown),
    separator,
    alias("mnuPpFolderMove", "&Move Folder", "mnuFolderMove", nullptr, RealFolderShown),
    alias("mnuPpFolderCopy", "&Copy Folder", "mnuFolderCopy", "edit-copy", RealFolderShown),
    separator,
    alias("mnuPpFolderProperties", "Folder &Properties", "mnuFolderProperties", "document-properties"),
    {"mnuPpFolderMakeDefault", "Make Default View", nullptr, MayBeDefaultView},
};

inline constexpr ActionRow popupMenus[] = {
    menu("mnuPpFolders", "Fol&ders", folderPopup, Connected),
};

inline constexpr ActionRow itemDropDown[] = {
    {"Alarms", "&Alarms", "chronometer"},           {"Events", "Ca&lendar", "view-calendar"},
    {"Contacts", "&Contacts", "view-pim-contacts"}, {"Notes", "&Notes", "view-pim-notes"},
    {"Tasks", "&Tasks", "view-pim-tasks"},
};

inline constexpr ActionRow calendarViewDropDown[] = {
    alias("Daily", "&Daily", "mnuViewCalendarType0", "view-calendar-day"),
    alias("5Days", "&5 Days", "mnuViewCalendarType1", "view-calendar-workweek"),
    alias("Weekly", "&Weekly", "mnuViewCalendarType2", "view-calendar-week"),
    alias("Monthly", "&Monthly", "mnuViewCalendarType3", "view-calendar-month"),
    alias("Yearly", "&Yearly", "mnuCalendarYearAtGlance", "view-calendar"),
    alias("EventsList", "Events &List", "mnuViewCalendarType5", "view-calendar-list"),
};

inline constexpr ActionRow toolbar[] = {
    alias("New", "New Item", "mnuFileNewItem", "document-new"),
    alias("Edit", "Edit Current Item", "mnuFileOpenItem", "document-edit"),
    alias("Save", "Save Current Item", "mnuFileSaveItem", "document-save-as"),
    {"Delete", "Delete Current Item", "edit-delete"},
    separator,
    alias("Print", "Print Current Item", "mnuFilePrint", "document-print"),
    alias("PrintC", "Print Contacts List", "mnuContactsPrintAll", "document-print-direct"),
    separator,
    alias("Find", "Find Item", "mnuViewFind", "edit-find"),
    separator,
    alias("Refresh", "Refresh Data", "mnuViewRefresh", "view-refresh"),
    {.when = ContactsShown},
    alias("CallDefault", "Call Default", "mnuContactsDial0", "call-start", ContactsShown),
    alias("CallHome", "Call Home", "mnuContactsDial1", "go-home", ContactsShown),
    alias("CallMobile", "Call Mobile", "mnuContactsDial2", "smartphone", ContactsShown),
    alias("CallWork", "Call Work", "mnuContactsDial3", "call-outgoing", ContactsShown),
    alias("Envelope", "Envelope", "mnuContactsEnvelope", "mail-message", ContactsShown),
    alias("Letter", "Letter", "mnuContactsLetter", "document-edit-sign", ContactsShown),
    separator,
    alias("Dialer", "Dialer", "mnuToolsDialer", "input-dialpad"),
    alias("Calculator", "Calculator", "mnuToolsCalculator", "accessories-calculator"),
    alias("Preferences", "Preferences", "mnuToolsOptions", "configure"),
    alias("Email", "Email", "mnuToolsExternal2", "mail-send"),
    alias("Browser", "Browser", "mnuToolsExternal1", "globe"),
    separator,
    menu("Item", "Item Type", itemDropDown, Always, "view-list-tree"),
    menu("CalendarView", "Calendar View", calendarViewDropDown, Always, "view-calendar-month"),
    alias("Help", "Help", "mnuHelpFile0", "help-contents"),
    alias("Exit", "Exit", "mnuFileExit", "application-exit"),
};

} // namespace actionTable

constexpr std::span<const ActionRow> menuBarRows()
{
    return actionTable::menuBar;
}

/// The menus that are not in the menu bar.
constexpr std::span<const ActionRow> popupMenuRows()
{
    return actionTable::popupMenus;
}

constexpr std::span<const ActionRow> toolbarRows()
{
    return actionTable::toolbar;
}

namespace actionTable {

/// The named row among `rows` and their entries, or null.
constexpr const ActionRow* find(std::span<const ActionRow> rows, std::string_view name)
{
    for (const ActionRow& row : rows) {
        if (row.name && row.name == name)
            return &row;
        if (const ActionRow* found = find(row.entries, name))
            return found;
    }
    return nullptr;
}

constexpr const ActionRow* find(std::string_view name)
{
    for (const std::span<const ActionRow> rows : {menuBarRows(), popupMenuRows(), toolbarRows()}) {
        if (const ActionRow* found = find(rows, name))
            return found;
    }
    return nullptr;
}

} // namespace actionTable

/// A named entry of the table, as the code refers to it. It is made from the entry's name at compile time, so a name
/// that the table does not hold does not compile:
///
///     actions.run(ActionId("mnuFolderDelete"));
class ActionId {
public:
    consteval explicit ActionId(std::string_view name) : mRow(actionTable::find(name))
    {
        if (!mRow)
            throw "the action table has no entry of this name";
    }

    constexpr const ActionRow& row() const { return *mRow; }
    constexpr bool names(const ActionRow& row) const { return &row == mRow; }

private:
    const ActionRow* mRow;
};

/// The menu of a kind of item, and the entries that every such menu holds.
struct ItemMenu {
    ActionId menu;
    ActionId create;
    ActionId edit;
    ActionId remove;
    ActionId duplicate;
    ActionId move;
    ActionId copy;
};

/// Throws an Error for a type that is none of the five kinds'.
const ItemMenu& itemMenu(FolderType type);
