#pragma once

// The calendar of "All Events" as the main window shows it, for the benchmark: the program's own content frames, folder
// content and calendar host on the program-wide session, and the year window.

#include "zudu/common/Workspace.h"

#include <QString>

#include <memory>

class CalendarWindow {
public:
    /// Opens the database in the program's session and shows "All Events" in `type`. Throws when it cannot.
    CalendarWindow(const QString& databasePath, CalendarViewType type);
    ~CalendarWindow();

    /// Goes to the next day, week or month, as the date selector does, and paints the view. Every other call goes back
    /// again, so that the days stay among the data.
    void goToAnother();
    /// Opens the year window on "All Events", paints it and closes it.
    void showYear();

private:
    class Parts;
    std::unique_ptr<Parts> mParts;
};
