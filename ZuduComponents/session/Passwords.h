#pragma once

// Users' passwords as they are stored. Letter case does not count, and a password of blanks is none.

#include <QString>

/// A salted Argon2id hash, which is slow to make on purpose: some 70 ms, so that a login still feels immediate. No
/// password gives the empty text.
QString hashPassword(const QString& password);

/// Whether `stored` came from hashPassword. Files of older versions hold the passwords themselves.
bool isPasswordHash(const QString& stored);

/// `stored` is a hash, an old clear password or empty for none.
bool passwordMatches(const QString& stored, const QString& password);
