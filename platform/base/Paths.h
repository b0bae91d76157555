#pragma once

// Where the program's own files are.

#include <QString>

#include <optional>

/// A file of `assets/`, found relative to the executable: tips.txt, today.htm and the like.
QString shippedFile(const QString& name);

/// The user's local data folder, $XDG_DATA_HOME/Zudu. It may not exist yet.
QString localDataFolder();
/// Makes the local data folder where it is missing, for its owner only, as it holds the user's own database; one that
/// exists keeps its permissions. Gives its path, or nothing when it cannot be made.
std::optional<QString> madeLocalDataFolder();
/// zudu.mdb in the local data folder.
QString localDatabasePath();

/// A folder of this process inside the temporary folder, which only its user can enter, under a name that others
/// cannot guess. It is made on first use (again, when it has gone meanwhile) and removed with all it holds when the
/// process ends; making it removes the folders that processes killed before their end left there. Throws an Error
/// when it cannot be made.
QString privateTemporaryFolder();
