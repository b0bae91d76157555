#pragma once

#include "platform/base/Date.h"

#include <QHash>

#include <vector>

/// The change stamps that this program gave folders, so that a window that follows a folder tells them from those of
/// other users, whichever way the stamp was written: an item saved, imported or pasted, a folder's own properties.
///
/// A stamp counts as our own only from the stamp that it replaced: where another user stamped the folder in between,
/// their change is still news.
class OwnStamps {
public:
    /// Notes that this program replaced the folder's stamp `before` by `stamp`.
    void note(int folderID, Date before, Date stamp);
    /// The latest stamp that this program's own stamps lead to from `seen`; `seen` where they lead nowhere.
    Date from(int folderID, Date seen) const;

private:
    /// Runs of stamps that followed one another, oldest first.
    struct Run {
        Date before;
        Date stamp;
    };
    /// A folder followed for a day keeps only its latest runs.
    static constexpr size_t mostRuns = 32;

    QHash<int, std::vector<Run>> mRuns;
};
