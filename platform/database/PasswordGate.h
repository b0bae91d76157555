#pragma once

// The database password: a salted hash in the file. It keeps programs of ours out; it encrypts nothing.

#include <QString>

class Connection;

/// For a file that has no password yet. An empty password leaves it so.
void setDatabasePassword(Connection& database, const QString& password);

/// Throws an Error when the file has another password.
void checkDatabasePassword(Connection& database, const QString& password);
