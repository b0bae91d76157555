#pragma once

#include "zudu/commands/CommandGroup.h"

class CalendarHost;
class FolderContent;

/// The calendar's commands: the view types of the View and Calendar menus and the toolbar's calendar button, the year
/// window, going to today or to a chosen day, and the export of the drawn days as a web page.
///
/// The check marks of the type entries follow the view type whenever it changes and whenever a folder is shown.
/// Yearly's entry runs the year window and never carries one.
class CalendarCommands : public CommandGroup {
public:
    CalendarCommands(Actions& actions, Workspace& workspace, CalendarHost& calendar, FolderContent& content);

    /// Every change of the view type but the toolbar's cycle ends here; Yearly opens the year window and changes
    /// nothing.
    void switchTo(CalendarViewType type);
    /// The toolbar's calendar button: the next type of Daily, 5 Days, Weekly, Monthly, Yearly, Events List.
    void showNextType();
    /// Opens the year window on the shown folder; a day double-clicked there is shown in the daily view.
    void showYear();

private:
    void ApplyCalendarViewType();

    CalendarHost& mCalendar;
    FolderContent& mContent;
};
