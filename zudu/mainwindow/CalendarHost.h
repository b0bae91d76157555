#pragma once

#include "zudu/calendar/CalendarEntry.h"
#include "zudu/commands/CommandGroup.h"
#include "zudu/common/DateDialogs.h"
#include "zudu/common/ItemKinds.h"

#include <optional>
#include <vector>

class ContentFrames;
class DateSelector;
class DayGrid;
class EntryCommands;
class FolderContent;
class ItemList;
class Planner;

/// The calendar of an events folder as the main window shows it: the daily planner or the grid of days around the date
/// selector's day, the year window, the commands that switch between them, and the contact list beside them.
///
/// The view type is FolderContent's; the folder is drawn again whenever it changes. While the type is Yearly, whose
/// window comes and goes, the month is drawn.
class CalendarHost : public CommandGroup {
public:
    CalendarHost(Actions& actions, Workspace& workspace, ContentFrames& frames, FolderContent& content);

    /// Draws the folder's events in the view of the present type.
    void show(int folderID);
    /// Moves the date selector to `day` and draws the shown folder again for it.
    void goToDate(Date day);
    /// Every change of the view type but the toolbar's cycle ends here; Yearly opens the year window and changes
    /// nothing.
    void switchTo(CalendarViewType type);
    /// The toolbar's calendar button: the next type of Daily, 5 Days, Weekly, Monthly, Yearly, Events List.
    void showNextType();
    /// Opens the year window on the shown folder; a day double-clicked there is shown in the daily view.
    void showYear();

    /// The first and the last day of what was drawn last.
    DateInterval drawnDays() const { return {mdtCalendarStart, mdtCalendarEnd}; }
    Planner& daily() const { return *mDaily; }
    DayGrid& grid() const { return *mGrid; }

private:
    CalendarViewType viewType() const;
    /// The days that the present type shows around the selector's day.
    std::pair<Date, Date> shownDays() const;
    void draw(const std::vector<DayEntries>& days);
    /// Loads the days of the shown folder that are to be seen, and draws them.
    void redraw();
    void showDaily();
    void ApplyCalendarViewType();
    void DisplayCalendarContacts();
    void goToContact(int contactID);
    void connectViews();

    ContentFrames& mFrames;
    FolderContent& mContent;
    DateSelector& mDateSelector;
    ItemList& mContacts;
    Planner* mDaily;
    DayGrid* mGrid;
    EntryCommands* mEntries;
    int mFolderID = 0;
    /// The first and the last day of what was drawn last.
    Date mdtCalendarStart;
    Date mdtCalendarEnd;
    /// What the contact list was filled from; it is filled again only once the contacts have changed.
    std::optional<QString> mContactsStamp;
    /// The columns that it was filled for.
    QStringList mContactsKeys;
};
