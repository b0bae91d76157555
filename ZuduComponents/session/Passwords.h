#pragma once

// Users' passwords as they are stored. Letter case does not count, and a password of blanks is none.

#include <QString>

/// A salted Argon2id hash, which is slow to make on purpose. No password gives the empty text.
QString hashPassword(const QString& password);

bool passwordMatches(const QString& hash, const QString& password);
