#pragma once

#include "platform/jet/JetTable.h"

#include <QStringList>

/// Whether the file begins as an Access file does. False when it cannot be read.
bool isJetFile(const QString& path);
/// Throws the Error that names a file of Access 2007 and later (.accdb), and the way out, when `path` is one.
void refuseLaterAccessFormat(const QString& path);

/// Reads the tables of an Access (Jet 3 or 4) file, which it never changes.
///
/// libmdb crashes or hangs on some damaged files, so it runs in a helper program with limits on time and memory.
/// Damage that is noticed throws an Error: no table is ever handed out in part.
class JetReader {
public:
    /// Throws when the file has a password other than the one given.
    explicit JetReader(const QString& path, const QString& password = {});

    /// The user tables without their rows, in the order of their names.
    const std::vector<JetTable>& definitions() const { return mDefinitions; }
    /// Null when there is no table of that name, in any letter case.
    const JetTable* definition(const QString& name) const;

    /// One of the definitions, with its rows.
    JetTable read(const JetTable& definition) const;

private:
    QByteArray dump(const QStringList& arguments) const;

    QString mPath;
    qint64 mFileSize = 0;
    std::vector<JetTable> mDefinitions;
};
