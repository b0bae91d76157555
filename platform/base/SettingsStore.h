#pragma once

#include <QString>

#include <optional>

/// The per-user settings of one application: an INI file under $XDG_CONFIG_HOME that only its owner can read.
///
/// Sections and keys match in any letter case and may hold any character; values come back exactly as written.
/// Objects are cheap handles. The file is read once per process, and again at every write: a write reaches the file at
/// once, keeps what other processes wrote meanwhile and makes their values the ones read here. When the file cannot be
/// written, the value still holds for this process, the result is false, and the change goes in with the next write
/// that the file takes. A link for the file is followed.
class SettingsStore {
public:
    explicit SettingsStore(const QString& application, QString section = "Settings");

    std::optional<QString> read(const QString& key) const;
    QString read(const QString& key, const QString& fallback) const { return read(key).value_or(fallback); }
    bool write(const QString& key, const QString& value);
    bool remove(const QString& key);

    const QString& path() const { return mPath; }
    /// Why the file is not written, if it is not: it leads to a file that no writer may replace, such as an open
    /// database, or to a database. Nothing is written there then, and the values hold for this process only.
    std::optional<QString> refusal() const;
    /// Why the file could not be written the last time that this process changed it, unless a change has been
    /// written since: "There is not enough space on the disk for " and the file, say. The values hold for this
    /// process meanwhile. A refused file is no failure here.
    std::optional<QString> failure() const;

private:
    bool change(const QString& key, const std::optional<QString>& value);

    QString mPath;
    QString mSection;
};
