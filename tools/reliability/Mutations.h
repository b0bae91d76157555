#pragma once

// Mutated inputs for each reader of outside files, each read by a child that watches the time it takes.

#include "tools/reliability/Report.h"

#include <QStringList>

/// `count` mutated inputs for each reader, with `timeLimitMs` for each input; crashes, hangs and sanitizer reports
/// are counted and their inputs kept in `folder`/findings. `onlySelfCheck` runs instead a reader that crashes, reads
/// past its input or hangs on purpose, once in 20 inputs each after the first 5, which shows that they are caught.
Findings mutationRuns(int count, int timeLimitMs, const QString& folder, bool onlySelfCheck = false);

/// The child: reader, first and end input number, time limit, work folder.
int mutateInputs(const QStringList& arguments);
