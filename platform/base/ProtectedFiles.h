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

    /// The role of the protected file that writing `target` would replace or create, if there is one.
    static std::optional<QString> roleAt(const QString& target);

private:
    std::vector<int> mEntries;
};

/// Where `target` names a protected file, throws an Error that says so: "The file cannot replace the open database "
/// and the target.
void refuseProtected(const QString& target, const QString& writer = "The file");
