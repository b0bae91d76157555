#pragma once

// When the reminder of an alarm or event is due: a plain function of the item and the present time.

#include "platform/base/Date.h"

#include <vector>

class ReminderItem;

/// The two kinds of item that are announced. An alarm without a reminder rings at its start; such an event is quiet.
enum class ReminderKind { Alarm, Event };

struct DueOccurrence {
    /// The start of the occurrence, which its seen mark records.
    Date start;
    /// The item's own start in a series, whose mail is not sent again when it already went out for that start.
    bool opensSeries = false;

    bool operator==(const DueOccurrence&) const = default;
};

/// A reminder is due from its moment, exclusive, until the midnight that ends that day. One whose day has passed is
/// never due again.
bool isDue(Date moment, Date now);

/// The latest start whose reminder can be due at `now`: the end of the month six months ahead, which the longest lead
/// time reaches from today (the last of August is announced on the last of February).
Date reminderHorizon(Date now);

/// An occurrence whose reminder comes due at `moment`.
struct PendingOccurrence {
    DueOccurrence occurrence;
    Date moment;
};

/// The occurrences of `item` whose reminders come due on the day of `now`, earliest first. They follow from the day
/// alone, so that they can be worked out once for all the ticks of a day.
std::vector<PendingOccurrence> occurrencesDueOnDay(const ReminderItem& item, ReminderKind kind, Date now);

/// The occurrences of `item` whose reminders are due at `now`, earliest first. A lead time that is none of the
/// reminder scale's (over two weeks, and no whole number of the months) announces nothing.
std::vector<DueOccurrence> dueOccurrences(const ReminderItem& item, ReminderKind kind, Date now);
