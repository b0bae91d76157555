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

/// Writes to a descriptor through a buffer of its own. Unlike a QFile, which takes a part of a long write and tells
/// nobody, it takes every write whole or fails it, and the first failure of the system's write fails every later one.
class DescriptorWriter : public QIODevice {
public:
    explicit DescriptorWriter(int descriptor) : mDescriptor(descriptor) { open(WriteOnly | Unbuffered); }

    /// Writes out what is held back, and gives the errno of the first failure, or 0.
    int finish()
    {
        writeOut();
        return mFailure;
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return mEnd; }
    bool seek(qint64 position) override
    {
        if (!writeOut())
            return false;
        if (lseek(mDescriptor, position, SEEK_SET) < 0) {
            mFailure = errno;
            return false;
        }
        return QIODevice::seek(position);
    }

protected:
    qint64 readData(char* /*data*/, qint64 /*maxSize*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (mFailure != 0)
            return -1;
        mHeld.append(data, qsizetype(size));
        if (mHeld.size() >= chunk && !writeOut())
            return -1;
        mEnd = std::max(mEnd, pos() + size);
        return size;
    }

private:
    static constexpr qsizetype chunk = qsizetype(1) << 16;

    bool writeOut()
    {
        for (qsizetype written = 0; mFailure == 0 && written < mHeld.size();) {
            const ssize_t step = ::write(mDescriptor, mHeld.constData() + written, size_t(mHeld.size() - written));
            if (step > 0)
                written += step;
            else if (step == 0 || errno != EINTR)
                mFailure = step == 0 ? EIO : errno;
        }
        mHeld.clear();
        return mFailure == 0;
    }

    int mDescriptor;
    QByteArray mHeld;
    qint64 mEnd = 0;
    int mFailure = 0;
};

/// Writes the file without a name, which it gets only once it is complete: a killed process leaves nothing. False
/// where the file system cannot, and nothing was done.
bool createUnnamed(const QString& path, const QByteArray& content, FileMode mode)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode(mode));
    if (descriptor < 0)
        return false;
    const auto closing = qScopeGuard([descriptor] { close(descriptor); });
    DescriptorWriter device(descriptor);
    device.write(content);
    if (const int failure = device.finish())
        throw writeFailure(path, failure);
    if (!flushesAsClosed(descriptor))
        throw writeFailure(path, errno);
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
    DescriptorWriter device(file.descriptor());
    write(device);
    if (const int failure = device.finish())
        throw writeFailure(file.target(), failure);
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
