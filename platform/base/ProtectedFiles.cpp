#include "platform/base/ProtectedFiles.h"

#include "platform/base/Error.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <mutex>

namespace {

struct Identity {
    dev_t device;
    ino_t inode;

    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identityOf(const QByteArray& path)
{
    struct stat status {};
    if (stat(path.constData(), &status) != 0)
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

/// Lexically, since ".." after a link leads where the link leads.
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

/// The file that opening `path` for writing reaches, as the writers follow a link in its last part, even to nowhere;
/// with its identity if it is there.
struct Reached {
    QByteArray path;
    std::optional<Identity> file;
};

Reached reach(const QString& path)
{
    Reached reached{QFile::encodeName(path), std::nullopt};
    // As many links as the system itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (lstat(reached.path.constData(), &status) != 0)
            break;
        if (!S_ISLNK(status.st_mode)) {
            reached.file = Identity{status.st_dev, status.st_ino};
            break;
        }
        char target[PATH_MAX];
        const ssize_t size = readlink(reached.path.constData(), target, sizeof target);
        if (size <= 0)
            break;
        const QByteArray next(target, size);
        reached.path = next.startsWith('/') ? next : folderOf(reached.path) + '/' + next;
    }
    return reached;
}

struct Entry {
    int key;
    QByteArray path;
    QString role;
};

struct Registry {
    std::mutex lock;
    std::vector<Entry> entries;
    int lastKey = 0;
};

/// Never destroyed, since objects of static lifetime leave it at the end of the process.
Registry& registry()
{
    static auto* files = new Registry;
    return *files;
}

} // namespace

ProtectedFiles::ProtectedFiles(const std::vector<File>& files)
{
    Registry& known = registry();
    const std::scoped_lock locked(known.lock);
    for (const File& file : files) {
        const QString absolute = QDir::isRelativePath(file.path) ? QDir::currentPath() + '/' + file.path : file.path;
        mEntries.push_back(++known.lastKey);
        known.entries.push_back({known.lastKey, QFile::encodeName(absolute), file.role});
    }
}

ProtectedFiles::~ProtectedFiles()
{
    Registry& known = registry();
    const std::scoped_lock locked(known.lock);
    std::erase_if(known.entries, [&](const Entry& entry) { return std::ranges::count(mEntries, entry.key) > 0; });
}

std::optional<QString> ProtectedFiles::roleAt(const QString& target)
{
    const auto [path, file] = reach(target);
    const QByteArray name = nameOf(path);
    Registry& known = registry();
    const std::scoped_lock locked(known.lock);
    for (const Entry& entry : known.entries) {
        if (file && identityOf(entry.path) == file)
            return entry.role;
        // Only a name that matches is worth a look at the folders.
        if (name == nameOf(entry.path)) {
            const std::optional<Identity> folder = identityOf(folderOf(path));
            if (folder && identityOf(folderOf(entry.path)) == folder)
                return entry.role;
        }
    }
    return std::nullopt;
}

void refuseProtected(const QString& target, const QString& writer)
{
    if (const std::optional<QString> role = ProtectedFiles::roleAt(target))
        throw Error(errorNumber::invalidArgument, writer + " cannot replace " + *role + " " + target);
}
