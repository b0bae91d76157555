#include "platform/database/Connection.h"

#include "platform/base/ProtectedFiles.h"
#include "platform/database/CaseFolding.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/DateDisplay.h"
#include "platform/database/PasswordGate.h"
#include "platform/database/SharingLock.h"
#include "platform/database/Statement.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <thread>

namespace {

constexpr int maxPreparedStatements = 200;

/// A savepoint keeps a copy of each page as it was before the savepoint changed it, for a rollback to the savepoint.
/// The engine moves those copies to a temporary file once they pass 64 KiB, and then writes every later copy of the
/// transaction there: saving a contact with its birthday entry, in nested savepoints, passes that, and an import of
/// 20,000 contacts wrote 900 MB into a file that is read only when a save fails. A single change to thousands of rows
/// inside a savepoint still goes to a file.
constexpr int savepointCopiesInMemory = 1024 * 1024;

/// Only possible before the engine has started. Where another part of the process started it first, the engine keeps
/// its own limit, which is slower but as safe.
void configureEngine()
{
    static const int configured = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, savepointCopiesInMemory);
    Q_UNUSED(configured);
}

/// Runs `action` and notes in `lastError` how it went.
template <typename Action>
auto noting(std::optional<Error>& lastError, Action&& action)
{
    try {
        lastError.reset();
        return action();
    } catch (const Error& error) {
        lastError = error;
        throw;
    }
}

Error noTransaction()
{
    return {databaseError::transaction, "No transaction is started."};
}

} // namespace

void Connection::Closer::operator()(sqlite3* handle) const
{
    sqlite3_close_v2(handle);
}

Connection::Connection(Unchecked, const QString& path, Access access) : mPath(path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw Error(errorNumber::fileNotFound, "Could not find the database file " + path);

    configureEngine();
    // An absolute path is never taken for a URI or for ":memory:".
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_NOMUTEX | (access == ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    const int code = sqlite3_open_v2(QFile::encodeName(file.absoluteFilePath()).constData(), &handle, flags, nullptr);
    mHandle.reset(handle);
    if (code != SQLITE_OK)
        throw Error(errorNumber::permissionDenied, "Could not open the database file " + path);
    // The engine and the sharing lock name their side files after the file that links lead to.
    const QString real = file.canonicalFilePath();
    mProtection = std::make_unique<ProtectedFiles>(std::vector<ProtectedFiles::File>{
        {real, "the open database"},
        {real + "-journal", "the journal of the open database"},
        {real + "-lock", "the lock file of the open database"},
    });

    sqlite3_busy_handler(handle, waitWhileBusy, this);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // A quoted name that is no column is an error, not a text.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    installCaseFolding(handle);
    installDateDisplay(handle);
}

Connection::Connection(const QString& path, const QString& password, Access access,
                       std::chrono::milliseconds busyTimeout)
    : Connection(Unchecked(), path, access)
{
    mBusyTimeout = busyTimeout;
    checkFile(access);
    checkDatabasePassword(*this, password);
    if (access == ReadWrite) {
        // A write-ahead log is unsafe on a network share, so a file that another program switched to one goes back.
        if (query("PRAGMA journal_mode").text(0) == u"wal")
            execute("PRAGMA journal_mode = DELETE");
        execute("PRAGMA synchronous = FULL");
        mSharingLock = std::make_unique<SharingLock>(path, busyTimeout);
    }
}

Connection::~Connection()
{
    // A Recordset may keep the handle open for longer.
    sqlite3_busy_handler(mHandle.get(), nullptr, nullptr);
}

void Connection::checkFile(Access access)
{
    if (QFileInfo(mPath).size() == 0)
        throw Error(errorNumber::badFileFormat, "The database file is empty: " + mPath);

    {
        // The open query keeps writers away. The engine misses a file that is cut within its last page.
        const Recordset pages = query("SELECT * FROM pragma_page_count, pragma_page_size");
        const qint64 size = qint64(pages.integer(0)) * pages.integer(1);
        if (size == 0)
            throw engineError(mHandle.get(), SQLITE_NOTADB);
        if (QFileInfo(mPath).size() % pages.integer(1) != 0)
            throw engineError(mHandle.get(), SQLITE_CORRUPT);
    }

    // The system would let root write a file that is marked read-only.
    const bool isMarkedWritable =
        QFile::permissions(mPath).testAnyFlags(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    if (access == ReadWrite && (!isMarkedWritable || sqlite3_db_readonly(mHandle.get(), "main") != 0))
        throw engineError(mHandle.get(), SQLITE_READONLY);
}

int Connection::waitWhileBusy(void* connection, int attempts)
{
    auto& self = *static_cast<Connection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0)
        self.mBusySince = now;
    if (now - self.mBusySince >= self.mBusyTimeout)
        return false;
    // The engine's own pauses grow until a busy writer starves the others; short, uneven ones find the gaps.
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::system()->bounded(200, 1500)));
    return true;
}

std::shared_ptr<Statement> Connection::prepared(const QString& sql)
{
    checkTransactionAlive();
    // A statement that has other owners is being read by a Recordset.
    if (const auto known = mStatements.constFind(sql); known != mStatements.cend() && known->use_count() == 1)
        return *known;

    if (mStatements.size() >= maxPreparedStatements)
        mStatements.clear();
    return *mStatements.insert(sql, std::make_shared<Statement>(mHandle.get(), sql));
}

Recordset Connection::query(const QString& sql, const Values& values)
{
    return noting(mLastError, [&] {
        std::shared_ptr<Statement> statement = prepared(sql);
        statement->bind(values);
        return Recordset(std::move(statement));
    });
}

int Connection::execute(const QString& sql, const Values& values)
{
    const qint64 changesBefore = sqlite3_total_changes64(mHandle.get());
    for (Recordset rows = query(sql, values); !rows.atEnd();)
        rows.next();
    // sqlite3_changes alone would repeat an earlier count after a statement of another kind.
    return sqlite3_total_changes64(mHandle.get()) == changesBefore ? 0 : sqlite3_changes(mHandle.get());
}

void Connection::executeScript(const QString& sql)
{
    noting(mLastError, [&] {
        checkTransactionAlive();
        if (const int code = sqlite3_exec(mHandle.get(), qUtf8Printable(sql), nullptr, nullptr, nullptr))
            throw engineError(mHandle.get(), code);
    });
}

std::optional<int> Connection::queryInteger(const QString& sql, const Values& values)
{
    const Recordset rows = query(sql, values);
    if (rows.atEnd() || rows.isNull(0))
        return std::nullopt;
    return rows.integer(0);
}

void Connection::begin(Intent intent)
{
    execute(inTransaction() ? "SAVEPOINT nested" : intent == ToWrite ? "BEGIN IMMEDIATE" : "BEGIN");
    ++mDepth;
}

void Connection::commit()
{
    if (!inTransaction())
        throw noTransaction();
    execute(mDepth == 1 ? "COMMIT" : "RELEASE nested");
    --mDepth;
}

void Connection::rollback()
{
    if (!inTransaction())
        throw noTransaction();
    --mDepth;
    ++mReversals;
    if (!sqlite3_get_autocommit(mHandle.get()))
        executeScript(inTransaction() ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
}

void Connection::checkTransactionAlive() const
{
    // After a full disk the engine may give up the whole transaction. Whatever followed would be committed on its own.
    if (inTransaction() && sqlite3_get_autocommit(mHandle.get()))
        throw Error(databaseError::transaction, "The transaction was rolled back after an earlier failure");
}

Connection::Revision Connection::revision() const
{
    // Every commit raises a counter in the file's header. PRAGMA data_version would take a lock to read it.
    constexpr int changeCounterOffset = 24;
    Revision revision{.ofConnection = sqlite3_total_changes64(mHandle.get()) + mReversals};
    sqlite3_file* file = nullptr;
    sqlite3_file_control(mHandle.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
    file->pMethods->xRead(file, &revision.ofFile, sizeof revision.ofFile, changeCounterOffset);
    return revision;
}
