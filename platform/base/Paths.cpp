#include "platform/base/Paths.h"

#include "platform/base/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

QString shippedFile(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/kestrova/" + name);
}

QString localDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Zudu";
}

QString localDatabasePath()
{
    return localDataFolder() + "/zudu.mdb";
}

QString privateTemporaryFolder()
{
    // Destroyed at the end of the process, which removes the folder.
    static std::unique_ptr<QTemporaryDir> folder;
    // Tests give each case a temporary folder of its own.
    const QString parent = QDir::tempPath();
    if (!folder || !QFileInfo(folder->path()).isDir() || QFileInfo(folder->path()).absolutePath() != parent) {
        folder = std::make_unique<QTemporaryDir>(parent + "/kestrova-XXXXXX");
        if (!folder->isValid()) {
            const QString reason = folder->errorString();
            folder.reset();
            throw Error(errorNumber::inputOutput, "Cannot make a temporary folder in " + parent + ": " + reason);
        }
    }
    return folder->path();
}
