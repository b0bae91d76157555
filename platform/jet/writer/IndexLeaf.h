#pragma once

// Indexes of a single page, which is all that the system tables of a file with a few tables need.

#include "platform/jet/JetTable.h"
#include "platform/jet/writer/PageFile.h"

namespace jet {

struct Index {
    QString name;
    std::vector<int> columns;
    quint8 flags = 0;
    bool isPrimary = false;
};

struct IndexLeaf {
    int page = 0;
    int distinctKeys = 0;
};

/// `pointers` says where each row of the table is. Keys are long integers, or texts of ASCII letters, digits, blanks
/// and underscores.
IndexLeaf writeIndexLeaf(PageFile& file, int definitionPage, const Index& index, const JetTable& table,
                         const std::vector<RowPointer>& pointers);

} // namespace jet
