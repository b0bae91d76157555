#pragma once

// What an Access export writes: one table named after the kind, whose columns are those of the text export with a
// type and a width of their own. A kind's column that has no layout here is left out, as the contacts' category is.
//
// The widths are the least that a column gets: the file widens a text column, or makes it a memo, where a value needs
// more, so that every value is written whole.

#include "ZuduIO/export/ExportColumns.h"
#include "platform/jet/JetTable.h"

/// The table of a kind without rows, and for each of its columns the position of the export column that feeds it.
struct AccessLayout {
    JetTable table;
    std::vector<size_t> sources;
};

AccessLayout accessLayout(const ExportKind& kind);

/// Texts stay texts, also empty ones; the zero date is null.
JetValue accessValue(const ExportCell& cell);
