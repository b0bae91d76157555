#include "tests/support/SmallDisk.h"

#include "tests/support/Home.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr char filling[] = ".filling";

bool writeAll(const char* path, const QByteArray& text)
{
    const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = write(descriptor, text.constData(), size_t(text.size())) == text.size();
    return close(descriptor) == 0 && written;
}

/// A mount namespace of its own, and for a user without the privilege a user namespace in which they have it. The
/// latter only a process with a single thread may enter.
bool enterOwnNamespace()
{
    if (unshare(CLONE_NEWNS) == 0)
        return true;
    const QByteArray user = QByteArray::number(geteuid());
    const QByteArray group = QByteArray::number(getegid());
    return errno == EPERM && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeAll("/proc/self/setgroups", "deny") &&
           writeAll("/proc/self/uid_map", "0 " + user + " 1") && writeAll("/proc/self/gid_map", "0 " + group + " 1");
}

} // namespace

SmallDisk::SmallDisk(const QString& name, qint64 size) : mPath(homePath(name))
{
    QDir().mkpath(mPath);
    const QByteArray folder = QFile::encodeName(mPath);
    const QByteArray options = "size=" + QByteArray::number(size);
    mOwnNamespace = open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    if (!enterOwnNamespace())
        mRefusal = QString("a mount namespace: ") + std::strerror(errno);
    // Without the change, the mount would reach every namespace that shares the root's mounts.
    else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        mRefusal = QString("a tmpfs: ") + std::strerror(errno);
    else
        mMounted = true;
}

SmallDisk::~SmallDisk()
{
    if (mMounted)
        umount2(QFile::encodeName(mPath).constData(), MNT_DETACH);
    if (mOwnNamespace >= 0) {
        setns(mOwnNamespace, CLONE_NEWNS);
        close(mOwnNamespace);
    }
}

QString SmallDisk::path(const QString& name) const
{
    return name.isEmpty() ? mPath : mPath + '/' + name;
}

void SmallDisk::fill(qint64 room) const
{
    struct statvfs status {};
    ASSERT_EQ(statvfs(QFile::encodeName(mPath).constData(), &status), 0);
    const qint64 free = qint64(status.f_bavail) * qint64(status.f_frsize);
    QFile file(path(filling));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    const QByteArray block(4096, 'f');
    for (qint64 left = free - room; left > 0; left -= block.size())
        if (file.write(block.left(qsizetype(std::min<qint64>(left, block.size())))) <= 0)
            break;
    file.close();
}

QStringList SmallDisk::files() const
{
    QStringList names = QDir(mPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(filling);
    return names;
}
