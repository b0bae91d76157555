#pragma once

// Choosing, checking and opening the database file.

#include <QString>

#include <memory>

class Connection;
class CSession;

/// The file to open at the start: the default database, else the last one, else the local one, with a warning before
/// each fallback. The very first start creates the local database. The file may be missing; that has been said then.
QString chooseStartDatabase();

/// Connects `session` to a database of this program and offers to update an old one. Nobody is logged in yet.
/// On a failure it throws a Failure, and leaves the session disconnected. On success the path becomes
/// gstrOpenedDatabasePath.
void OpenDatabase(CSession& session, const QString& path);

/// Opens a file for reading only, after the checks of OpenDatabase and a check of its whole content. Throws.
std::shared_ptr<Connection> openBackup(const QString& path);
