#include "tests/support/FolderSnapshot.h"

#include "platform/base/Files.h"

#include <QDir>
#include <QDirIterator>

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
