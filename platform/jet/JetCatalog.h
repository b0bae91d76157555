#pragma once

#include "platform/base/Files.h"
#include "platform/jet/JetHeader.h"
#include "platform/jet/JetTable.h"

#include <memory>

class StagedFile;

/// A new Access (Jet 4) file, to which whole tables are added. They have no keys, indexes or relationships.
///
/// Named at once, the file is complete after every call, and a call that throws leaves it as it was. Named when
/// finished, the file is written under a staged name by finish() and only then takes its own; until then, and when
/// the catalog goes without finish(), nothing bears the name.
class JetCatalog {
public:
    enum class Naming { AtOnce, WhenFinished };

    /// Creates the file without tables, or with WhenFinished its staged file. Throws when `path` names a file already,
    /// or a protected one (ProtectedFiles.h). An empty password means none.
    explicit JetCatalog(QString path, const QString& password = {}, Naming naming = Naming::AtOnce, FileMode mode = {});
    JetCatalog(const JetCatalog&) = delete;
    JetCatalog& operator=(const JetCatalog&) = delete;
    ~JetCatalog();

    /// Every value is written whole: a text column is widened, or becomes a memo, where the rows need it.
    /// The table's name holds only ASCII letters, digits, blanks and underscores.
    void append(JetTable table);
    /// Writes a file named when finished, and gives it its name; throws when another file has taken that meanwhile.
    void finish();

    const QString& path() const { return mPath; }

private:
    QByteArray content() const;

    QString mPath;
    Date mCreated;
    JetHeader mHeader;
    std::vector<JetTable> mTables;
    std::unique_ptr<StagedFile> mStaged;
};
