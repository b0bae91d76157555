#pragma once

#include <QString>

#include <optional>
#include <vector>

/// Marks files that no command of this process may write over, under any name, for as long as the object lives: an
/// open database with its journal and lock files, the settings file.
///
/// Every writer of a file that the user names asks refuseProtected first; the writers of Files.h do so themselves. A
/// file is known by its identity, its device and inode, so that a relative name, "..", a symbolic or a hard link lead
/// to it too; a file that is not there yet, such as a journal between two writes, by its folder's identity and its
/// name.
class ProtectedFiles {
public:
    struct File {
        QString path;
        /// What the file is, for the refusal: "the open database".
        QString role;
    };

    explicit ProtectedFiles(const std::vector<File>& files);
    ProtectedFiles(const ProtectedFiles&) = delete;
    ProtectedFiles& operator=(const ProtectedFiles&) = delete;
    ~ProtectedFiles();

    /// The role of the protected file that writing `target` would replace or create, if there is one, leaving out
    /// the files of `besides`. A database that another program has open is protected too, with its journal and lock
    /// file, as long as its sharing lock or its journal shows it open.
    static std::optional<QString> roleAt(const QString& target, const ProtectedFiles* besides = nullptr);

private:
    std::vector<int> mEntries;
};

/// The file that writing `path` reaches, as the system follows links, even to nowhere, in the folder that the system
/// reaches: what is looked at and what is written are one file. A path that leads to no link stays as it is, but for
/// its folder.
QString reachedPath(const QString& path);

/// Where `target` names a protected file, throws an Error that says so: "The file cannot replace the open database "
/// and the target. Else gives the file that it reaches (reachedPath), which is the one to write. Links that go round,
/// or on further than the system follows them, reach no file: "Too many symbolic links: " and the target.
QString reachedUnprotected(const QString& target, const QString& writer = "The file");
void refuseProtected(const QString& target, const QString& writer = "The file");

/// Whether `path` is a database file of the kind this program keeps its data in, open or not.
bool isDatabaseFile(const QString& path);
