#include "platform/base/StagedFile.h"

#include "platform/base/Error.h"
#include "platform/base/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace {

/// The byte that shows a staged file is being written. The database engine locks bytes at 1 GiB only.
constexpr flock writingMark(short type)
{
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = 0, .l_len = 1};
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

bool sameFile(int descriptor, const QByteArray& path)
{
    struct stat opened;
    struct stat named;
    return fstat(descriptor, &opened) == 0 && lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

const QRegularExpression& leftoverName()
{
    static const QRegularExpression name("^\\..+\\.[0-9a-f]{16}" + QRegularExpression::escape(StagedFile::suffix) +
                                         "(-journal)?$");
    return name;
}

QString randomPart()
{
    const quint64 value = QRandomGenerator::global()->generate64();
    return QString::number(value, 16).rightJustified(16, '0');
}

/// Removes the file, and its journal, when nobody holds its writing mark.
void removeIfAbandoned(const QString& path)
{
    const QByteArray name = native(path);
    const int descriptor = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return;
    struct flock probe = writingMark(F_RDLCK);
    if (fcntl(descriptor, F_OFD_SETLK, &probe) == 0 && sameFile(descriptor, name)) {
        unlink(name.constData());
        unlink((name + "-journal").constData());
    }
    close(descriptor);
}

/// For the errno of a failure to create the file.
Error creationFailure(const QString& target)
{
    switch (errno) {
    case ENOENT:
    case ENOTDIR:
        return Error(errorNumber::pathNotFound, "Path not found: " + target);
    case ENOSPC:
    case EDQUOT:
        return writeFailure(target, errno);
    default:
        return Error(errorNumber::permissionDenied, "Could not write the file " + target);
    }
}

/// What was left in a folder before this process wrote there: a folder of an Outlook export, written file by file,
/// is looked through once and not once for each file.
void removeLeftoversOnce(const QString& folder)
{
    static QMutex guard;
    static QSet<QString> cleared;
    const QMutexLocker lock(&guard);
    if (!cleared.contains(folder)) {
        StagedFile::removeLeftovers(folder);
        cleared.insert(folder);
    }
}

/// Where the folders that staged files are written into are recorded.
QString recordFolder()
{
    return localDataFolder() + "/unfinished";
}

/// A record is a symbolic link to the folder, named after it, so that every file staged there has the same one.
QByteArray recordOf(const QString& folder)
{
    const QByteArray name = QCryptographicHash::hash(native(folder), QCryptographicHash::Sha256).toHex().left(32);
    return native(recordFolder()) + '/' + name;
}

/// Made before each file, so that a process killed in between leaves a record without a file, which the next start
/// removes, rather than a file without a record. The record stays until a start finds nothing unfinished in the
/// folder; so a folder of many files written one by one costs one look for each, and not a new link. Without a
/// record the file is still found by the next staged file in its folder.
void record(const QString& folder)
{
    const QByteArray name = recordOf(folder);
    if (symlink(native(folder).constData(), name.constData()) == 0 || errno != ENOENT)
        return;
    // No file can be made in a folder that is not there, and nothing is made for it.
    if (!QFileInfo(folder).isDir() || !madeLocalDataFolder() ||
        (mkdir(native(recordFolder()).constData(), S_IRWXU) != 0 && errno != EEXIST))
        return;
    symlink(native(folder).constData(), name.constData());
}

/// Keeps the errno of the failure that led to it.
void forget(const QString& folder)
{
    const int error = errno;
    unlink(recordOf(folder).constData());
    errno = error;
}

/// The folder that a record names; empty where it is not a record of a folder.
QString recordedFolder(const QString& record)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = readlink(native(record).constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return {};
    const QString path = QFile::decodeName(target.left(length));
    if (!QFileInfo(path).isAbsolute() || recordOf(path) != native(record))
        return {};
    return path;
}

bool holdsStagedFiles(const QString& folder)
{
    const QStringList names =
        QDir(folder).entryList({QString(".*") + StagedFile::suffix + '*'}, QDir::Files | QDir::Hidden | QDir::System);
    return std::ranges::any_of(names, [](const QString& name) { return leftoverName().match(name).hasMatch(); });
}

} // namespace

StagedFile::StagedFile(const QString& target, std::optional<mode_t> mode, Sweep sweep) : mTarget(target)
{
    const QFileInfo info(target);
    if (sweep == Sweep::Always)
        removeLeftovers(info.absolutePath());
    else
        removeLeftoversOnce(info.absolutePath());
    for (;;) {
        mPath = info.absoluteDir().filePath('.' + info.fileName() + '.' + randomPart() + suffix);
        const QByteArray name = native(mPath);
        record(info.absolutePath());
        mDescriptor = open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, creationMode(mode));
        if (mDescriptor < 0) {
            if (errno == EEXIST)
                continue;
            // A folder that is not there holds nothing to be recorded.
            if (errno == ENOENT || errno == ENOTDIR)
                forget(info.absolutePath());
            throw creationFailure(target);
        }
        struct flock mark = writingMark(F_WRLCK);
        // Another process may have taken the new file for a leftover between the two steps. A file system without
        // these locks cannot mark it; there no file is ever taken for a leftover, so it is written unmarked.
        const bool marked = fcntl(mDescriptor, F_OFD_SETLK, &mark) == 0;
        if ((marked || (errno != EAGAIN && errno != EACCES)) && sameFile(mDescriptor, name))
            break;
        close(mDescriptor);
    }
}

StagedFile::~StagedFile()
{
    if (!mPublished) {
        unlink(native(mPath).constData());
        // A copy of a database that failed half-way, on a full disk say, leaves the engine's journal.
        unlink(native(mPath + "-journal").constData());
    }
    close(mDescriptor);
}

void StagedFile::sync() const
{
    if (fsync(mDescriptor) != 0)
        throw writeFailure(mTarget, errno);
}

void StagedFile::publishAsNew()
{
    if (!flushesAsClosed(mDescriptor))
        throw writeFailure(mTarget, errno);
    const QByteArray from = native(mPath);
    const QByteArray to = native(mTarget);
    int renamed = renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // A file system that cannot rename without replacing can still link a second name, which never replaces one.
    if (renamed != 0 && errno == EINVAL && link(from.constData(), to.constData()) == 0)
        renamed = unlink(from.constData());
    if (renamed != 0) {
        if (errno == EEXIST)
            throw Error(errorNumber::fileExists, "File already exists: " + mTarget);
        throw Error(errorNumber::permissionDenied, "Could not write the file " + mTarget);
    }
    mPublished = true;
}

void StagedFile::publishOverTarget()
{
    if (!flushesAsClosed(mDescriptor))
        throw writeFailure(mTarget, errno);
    if (std::rename(native(mPath).constData(), native(mTarget).constData()) != 0)
        throw Error(errorNumber::permissionDenied, "Could not write the file " + mTarget);
    mPublished = true;
}

void StagedFile::syncFolder() const
{
    const int folder = open(native(QFileInfo(mTarget).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void StagedFile::removeLeftovers(const QString& folder)
{
    const QDir directory(folder);
    const QStringList names = directory.entryList({QString(".*") + suffix, QString(".*") + suffix + "-journal"},
                                                  QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = leftoverName().match(name);
        if (!match.hasMatch())
            continue;
        if (match.capturedLength(1) == 0)
            removeIfAbandoned(directory.filePath(name));
        else if (const QString staged = directory.filePath(name.chopped(8)); !QFileInfo::exists(staged))
            QFile::remove(directory.filePath(name));
    }
}

void StagedFile::removeRecordedLeftovers()
{
    const QDir records(recordFolder());
    // A record of a folder that is still there is listed as a folder.
    const QStringList names = records.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString entry = records.filePath(name);
        const QString folder = recordedFolder(entry);
        if (!folder.isEmpty()) {
            removeLeftovers(folder);
            if (holdsStagedFiles(folder))
                continue;
        }
        unlink(native(entry).constData());
        // A file staged meanwhile may have found the record still there; it has one again.
        if (!folder.isEmpty() && holdsStagedFiles(folder))
            record(folder);
    }
}

mode_t creationMode(std::optional<mode_t> mode)
{
    constexpr mode_t readAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    return mode.value_or(readAndWrite) & readAndWrite;
}

Error writeFailure(const QString& target, int error)
{
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return Error(errorNumber::diskFull, "There is not enough space on the disk for " + target);
    return Error(errorNumber::inputOutput, "Could not write the file " + target);
}

bool flushesAsClosed(int descriptor)
{
    const int copy = dup(descriptor);
    if (copy < 0)
        return false;
    if (close(copy) == 0)
        return true;
    // Closed all the same, unless a signal came first.
    return errno == EINTR;
}
