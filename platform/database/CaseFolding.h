#pragma once

#include <QStringView>

struct sqlite3;

/// Replaces the collation NOCASE and the function behind LIKE with ones that know the case of every letter.
///
/// An accented letter sorts with its base letter but never equals it. Other programs keep the engine's own ASCII rules,
/// so no index may be built on a column of this collation.
void installCaseFolding(sqlite3* database);

/// Compares two texts as the collation NOCASE does: below, at or above zero as `left` sorts before, with or after
/// `right`.
int compareFolded(QStringView left, QStringView right);
