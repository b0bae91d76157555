#include "tests/support/FolderSnapshot.h"

#include "platform/base/Files.h"

#include <QDir>
#include <QDirIterator>

#include <sys/stat.h>

FolderSnapshot snapshotOf(const QString& folder)
{
    FolderSnapshot snapshot;
    const QDir root(folder);
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         entry.hasNext();) {
        const QString path = entry.next();
        snapshot.insert(root.relativeFilePath(path), readFile(path));
    }
    return snapshot;
}

unsigned permissionsOf(const QString& path)
{
    struct stat status {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}
