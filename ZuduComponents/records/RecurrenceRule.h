#pragma once

#include "platform/base/Date.h"

#include <optional>
#include <vector>

/// The kind of a rule, as stored. A stored rule may hold any other number, and then never repeats.
enum RecurrenceType : int { REC_EMPTY = 0, REC_DAILY = 1, REC_WEEKLY = 2, REC_MONTHLY = 3, REC_YEARLY = 4 };

/// How an event, task or alarm repeats. What the parameters mean depends on `type` and `subType`:
///
///     type     subType  options1           options2            also
///     daily    0        interval in days
///     daily    other    (every day)
///     weekly            interval in weeks                      weekdays
///     monthly  0        day of the month   interval in months
///     monthly  other    weekday index      interval in months  weekNumber
///     yearly   0        month index        day of the month
///     yearly   other    weekday index      month index         weekNumber
///
/// Weekday indexes run from 0 for Monday, month indexes from 0 for January. Weeks run from Monday to Sunday, and
/// intervals count from the week or month that the series starts in. Any values are safe to compute with.
struct RecurrenceRule {
    static constexpr int lastWeek = 4;

    RecurrenceType type = REC_EMPTY;
    int subType = 0;
    int options1 = 0;
    int options2 = 0;
    /// Which such weekday of the month: 0 for the first to 3 for the fourth, or `lastWeek`.
    int weekNumber = 0;
    /// One bit for each weekday index.
    int weekdays = 0;
    /// The number of occurrences, the first included; 0 or less for no limit.
    int count = 0;
    /// The last moment at which a repetition may start; the zero date for no limit.
    Date endDate = {};

    /// The first occurrence on a later day than `reference`, at its time of day; the zero date when there is none.
    /// Honours `endDate` but not `count`: to follow a series, use Series.
    Date next(Date reference) const;

    bool operator==(const RecurrenceRule&) const = default;
};

struct Occurrence {
    Date start;
    Date end;

    bool operator==(const Occurrence&) const = default;
};

/// The occurrences of a stored item: its own dates, whatever the rule says, and then the repetitions that the rule's
/// count and end date allow. With an empty rule it is the item alone.
///
/// A search jumps to the dates asked for, so an old series costs no more than a new one. (Only a counted monthly rule
/// on day 29, 30 or 31, or a counted rule with parameters out of range, is counted off from its start.)
class Series {
public:
    Series(const RecurrenceRule& rule, Date start, Date end);
    /// For items without a duration: alarms and due dates.
    Series(const RecurrenceRule& rule, Date start) : Series(rule, start, start) {}

    /// The first occurrence that starts at or after `moment`.
    std::optional<Occurrence> firstFrom(Date moment) const;
    /// The occurrences that start at or before `to` and end at or after `from`, earliest first. An end before the start
    /// counts as no duration.
    std::vector<Occurrence> touching(Date from, Date to) const;

private:
    bool isWithinCount(Date repetition) const;

    RecurrenceRule mRule;
    Occurrence mFirst;
};
