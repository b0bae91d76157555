#pragma once

// Faults of the process and of the file system while the data layer writes. Each run works in its own files under
// `folder`, which must be reachable by any user.

#include "tools/reliability/Report.h"

#include <QString>

/// `kills` kills at random moments of saving, importing and restoring, a third each.
Findings killRuns(int kills, const QString& folder, quint32 seed);
/// `kills` kills while exporting, in each file format.
Findings exportKills(int kills, const QString& folder, quint32 seed);
/// `writers` processes that save into one file for `seconds`.
Findings concurrentWriters(int writers, int seconds, const QString& folder);
/// `writers` processes that open, change and save the same `items` contacts for `seconds`, as editor windows do.
Findings concurrentEditors(int writers, int items, int seconds, const QString& folder);
/// Saving when the file may not grow.
Findings fullDisk(const QString& folder);
/// The child of fullDisk: saves events into `path` until the disk is full. `how` is "limited" (the process may not
/// make the file larger than it is plus `room`) or "filled" (a new file, whose file system is filled up to `room`).
int fillTheDisk(const QString& path, const QString& how, qint64 room);
/// Saving into a file, and into a folder, that may not be written.
Findings readOnlyFile(const QString& folder);
