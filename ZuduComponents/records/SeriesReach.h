#pragma once

// Which stored series can reach a range of time, asked of the database before any record is loaded.

#include "platform/database/Value.h"

/// A condition in SQL with its values, one for each question mark, in order.
struct SqlCondition {
    QString sql;
    Values values;
};

/// The columns of an item row that the condition reads.
struct SeriesColumns {
    QString start;
    QString end;
    QString recurrenceID;
};

/// True for every row of an item whose repetitions may start or last into the moments from `from` to `to`. It is a
/// prefilter: it is false only where Series would find no such repetition, for the rule as the records read it and
/// occurrences as long as the stored item. A row passes whenever a value is one that it does not judge: a rule number
/// that is not a whole one or does not fit an int, or a date that is not stored in one of the usual forms.
///
/// What it rules out: a missing or empty rule, a rule of one occurrence, an end date before the range, and a yearly
/// rule whose month cannot meet the range or whose count has run out before it. Over a range that meets every month it
/// asks only for a rule's ID. The item's own dates are for the caller to test.
SqlCondition repetitionsMayTouch(const SeriesColumns& columns, Date from, Date to);
