#pragma once

#include "zudu/commands/CommandGroup.h"
#include "zudu/common/DateDialogs.h"
#include "zudu/printing/Printout.h"

#include <functional>

class CFolder;

/// What the calendar printout needs of the calendar on screen.
struct ShownCalendar {
    /// The first and the last day drawn.
    std::function<DateInterval()> drawnDays;
    /// The day of the date selector.
    std::function<Date()> selectedDay;
};

/// The print commands of the File, Contacts, Events and Calendar menus and of the toolbar. By what is shown they print
/// the current item, the calendar or the Today page; the selected or all items in full; a folder's or all contacts'
/// list.
///
/// A command that prints asks for the printer first, and Cancel there prints nothing; a preview asks for none. A
/// failure is shown once, and then nothing is printed.
class PrintCommands : public CommandGroup {
public:
    PrintCommands(Actions& actions, Workspace& workspace, ShownCalendar calendar);

private:
    void printCurrent();
    void previewCurrent();
    void printDay();
    void printItems(bool all);
    void printItemsList();
    void printContactList();

    /// Prints or previews the current item, or the calendar of a calendar view.
    void deliverCurrent(PrintOutput output);
    void PrintCurrentItem(const CFolder& folder, PrintOutput output);
    void PrintEventCalendar(const CFolder& folder, PrintOutput output);
    /// The folder shown; null, after the error box, when it cannot be loaded.
    std::shared_ptr<CFolder> shownFolder() const;
    /// The same, once the printer dialog has been accepted; null when it was cancelled.
    std::shared_ptr<CFolder> folderToPrint() const;

    ShownCalendar mCalendar;
    /// False only while Print Day runs: the calendar printout is then of the selected day, without asking.
    bool mblnAskPrintInterval = true;
};
