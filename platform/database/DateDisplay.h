#pragma once

struct sqlite3;

/// Adds the function shown_date(stored), which gives a stored date as people see it (in the General format of the
/// default QLocale), so that a pattern can match what a list shows. Null, the zero date and a text that is no date give
/// Null, which no pattern matches.
void installDateDisplay(sqlite3* database);
