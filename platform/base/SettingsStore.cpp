#include "platform/base/SettingsStore.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/ProtectedFiles.h"
#include "platform/base/StagedFile.h"
#include "platform/base/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <map>

namespace {

struct IgnoringCase {
    bool operator()(const QString& left, const QString& right) const
    {
        return left.compare(right, Qt::CaseInsensitive) < 0;
    }
};

using Section = std::map<QString, QString, IgnoringCase>;
using Sections = std::map<QString, Section, IgnoringCase>;

/// Percent-encodes line ends, the percent sign itself and the characters of `special`.
QString encoded(QString text, QStringView special = {})
{
    for (const QChar character : "%\r\n" + special.toString())
        text.replace(character, QString::asprintf("%%%02X", character.unicode()));
    return text;
}

QString decoded(QString text)
{
    for (const QChar character : QStringView(u"\r\n=[]%"))
        text.replace(QString::asprintf("%%%02X", character.unicode()), character);
    return text;
}

Sections load(const QString& path)
{
    QStringList lines;
    try {
        lines = splitLines(readTextFile(path));
    } catch (const Error&) {
        return {};
    }

    Sections sections;
    QString section;
    for (const QString& line : std::as_const(lines)) {
        if (line.startsWith('[') && line.endsWith(']'))
            section = decoded(line.mid(1, line.size() - 2));
        else if (const qsizetype equals = line.indexOf('='); equals >= 0)
            sections[section][decoded(line.left(equals))] = decoded(line.mid(equals + 1));
    }
    return sections;
}

/// Throws an Error that says why the file was not written.
void save(const QString& path, const Sections& sections)
{
    QString text;
    for (const auto& [name, section] : sections) {
        text += '[' + encoded(name, u"[]") + "]\n";
        for (const auto& [key, value] : section)
            text += encoded(key, u"=[") + '=' + encoded(value) + '\n';
    }

    // Staged like every other written file, so that each write, sync and close is checked. Through links, it is the
    // file that the system reaches.
    StagedFile file(reachedPath(path), S_IRUSR | S_IWUSR);
    writeStaged(file, [&](QIODevice& device) { device.write(text.toUtf8()); });
    file.sync();
    file.publishOverTarget();
}

/// Why the lock beside the file could not be made, where no other process holds it. It is a small file of its own,
/// and the first to meet a full disk.
QString lockFailure(const QString& path)
{
    struct statvfs disk {};
    const QString folder = QFileInfo(path).absolutePath();
    if (statvfs(QFile::encodeName(folder).constData(), &disk) == 0 && (disk.f_bavail == 0 || disk.f_favail == 0))
        return writeFailure(path, ENOSPC).description();
    return writeFailure(path, EIO).description();
}

/// The changes of each file that are not written yet, by section and key; a removal has no value. They go in with the
/// next write that succeeds.
using Changes = std::map<QString, std::map<QString, std::optional<QString>, IgnoringCase>, IgnoringCase>;
std::map<QString, Changes>& unwritten()
{
    static std::map<QString, Changes> files;
    return files;
}

/// Why the last save of each file failed, while no later one has succeeded.
std::map<QString, QString>& failures()
{
    static std::map<QString, QString> files;
    return files;
}

/// The protection of each file that this process has read.
std::map<QString, ProtectedFiles>& protections()
{
    static std::map<QString, ProtectedFiles> files;
    return files;
}

/// What this process knows of a file. Settings are read while painting, so the file is read only once.
Sections& known(const QString& path)
{
    static std::map<QString, Sections> files;
    const auto [entry, isNew] = files.try_emplace(path);
    if (isNew) {
        entry->second = load(path);
        protections().try_emplace(path, std::vector<ProtectedFiles::File>{{path, "the settings file"}});
    }
    return entry->second;
}

/// Tells whether that changed anything.
bool assign(Section& section, const QString& key, const std::optional<QString>& value)
{
    if (!value)
        return section.erase(key) > 0;
    const auto [entry, isNew] = section.try_emplace(key, *value);
    return isNew || std::exchange(entry->second, *value) != *value;
}

} // namespace

SettingsStore::SettingsStore(const QString& application, QString section)
    : mPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + application + ".ini"),
      mSection(std::move(section))
{
}

std::optional<QString> SettingsStore::refusal() const
{
    known(mPath);
    const QString reached = reachedPath(mPath);
    std::optional<QString> role = ProtectedFiles::roleAt(reached, &protections().at(mPath));
    if (!role && isDatabaseFile(reached))
        role = "a database";
    if (!role)
        return std::nullopt;
    return "The settings file " + mPath + " leads to " + *role + " " + reached +
           ". Settings are not saved while it does.";
}

std::optional<QString> SettingsStore::read(const QString& key) const
{
    const Sections& sections = known(mPath);
    if (const auto section = sections.find(mSection); section != sections.end())
        if (const auto entry = section->second.find(key); entry != section->second.end())
            return entry->second;
    return {};
}

bool SettingsStore::write(const QString& key, const QString& value)
{
    return change(key, value);
}

bool SettingsStore::remove(const QString& key)
{
    return change(key, std::nullopt);
}

bool SettingsStore::change(const QString& key, const std::optional<QString>& value)
{
    Sections& mine = known(mPath);
    assign(mine[mSection], key, value);
    Changes& changes = unwritten()[mPath];
    changes[mSection].insert_or_assign(key, value);

    if (refusal())
        return false;
    QDir().mkpath(QFileInfo(mPath).path());
    QLockFile lock(mPath + ".lock");
    if (!lock.tryLock(1000)) {
        if (lock.error() != QLockFile::LockFailedError)
            failures()[mPath] = lockFailure(mPath);
        return false;
    }
    Sections stored = load(mPath);
    bool changed = false;
    for (const auto& [section, entries] : changes)
        for (const auto& [name, entry] : entries)
            changed = assign(stored[section], name, entry) || changed;
    if (changed) {
        try {
            save(mPath, stored);
        } catch (const Error& failure) {
            failures()[mPath] = failure.description();
            return false;
        }
        failures().erase(mPath);
    }
    unwritten().erase(mPath);
    // What other processes wrote meanwhile holds here too from now on.
    mine = std::move(stored);
    return true;
}

std::optional<QString> SettingsStore::failure() const
{
    if (const auto failure = failures().find(mPath); failure != failures().end())
        return failure->second;
    return std::nullopt;
}
