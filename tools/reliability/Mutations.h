#pragma once

// Mutated inputs for each reader of outside files, each read by a child that watches the time it takes.

#include "tools/reliability/Report.h"

#include <QStringList>

/// `count` mutated inputs for each reader, with `timeLimitMs` for each input; crashes, hangs and sanitizer reports
/// are counted and their inputs kept in `folder`/findings.
Findings mutationRuns(int count, int timeLimitMs, const QString& folder);

/// The child: reader, first and end input number, time limit, work folder.
int mutateInputs(const QStringList& arguments);
