#pragma once

// A database file as the program left it at version 9.1, before the upgrade steps.

#include <QString>

/// Whether the file checks the widths that its text columns declare. Files of some older versions only declared them,
/// so their texts may be longer.
enum class Widths { checked, declaredOnly };

/// Makes the file with a few rows in every table, then runs `changes` on it. Its task root is still called "Task", its
/// contacts and tasks refer to their lookup entries by ID, and its passwords are in clear text.
void createDatabase9_1(const QString& path, const QString& changes = {}, Widths widths = Widths::checked);
