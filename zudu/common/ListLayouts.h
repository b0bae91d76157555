#pragma once

// Which columns each list shows, and how wide. The settings are the only copy: whoever changes a layout stores it, and
// a list reads its layout whenever it is filled.

#include "zudu/common/FieldTables.h"

#include <QList>

/// The columns in display order, each at most once. A layout that names no known column gives the list's default.
QList<const FindField*> listColumns(ListType list);
void storeListColumns(ListType list, const QList<const FindField*>& columns);

/// Widths in pixels. They belong to positions, not to columns, and may be fewer or more than the columns.
/// An entry that cannot be used is 0.
QList<int> listColumnWidths(ListType list);
void storeListColumnWidths(ListType list, const QList<int>& widths);
