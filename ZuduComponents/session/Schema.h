#pragma once

// The layout of the database: making a new one, and the way from older versions to the present one.

#include <QString>

#include <sys/types.h>

#include <optional>
#include <span>

class Connection;
class CSession;

namespace schema {
constexpr const char* type = "ZUDU";
constexpr const char* version = "9.3.4";
} // namespace schema

/// Makes a new database with its system folders, lookup lists and administrator. Throws an Error, and leaves no file,
/// when `path` exists or cannot be written. With a mode, the file has it from its first moment, whatever the umask.
void createDatabase(const QString& path, const QString& password, std::optional<mode_t> mode = std::nullopt);

/// Gives a database that was made in another way the indexes of a new one, as far as it has their columns.
void createIndexes(Connection& database);

struct UpgradeStep {
    /// The version that the step is for; with a final dot, every version that begins so.
    QString from;
    QString to;
    bool (CSession::*run)(QString& version, QString& errorMessage);

    bool isFor(const QString& version) const { return from.endsWith('.') ? version.startsWith(from) : version == from; }
};

/// From the oldest to the newest.
std::span<const UpgradeStep> upgradeSteps();
