#include "platform/base/Files.h"

#include "platform/base/Error.h"
#include "platform/base/ProtectedFiles.h"
#include "platform/base/StagedFile.h"
#include "platform/base/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

/// `name` for a file opened on a descriptor, which has none of its own.
Error failureOf(const QFileDevice& file, const QString& name = {})
{
    const QString path = name.isEmpty() ? file.fileName() : name;
    const QFileInfo info(path);
    const auto failure = [&](int number, const QString& reason) { return Error(number, reason + ": " + path); };

    if (!info.dir().exists())
        return failure(errorNumber::pathNotFound, "Path not found");
    if (file.error() == QFileDevice::ResourceError)
        return failure(errorNumber::diskFull, file.errorString());
    if (file.error() == QFileDevice::OpenError)
        return failure(errorNumber::permissionDenied, file.errorString());
    return failure(errorNumber::inputOutput, file.errorString());
}

/// QIODevice::read(maxSize) allocates all of maxSize first, whatever the file holds.
QByteArray beginningOf(QFile& file, qint64 maxSize)
{
    constexpr qint64 chunk = qint64(1) << 20;
    QByteArray content;
    qint64 filled = 0;
    content.resize(qsizetype(std::clamp(file.size(), qint64(0), maxSize)));
    for (;;) {
        if (filled == content.size()) {
            if (filled == maxSize)
                break;
            content.resize(qsizetype(std::min(maxSize, filled + chunk)));
        }
        const qint64 read = file.read(content.data() + filled, content.size() - filled);
        if (read <= 0)
            break;
        filled += read;
    }
    content.resize(qsizetype(filled));
    return content;
}

Error writeFailure(const QString& path)
{
    if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)
        return Error(errorNumber::diskFull, "There is not enough space on the disk for " + path);
    return Error(errorNumber::inputOutput, "Could not write the file " + path);
}

/// Writes the file without a name, which it gets only once it is complete: a killed process leaves nothing. False
/// where the file system cannot, and nothing was done.
bool createUnnamed(const QString& path, const QByteArray& content, FileMode mode)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode.value_or(0666));
    if (descriptor < 0)
        return false;
    const auto closing = qScopeGuard([descriptor] { close(descriptor); });
    // As for a staged file: the umask may have taken bits away, and a file system without permissions refuses.
    if (mode)
        fchmod(descriptor, *mode);
    for (qsizetype written = 0; written < content.size();) {
        const ssize_t step = write(descriptor, content.constData() + written, size_t(content.size() - written));
        if (step < 0 && errno != EINTR)
            throw writeFailure(path);
        written += std::max<ssize_t>(step, 0);
    }
    const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(descriptor);
    if (linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST)
        throw Error(errorNumber::fileExists, "File already exists: " + path);
    // Without /proc, say; the file is written again under a name of its own.
    return false;
}

} // namespace

void writeStaged(const StagedFile& file, const std::function<void(QIODevice&)>& write)
{
    QFile device;
    if (!device.open(file.descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        throw failureOf(device, file.target());
    write(device);
    if (device.error() != QFileDevice::NoError || !device.flush())
        throw failureOf(device, file.target());
}

QByteArray readFile(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (!file.exists())
        throw Error(errorNumber::fileNotFound, "File not found: " + path);
    if (!file.open(QIODevice::ReadOnly))
        throw failureOf(file);
    QByteArray content = maxSize < 0 ? file.readAll() : beginningOf(file, maxSize);
    if (file.error() != QFileDevice::NoError)
        throw failureOf(file);
    return content;
}

void createFile(const QString& path, const QByteArray& content, FileMode mode)
{
    refuseProtected(path);
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        throw Error(errorNumber::fileExists, "File already exists: " + path);
    if (createUnnamed(path, content, mode))
        return;
    StagedFile file(path, mode);
    writeStaged(file, [&](QIODevice& device) { device.write(content); });
    file.publishAsNew();
}

void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write, FileMode mode)
{
    // Through links, the file that they lead to is replaced, in the folder where it is, and the links stay. A link put
    // in its place after the look is itself replaced, since a rename does not follow one.
    const QString target = reachedUnprotected(path);
    // A database is nobody's export, letter or printout, open or not.
    if (isDatabaseFile(target))
        throw Error(errorNumber::invalidArgument, "The file cannot replace the database " + path);
    if (struct stat status; !mode && stat(QFile::encodeName(target).constData(), &status) == 0)
        mode = status.st_mode & 07777;
    StagedFile file(target, mode);
    writeStaged(file, write);
    file.sync();
    file.publishOverTarget();
}

void replaceFile(const QString& path, const QByteArray& content, FileMode mode)
{
    replaceFile(
        path, [&](QIODevice& file) { file.write(content); }, mode);
}

QString readTextFile(const QString& path)
{
    return decodeText(readFile(path));
}

void writeTextFile(const QString& path, const QString& text, FileMode mode)
{
    replaceFile(path, text.toUtf8(), mode);
}
