#include "platform/base/Paths.h"

#include "platform/base/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

namespace {

const QString folderPrefix = "kestrova-";
/// Held locked for as long as the process lives, so that a folder whose mark is free was left by a program that
/// was killed. The mark takes its name only once it is locked.
const QString ownerMark = ".owner";

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

/// The descriptor of the locked mark of a new folder, which stays open; -1 when it cannot be made.
int markAsOwned(const QString& folder)
{
    const QString partial = folder + '/' + ownerMark + ".partial";
    const int mark = open(native(partial).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (mark < 0)
        return -1;
    if (flock(mark, LOCK_EX | LOCK_NB) != 0 ||
        rename(native(partial).constData(), native(folder + '/' + ownerMark).constData()) != 0) {
        close(mark);
        return -1;
    }
    return mark;
}

/// Removes the folders that programs killed before their end left in `parent`. Only this user's folders that carry
/// a free mark are taken: others of that name are not ours.
void removeLeftFolders(const QString& parent)
{
    const QFileInfoList folders = QDir(parent).entryInfoList(
        {folderPrefix + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        if (folder.ownerId() != getuid())
            continue;
        const int mark =
            open(native(folder.filePath() + '/' + ownerMark).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (mark < 0)
            continue;
        if (flock(mark, LOCK_EX | LOCK_NB) == 0)
            QDir(folder.filePath()).removeRecursively();
        close(mark);
    }
}

} // namespace

QString shippedFile(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/kestrova/" + name);
}

QString localDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Zudu";
}

std::optional<QString> madeLocalDataFolder()
{
    const QString folder = localDataFolder();
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return std::nullopt;
    if (mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && (errno != EEXIST || !QFileInfo(folder).isDir()))
        return std::nullopt;
    return folder;
}

QString localDatabasePath()
{
    return localDataFolder() + "/zudu.mdb";
}

QString privateTemporaryFolder()
{
    // Destroyed at the end of the process, which removes the folder.
    static std::unique_ptr<QTemporaryDir> folder;
    static int mark = -1;
    // Tests give each case a temporary folder of its own.
    const QString parent = QDir::tempPath();
    if (!folder || !QFileInfo(folder->path()).isDir() || QFileInfo(folder->path()).absolutePath() != parent) {
        if (mark >= 0)
            close(std::exchange(mark, -1));
        folder = std::make_unique<QTemporaryDir>(parent + '/' + folderPrefix + "XXXXXX");
        if (!folder->isValid()) {
            const QString reason = folder->errorString();
            folder.reset();
            throw Error(errorNumber::inputOutput, "Cannot make a temporary folder in " + parent + ": " + reason);
        }
        // A folder that cannot be marked still serves; only a killed program would leave it behind.
        mark = markAsOwned(folder->path());
        removeLeftFolders(parent);
    }
    return folder->path();
}
