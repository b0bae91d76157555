#pragma once

// Whole files, as bytes or text. Every failure is an Error that names the file. No writer here writes over a
// protected file (ProtectedFiles.h) or a database; through links, they write the file that the system reaches.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <optional>

class QIODevice;
class StagedFile;

/// With a `maxSize`, only the beginning of the file.
QByteArray readFile(const QString& path, qint64 maxSize = -1);

/// The permission bits wanted for a file written out: with a mode, that mode; without, those of the file it replaces,
/// or else what open(2) gives a new file. Where the file system keeps permissions, the file gets only their read and
/// write bits that the umask leaves (creationMode in StagedFile.h).
using FileMode = std::optional<mode_t>;

/// Fails when `path` names a file already, and leaves no part of the new one behind. Does not wait for the disk.
void createFile(const QString& path, const QByteArray& content, FileMode mode = {});

/// Lets `write` fill a temporary file, which takes the place of `path` only once it is complete and on disk.
void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write, FileMode mode = {});
void replaceFile(const QString& path, const QByteArray& content, FileMode mode = {});

/// Lets `write` fill a staged file through a device on its descriptor. A failure is an Error that names its target.
void writeStaged(const StagedFile& file, const std::function<void(QIODevice&)>& write);

/// Reads UTF-8, with or without a byte-order mark, else Windows-1252. Line ends stay as they are.
QString readTextFile(const QString& path);
/// Writes UTF-8 through replaceFile.
void writeTextFile(const QString& path, const QString& text, FileMode mode = {});
