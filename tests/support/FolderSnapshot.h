#pragma once

// The whole content of a folder, to show that an operation created, removed or changed no file in it.

#include <QByteArray>
#include <QMap>
#include <QString>

/// Every file below `folder` by its relative path, with its bytes.
using FolderSnapshot = QMap<QString, QByteArray>;

FolderSnapshot snapshotOf(const QString& folder);

/// The permission bits of the file at `path`, itself where it is a link.
unsigned permissionsOf(const QString& path);
