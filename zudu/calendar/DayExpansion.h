#pragma once

// What falls on which day: stored events and tasks, with each series replaced by its occurrences.
// Every day given here is the midnight that begins it.

#include "ZuduComponents/session/Collections.h"
#include "zudu/calendar/CalendarEntry.h"

#include <vector>

class CSession;

/// One element for each day from `first` to `last`.
///
/// An entry is whole-day when it covers the day, or is a birthday, anniversary or due date that starts at midnight.
/// Otherwise it is timed when it starts or ends within the day. A series gives each list its earliest such occurrence.
std::vector<DayEntries> expandEvents(Date first, Date last, const CEvents& events);
DayEntries ExpandEventsForDay(Date day, const CEvents& events);

/// Copies of the tasks that are due on `day`, completed or not, each with the due date of its occurrence.
CTasks ExpandTasksForDay(Date day, const CTasks& tasks);

/// Stands for the events of every folder, as the ID of "All Events" does.
constexpr int everyFolder = 0;

/// The events of a folder, or of every folder for "All Events", that can fall on the days from `first` to `last`:
/// those that meet them, and the series that began by the end of them and whose rule may reach them (see
/// repetitionsMayTouch). Expanding these days from them gives what expanding them from the whole folder gives.
/// Throws a Failure.
CEvents loadEventsMeeting(CSession& session, int folderID, Date first, Date last);

/// expandEvents for the events of a folder, loading only those that can fall on these days. Throws a Failure.
std::vector<DayEntries> loadDays(CSession& session, int folderID, Date first, Date last);
