#pragma once

// Remembered logins. A token is a random text that a program keeps in place of the password. The file holds only a
// digest of it that is bound to the user's password hash, so a token reveals no password, cannot be made from the
// file, is checked without the slow password hash, and dies when the password changes.

#include <QString>

class Connection;

namespace loginTokens {

/// A new token for the user whose stored password hash is `passwordHash`.
QString issue(Connection& database, int userID, const QString& passwordHash);

bool isValid(Connection& database, int userID, const QString& passwordHash, const QString& token);

/// Removes all tokens of the user.
void forget(Connection& database, int userID);

} // namespace loginTokens
