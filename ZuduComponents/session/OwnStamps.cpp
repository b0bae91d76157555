#include "ZuduComponents/session/OwnStamps.h"

#include <algorithm>

void OwnStamps::note(int folderID, Date before, Date stamp)
{
    std::vector<Run>& runs = mRuns[folderID];
    // A save that follows our last one without anybody else's in between extends its run.
    if (!runs.empty() && before <= runs.back().stamp && before >= runs.back().before) {
        runs.back().stamp = std::max(runs.back().stamp, stamp);
        return;
    }
    if (runs.size() == mostRuns)
        runs.erase(runs.begin());
    runs.push_back({before, stamp});
}

Date OwnStamps::from(int folderID, Date seen) const
{
    const auto found = mRuns.constFind(folderID);
    if (found == mRuns.constEnd())
        return seen;
    Date reached = seen;
    for (const Run& run : *found) {
        if (run.before <= reached)
            reached = std::max(reached, run.stamp);
    }
    return reached;
}
