#pragma once

// Whole files, as bytes or text. Every failure is an Error that names the file. No writer here writes over a
// protected file (ProtectedFiles.h).

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

/// With a `maxSize`, only the beginning of the file.
QByteArray readFile(const QString& path, qint64 maxSize = -1);

/// Fails when `path` names a file already, and leaves no part of the new one behind. Does not wait for the disk.
void createFile(const QString& path, const QByteArray& content);

/// Lets `write` fill a temporary file, which takes the place of `path` only once it is complete and on disk.
void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write);
void replaceFile(const QString& path, const QByteArray& content);

/// Reads UTF-8, with or without a byte-order mark, else Windows-1252. Line ends stay as they are.
QString readTextFile(const QString& path);
/// Writes UTF-8 through replaceFile.
void writeTextFile(const QString& path, const QString& text);
