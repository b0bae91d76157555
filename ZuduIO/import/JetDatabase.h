#pragma once

#include "ZuduComponents/session/CSession.h"
#include "platform/jet/JetReader.h"

/// A database that an earlier version kept as an Access (Jet) file, and its conversion to the present kind of file.
///
/// The Jet file is never changed. Failures are thrown.
class JetDatabase {
public:
    /// The password opens the Jet file, and becomes that of the new one.
    JetDatabase(QString path, QString password);

    /// Gives nothing when the file has no version table.
    std::optional<DatabaseInfo> info() const;

    /// Copies every table, at the schema version that it has, into the new file `path`. Users' passwords become hashes.
    void convertTo(const QString& path) const;
    /// Converts into "NAME (converted).mdb" beside the Jet file, with a number when that is taken, and gives the path.
    QString convertBeside() const;
    /// The file that convertBeside() has made of the Jet file as it is now, and in which the work has gone on since.
    std::optional<QString> earlierConversion() const;

private:
    QString pathBeside(int number) const;
    QByteArray fingerprint() const;

    QString mPath;
    QString mPassword;
    JetReader mReader;
};
