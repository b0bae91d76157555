#pragma once

// Walks through the folder tree. Its shape is only what the rows say, and a row written by hand or by another program
// may make a parent chain loop, so every walk notes where it has been and stops at a folder that it meets again.

#include <QSet>

#include <vector>

class Connection;

namespace folderTree {

/// The folders that one walk has reached.
class Visits {
public:
    /// Throws an Error when the walk has already been at the folder.
    void enter(int folderID);

private:
    QSet<int> mSeen;
};

/// The folder and those above it, ending with the one at the top level. Throws an Error when a folder of the chain is
/// missing or has no parent, or when the chain loops.
std::vector<int> pathToTop(Connection& database, int folderID);

} // namespace folderTree
