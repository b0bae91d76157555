#pragma once

#include "platform/base/Error.h"
#include "platform/database/Recordset.h"
#include "platform/database/Value.h"

#include <QHash>

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ProtectedFiles;
class SharingLock;
struct sqlite3;

/// An open database file, which other processes may have open too. Every failure is an Error.
///
/// While it is open, no writer of this process writes over the file, its journal or its lock file (ProtectedFiles.h).
///
/// The collation NOCASE and the operator LIKE ignore case beyond ASCII too. An expression such as `ifnull(Name,'')`
/// has lost its column's collation and needs `COLLATE NOCASE`. Statements are prepared once for each SQL text.
class Connection {
public:
    enum Access { ReadWrite, ReadOnly };
    enum Intent { ToWrite, ToRead };

    /// Changes with every write by any process, and with every rollback.
    struct Revision {
        quint32 ofFile = 0;
        qint64 ofConnection = 0;

        bool operator==(const Revision&) const = default;
    };

    static constexpr std::chrono::milliseconds usualBusyTimeout{5000};

    /// Never creates or changes a file. A file that has no password accepts any.
    explicit Connection(const QString& path, const QString& password = {}, Access access = ReadWrite,
                        std::chrono::milliseconds busyTimeout = usualBusyTimeout);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Makes a new file, which appears under `path` only once `fill` has returned. Refuses a path that exists. With a
    /// mode, the file has it from its first moment, whatever the umask; without, what open(2) gives.
    static void create(const QString& path, const QString& password, const std::function<void(Connection&)>& fill,
                       std::optional<mode_t> mode = std::nullopt);

    const QString& path() const { return mPath; }

    /// Runs one statement and gives the number of rows that it inserted, changed or deleted.
    int execute(const QString& sql, const Values& values = {});
    /// Runs any number of statements.
    void executeScript(const QString& sql);
    Recordset query(const QString& sql, const Values& values = {});
    /// The first column of the first row; nothing when there is no row or it is Null.
    std::optional<int> queryInteger(const QString& sql, const Values& values = {});
    bool hasRows(const QString& sql, const Values& values = {}) { return !query(sql, values).atEnd(); }

    /// These nest: an inner commit takes effect with the outermost. Prefer the Transaction guard.
    void begin(Intent intent = ToWrite);
    /// After a failure the transaction is still to be rolled back.
    void commit();
    void rollback();
    bool inTransaction() const { return mDepth > 0; }

    /// Cheap enough to ask before every use of a cache, and never waits for a lock.
    Revision revision() const;
    /// How long a statement waits for another process before it fails.
    void setBusyTimeout(std::chrono::milliseconds timeout) { mBusyTimeout = timeout; }
    /// The failure of the latest statement, if it failed.
    const std::optional<Error>& lastError() const { return mLastError; }

    /// Reads the whole file, and throws when it is damaged.
    void checkIntegrity();
    /// The permission bits of a file that holds a copy of the data, a backup or an export: the database file's own,
    /// and write for its owner, so that the copy is for the same readers; a file is made with only their read and
    /// write bits that the umask leaves (creationMode).
    mode_t copyMode() const;
    /// Writes a consistent copy while others go on working. It replaces `path` only once it has passed the check.
    void backupTo(const QString& path);
    /// Replaces the whole content with that of `source`, in one transaction: a crash leaves the old data or the new.
    /// Refused while anybody else is connected.
    void restoreFrom(Connection& source);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };
    struct Unchecked {};

    Connection(Unchecked, const QString& path, Access access);

    static int waitWhileBusy(void* connection, int attempts);
    void checkFile(Access access);
    std::shared_ptr<Statement> prepared(const QString& sql);
    void checkTransactionAlive() const;
    void copyFrom(Connection& source);

    QString mPath;
    std::unique_ptr<ProtectedFiles> mProtection;
    std::unique_ptr<SharingLock> mSharingLock;
    std::unique_ptr<sqlite3, Closer> mHandle;
    QHash<QString, std::shared_ptr<Statement>> mStatements;
    std::optional<Error> mLastError;
    std::chrono::milliseconds mBusyTimeout = usualBusyTimeout;
    std::chrono::steady_clock::time_point mBusySince;
    int mDepth = 0;
    /// Rollbacks and restores, which the engine's count of changed rows misses.
    int mReversals = 0;
};
