#include "platform/base/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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
