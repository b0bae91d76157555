#pragma once

#include <QColor>
#include <QHash>

class CSession;

struct EntryColors {
    QColor text;
    QColor background;
};

/// By category ID.
using CategoryColors = QHash<int, EntryColors>;

/// Throws a Failure.
CategoryColors loadCategoryColors(CSession& session);
