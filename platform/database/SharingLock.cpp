#include "platform/database/SharingLock.h"

#include "platform/base/Error.h"
#include "platform/database/DatabaseError.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace {

int openSideFile(const QByteArray& path, const QString& databasePath)
{
    constexpr int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;
    for (;;) {
        int descriptor = open(path.constData(), flags | O_CREAT | O_EXCL, 0666);
        // Whoever may write the database must be able to lock this file, whatever our umask.
        if (struct stat status; descriptor >= 0 && stat(QFile::encodeName(databasePath).constData(), &status) == 0)
            fchmod(descriptor, status.st_mode & 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;

        descriptor = open(path.constData(), flags);
        if (descriptor < 0 && errno == EACCES)
            descriptor = open(path.constData(), flags & ~O_RDWR);
        if (descriptor >= 0 || errno != ENOENT)
            return descriptor;
    }
}

} // namespace

SharingLock::SharingLock(const QString& databasePath, std::chrono::milliseconds timeout)
    : mPath(QFile::encodeName(QFileInfo(databasePath).canonicalFilePath() + "-lock"))
{
    const QDeadlineTimer deadline(timeout);
    while (!tryAcquire(databasePath)) {
        if (deadline.hasExpired())
            throw Error(databaseError::locked, "Another user has the database for exclusive use: " + databasePath);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SharingLock::~SharingLock()
{
    if (tryExclusive() && isStillInPlace())
        unlink(mPath.constData());
    close(mDescriptor);
}

bool SharingLock::tryExclusive()
{
    return setLock(F_WRLCK);
}

void SharingLock::share()
{
    setLock(F_RDLCK);
}

bool SharingLock::tryAcquire(const QString& databasePath)
{
    mDescriptor = openSideFile(mPath, databasePath);
    if (mDescriptor < 0)
        throw Error(errorNumber::permissionDenied, "The folder of the database cannot be written: " + databasePath);
    // The last holder may have removed the file since we opened it.
    if (setLock(F_RDLCK) && isStillInPlace())
        return true;
    close(mDescriptor);
    return false;
}

bool SharingLock::setLock(short type) const
{
    const struct flock wholeFile = {.l_type = type, .l_whence = SEEK_SET};
    return fcntl(mDescriptor, F_OFD_SETLK, &wholeFile) == 0;
}

bool SharingLock::isStillInPlace() const
{
    struct stat opened;
    struct stat named;
    return fstat(mDescriptor, &opened) == 0 && stat(mPath.constData(), &named) == 0 && opened.st_ino == named.st_ino;
}
