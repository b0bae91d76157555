#include "platform/base/ProtectedFiles.h"

#include "platform/base/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

bool isDatabaseFile(const QString& path)
{
    static constexpr char header[] = "SQLite format 3";
    QFile file(path);
    // Without waiting at a pipe that someone named.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.read(sizeof header) == QByteArray(header, sizeof header);
}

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

/// The file that opening `path` for writing reaches, as the system follows every link in its last part, even to
/// nowhere: its folder as the system reaches it, where that is there, and its identity if the file is there.
struct Reached {
    QByteArray path;
    std::optional<Identity> file;
    /// The links go round, or on further than the system follows them: opening the path fails.
    bool endless = false;
};

/// The folder where it is there, else the path as it is.
QByteArray withRealFolder(const QByteArray& path)
{
    const QByteArray name = nameOf(path);
    if (name.isEmpty() || name == "." || name == "..")
        return path;
    const std::unique_ptr<char, decltype(&std::free)> folder(realpath(folderOf(path).constData(), nullptr), &std::free);
    if (!folder)
        return path;
    const QByteArray real(folder.get());
    return (real == "/" ? real : real + '/') + name;
}

Reached reach(const QString& path)
{
    Reached reached{QFile::encodeName(path), std::nullopt};
    if (reached.path.isEmpty())
        return reached;
    // As many links as the system itself follows.
    for (int hop = 0;; ++hop) {
        struct stat status {};
        if (lstat(reached.path.constData(), &status) != 0)
            break;
        if (!S_ISLNK(status.st_mode)) {
            reached.file = Identity{status.st_dev, status.st_ino};
            break;
        }
        if (hop == 40) {
            reached.endless = true;
            break;
        }
        char target[PATH_MAX];
        const ssize_t size = readlink(reached.path.constData(), target, sizeof target);
        if (size <= 0)
            break;
        const QByteArray next(target, size);
        // A relative target is read from the link's own folder.
        reached.path = next.startsWith('/') ? next : folderOf(reached.path) + '/' + next;
    }
    reached.path = withRealFolder(reached.path);
    return reached;
}

/// Whether another program has the database `path` open: its sharing lock, a lock on a side file that every
/// connection that may write holds, is held, or its journal is there, as during a write or after a writer died.
bool isOpenElsewhere(const QByteArray& path)
{
    if (const int descriptor = open((path + "-lock").constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        descriptor >= 0) {
        struct flock probe = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
        const bool held = fcntl(descriptor, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
        close(descriptor);
        if (held)
            return true;
    }
    struct stat status {};
    return lstat((path + "-journal").constData(), &status) == 0 && isDatabaseFile(QFile::decodeName(path));
}

/// What writing the reached file would harm in another program, if anything.
std::optional<QString> roleElsewhere(const QByteArray& path)
{
    static constexpr struct {
        const char* suffix;
        const char* role;
    } sides[] = {{"-journal", "the journal of a database open in another program"},
                 {"-lock", "the lock file of a database open in another program"}};
    if (isOpenElsewhere(path))
        return "a database open in another program";
    for (const auto& [suffix, role] : sides)
        if (path.endsWith(suffix) && isOpenElsewhere(path.chopped(qsizetype(strlen(suffix)))))
            return role;
    return std::nullopt;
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

std::optional<QString> ProtectedFiles::roleAt(const QString& target, const ProtectedFiles* besides)
{
    const auto [path, file, endless] = reach(target);
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray name = nameOf(path);
    Registry& known = registry();
    const std::scoped_lock locked(known.lock);
    for (const Entry& entry : known.entries) {
        if (besides && std::ranges::count(besides->mEntries, entry.key) > 0)
            continue;
        if (file && identityOf(entry.path) == file)
            return entry.role;
        // Only a name that matches is worth a look at the folders.
        if (name == nameOf(entry.path)) {
            const std::optional<Identity> folder = identityOf(folderOf(path));
            if (folder && identityOf(folderOf(entry.path)) == folder)
                return entry.role;
        }
    }
    return roleElsewhere(path);
}

QString reachedPath(const QString& path)
{
    return QFile::decodeName(reach(path).path);
}

QString reachedUnprotected(const QString& target, const QString& writer)
{
    const Reached end = reach(target);
    // Writing would turn one of the links into the file.
    if (end.endless)
        throw Error(errorNumber::pathNotFound, "Too many symbolic links: " + target);
    const QString reached = QFile::decodeName(end.path);
    if (const std::optional<QString> role = ProtectedFiles::roleAt(reached))
        throw Error(errorNumber::invalidArgument, writer + " cannot replace " + *role + " " + target);
    return reached;
}

void refuseProtected(const QString& target, const QString& writer)
{
    reachedUnprotected(target, writer);
}
