// What a Connection does with whole files: creating, checking, backing up and restoring.

#include "platform/base/ProtectedFiles.h"
#include "platform/base/StagedFile.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/PasswordGate.h"
#include "platform/database/SharingLock.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

std::filesystem::path nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

/// Runs `write` on the staged file, whose failures the engine reports under the staged file's hidden name.
void asTarget(const StagedFile& file, const std::function<void()>& write)
{
    try {
        write();
    } catch (const Error& failure) {
        throw Error(failure.number(), failure.description().replace(file.path(), file.target()));
    }
}

/// The engine would play the journal of an earlier file of the target's name into the new one.
void forgetEarlierJournal(const QString& target)
{
    QFile::remove(target + "-journal");
}

} // namespace

void Connection::create(const QString& path, const QString& password, const std::function<void(Connection&)>& fill,
                        std::optional<mode_t> mode)
{
    if (QFileInfo::exists(path))
        throw Error(errorNumber::fileExists, "File already exists: " + path);
    // Under the name of an open database's journal, not there between two writes, it would be taken for one.
    refuseProtected(path, "The new database");

    StagedFile file(path, mode, StagedFile::Sweep::Always);
    asTarget(file, [&] {
        Connection database(Unchecked(), file.path(), ReadWrite);
        Transaction transaction(database);
        fill(database);
        setDatabasePassword(database, password);
        transaction.commit();
    });
    file.publishAsNew();
    forgetEarlierJournal(path);
    file.syncFolder();
}

void Connection::checkIntegrity()
{
    if (query("PRAGMA integrity_check(1)").text(0) != "ok")
        throw engineError(mHandle.get(), SQLITE_CORRUPT);
}

mode_t Connection::copyMode() const
{
    struct stat database {};
    if (::stat(QFile::encodeName(mPath).constData(), &database) != 0)
        throw Error(errorNumber::fileNotFound, "Could not find the database file " + mPath);
    return (database.st_mode & 07777) | S_IWUSR;
}

void Connection::backupTo(const QString& path)
{
    // Through links, the file that they lead to.
    const QString target = reachedUnprotected(path, "The backup");

    // The copy holds all that the database holds, so it is for the same readers, from its first moment on.
    StagedFile file(target, copyMode(), StagedFile::Sweep::Always);
    asTarget(file, [&] {
        Connection copy(Unchecked(), file.path(), ReadWrite);
        copy.copyFrom(*this);
        copy.checkIntegrity();
    });
    file.sync();
    file.publishOverTarget();
    forgetEarlierJournal(target);
    file.syncFolder();
}

void Connection::restoreFrom(Connection& source)
{
    if (std::error_code missing; std::filesystem::equivalent(nativePath(source.mPath), nativePath(mPath), missing))
        throw Error(errorNumber::invalidArgument, "The open database cannot be restored from itself: " + mPath);
    source.checkIntegrity();

    if (!mSharingLock)
        throw engineError(mHandle.get(), SQLITE_READONLY);
    if (!mSharingLock->tryExclusive())
        throw Error(databaseError::inUse, "The database is in use by another program: " + mPath);
    const auto shareAgain = qScopeGuard([this] { mSharingLock->share(); });
    ++mReversals;
    copyFrom(source);
}

void Connection::copyFrom(Connection& source)
{
    sqlite3_backup* backup = sqlite3_backup_init(mHandle.get(), "main", source.mHandle.get(), "main");
    if (!backup)
        throw engineError(mHandle.get(), sqlite3_errcode(mHandle.get()));

    // All pages in one step, since a write by anybody else between two steps would start the copy over.
    const int code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE)
        throw engineError((code == SQLITE_BUSY ? source : *this).mHandle.get(), code & 0xFF);
}
