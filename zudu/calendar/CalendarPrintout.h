#pragma once

// The printout of an events folder shown as a calendar: a block for each day, its whole-day entries and then its
// timed entries by start.

#include "zudu/calendar/CalendarEntry.h"
#include "zudu/common/DateDialogs.h"

class clsPrintDocument;

/// Makes a new document the calendar of `days`, which hold the days of `interval` in order. Its layout is fixed:
/// centimetres with their own margins, the title and the footer whatever the preferences say.
void buildCalendarPrintout(clsPrintDocument& document, DateInterval interval, const std::vector<DayEntries>& days);
