// What a Connection does with whole files: creating, checking, backing up and restoring.

#include "platform/base/Files.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/PasswordGate.h"
#include "platform/database/Secrets.h"
#include "platform/database/SharingLock.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace {

std::filesystem::path nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

/// Makes a rename last through a loss of power.
void syncFolderOf(const QString& path)
{
    const int folder = open(nativePath(QFileInfo(path).absolutePath()).c_str(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

/// An empty file beside its target, which is removed unless it takes the target's name.
class StagedFile {
public:
    explicit StagedFile(const QString& target) : mTarget(target), mPath(target + '.' + randomSecret().left(8) + ".tmp")
    {
        createFile(mPath, {});
    }
    Q_DISABLE_COPY(StagedFile)
    ~StagedFile() { QFile::remove(mPath); }

    const QString& path() const { return mPath; }

    void publishAsNew() const { finish(QFile::rename(mPath, mTarget)); }
    void publishOverTarget() const { finish(rename(nativePath(mPath).c_str(), nativePath(mTarget).c_str()) == 0); }

private:
    void finish(bool renamed) const
    {
        if (!renamed)
            throw Error(errorNumber::permissionDenied, "Could not write the file " + mTarget);
        // The engine would play the journal of an earlier file of this name into the new one.
        QFile::remove(mTarget + "-journal");
        syncFolderOf(mTarget);
    }

    QString mTarget;
    QString mPath;
};

} // namespace

void Connection::create(const QString& path, const QString& password, const std::function<void(Connection&)>& fill)
{
    if (QFileInfo::exists(path))
        throw Error(errorNumber::fileExists, "File already exists: " + path);

    const StagedFile file(path);
    {
        Connection database(Unchecked(), file.path(), ReadWrite);
        Transaction transaction(database);
        fill(database);
        setDatabasePassword(database, password);
        transaction.commit();
    }
    file.publishAsNew();
}

void Connection::checkIntegrity()
{
    if (query("PRAGMA integrity_check(1)").text(0) != "ok")
        throw engineError(mHandle.get(), SQLITE_CORRUPT);
}

void Connection::backupTo(const QString& path)
{
    if (std::error_code missing; std::filesystem::equivalent(nativePath(path), nativePath(mPath), missing))
        throw Error(errorNumber::invalidArgument, "The backup cannot replace the open database " + path);

    const StagedFile file(path);
    QFile::setPermissions(file.path(), QFile::permissions(mPath) | QFile::WriteOwner);
    {
        Connection copy(Unchecked(), file.path(), ReadWrite);
        copy.copyFrom(*this);
        copy.checkIntegrity();
    }
    file.publishOverTarget();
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
