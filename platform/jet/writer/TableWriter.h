#pragma once

#include "platform/jet/JetTable.h"
#include "platform/jet/writer/IndexLeaf.h"
#include "platform/jet/writer/PageFile.h"

namespace jet {

/// Writes a table's rows, indexes and usage maps, and its definition from `definitionPage` on, which the caller has
/// appended. The system tables, and only they, have indexes.
void writeTable(PageFile& file, int definitionPage, const JetTable& table, const std::vector<Index>& indexes = {});

} // namespace jet
