#pragma once

#include "zudu/calendar/CalendarEntry.h"
#include "zudu/common/DateDialogs.h"
#include "zudu/common/Workspace.h"

#include <QObject>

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
/// selector's day, what the selector's clicks and the views' requests do, and the contact list beside them. Its
/// commands are CalendarCommands'.
///
/// The view type is FolderContent's. The calendar and its commands change it through setViewType, whose signal the
/// check marks follow; the window's go-to sets it on FolderContent just before it shows a folder, which the marks
/// follow too. While the type is Yearly, whose window comes and goes, the month is drawn. The folder drawn is the one
/// that FolderContent shows, and days are loaded only while the calendar is what it shows.
class CalendarHost : public QObject {
    Q_OBJECT

public:
    CalendarHost(Workspace& workspace, ContentFrames& frames, FolderContent& content, QObject* parent = nullptr);

    /// Draws the shown folder's events in the view of the present type.
    void show();
    /// Moves the date selector to `day` and draws the shown folder again for it.
    void goToDate(Date day);
    /// Takes effect with the next drawing.
    void setViewType(CalendarViewType type);
    /// Moves the date selector to `day` and shows the folder again in the daily view.
    void showDay(Date day);

    /// The folder that the year window is to mark: the shown one.
    int yearFolderID() const;
    /// The first and the last day of what was drawn last.
    DateInterval drawnDays() const { return {mdtCalendarStart, mdtCalendarEnd}; }
    Planner& daily() const { return *mDaily; }
    DayGrid& grid() const { return *mGrid; }

signals:
    void viewTypeChanged();

private:
    CalendarViewType viewType() const;
    /// The days that the present type shows around the selector's day.
    std::pair<Date, Date> shownDays() const;
    void draw(const std::vector<DayEntries>& days);
    /// Loads the days of the shown folder that are to be seen, and draws them.
    void redraw();
    void showDaily();
    void DisplayCalendarContacts();
    void goToContact(int contactID);
    void connectViews();

    Workspace& mWorkspace;
    ContentFrames& mFrames;
    FolderContent& mContent;
    DateSelector& mDateSelector;
    ItemList& mContacts;
    Planner* mDaily;
    DayGrid* mGrid;
    EntryCommands* mEntries;
    /// The first and the last day of what was drawn last.
    Date mdtCalendarStart;
    Date mdtCalendarEnd;
    /// What the contact list was filled from; it is filled again only once the contacts have changed.
    std::optional<QString> mContactsStamp;
    /// The columns that it was filled for.
    QStringList mContactsKeys;
};
