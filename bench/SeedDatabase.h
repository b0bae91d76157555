#pragma once

// The database that the benchmark measures: a busy user's years of contacts, calendar, tasks, notes and alarms.

#include <QString>

struct SeedSize {
    int contacts = 20'000;
    int events = 50'000;
    int series = 200;
    int tasks = 10'000;
    int notes = 5'000;
    int alarms = 1'000;

    SeedSize times(int factor) const
    {
        return {contacts * factor, events * factor, series * factor, tasks * factor, notes * factor, alarms * factor};
    }
};

/// Writes a new database at `path` through the data layer, the same on every run. Throws an Error.
///
/// A third of the contacts have birthdays, and so calendar entries of their own. Events are spread over the ten years
/// around today; the series began ten years ago and have no end.
void seedDatabase(const QString& path, const SeedSize& size = {});
