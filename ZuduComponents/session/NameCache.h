#pragma once

#include "platform/database/Connection.h"

#include <QDeadlineTimer>
#include <QHash>

#include <array>
#include <optional>

/// The names of folders, categories and task statuses, each list read again after any write to the database.
class NameCache {
public:
    enum List { Folders, Categories, TaskStatuses, ListCount };

    /// Empty for an unknown ID. When the list cannot be read, it stays as last seen for a moment.
    QString name(Connection& database, List list, int id);

private:
    struct Names {
        std::optional<Connection::Revision> revision;
        QHash<int, QString> byID;
    };

    std::array<Names, ListCount> mLists;
    QDeadlineTimer mPauseAfterFailure;
};
