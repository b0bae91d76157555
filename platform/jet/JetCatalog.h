#pragma once

#include "platform/jet/JetHeader.h"
#include "platform/jet/JetTable.h"

/// A new Access (Jet 4) file, to which whole tables are added. They have no keys, indexes or relationships.
///
/// The file is complete after every call, and a call that throws leaves it as it was.
class JetCatalog {
public:
    /// Creates the file without tables. Throws when `path` names a file already. An empty password means none.
    explicit JetCatalog(QString path, const QString& password = {});

    /// Every value is written whole: a text column is widened, or becomes a memo, where the rows need it.
    /// The table's name holds only ASCII letters, digits, blanks and underscores.
    void append(JetTable table);

    const QString& path() const { return mPath; }

private:
    QByteArray content() const;

    QString mPath;
    Date mCreated;
    JetHeader mHeader;
    std::vector<JetTable> mTables;
};
