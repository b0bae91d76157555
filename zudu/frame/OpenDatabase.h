#pragma once

// Choosing, checking and opening the database file.

#include <QString>

#include <memory>

class Connection;
class CSession;

/// The file to open at the start: the default database, else the last one, else the local one, with a warning before
/// each fallback. The very first start creates the local database. The file may be missing; that has been said then.
QString chooseStartDatabase();

/// Connects `session` to a database of this program and offers to update an old one; an old one that the user does
/// not let it update is refused, unchanged. Nobody is logged in yet.
/// A database that an earlier version kept as an Access file is converted, after a question, into a new file beside
/// it, which is opened in its place; once converted, that file is opened without a question.
/// On a failure it throws a Failure, and leaves the session disconnected. On success it gives the path of the file
/// opened, which also becomes gstrOpenedDatabasePath.
QString OpenDatabase(CSession& session, const QString& path);

/// Opens a file for reading only, after the checks of OpenDatabase and a check of its whole content; an earlier
/// version's Access file is converted as OpenDatabase does. Throws.
std::shared_ptr<Connection> openBackup(const QString& path);
