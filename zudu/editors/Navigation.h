#pragma once

// Stepping through the items of a folder.

#include "zudu/common/ItemKinds.h"

#include <QStringList>

enum class Step { First, Next, Previous, Last };

/// The order in which an editor steps. Items that are equal in all these columns follow each other by ID.
struct NavigationOrder {
    QString folderColumn;
    QStringList columns;
};

/// The item that `step` leads to from `item`, within its folder; null when there is none. Fails by throwing.
ItemPtr stepFrom(const ItemKind& kind, const ItemRecord& item, const NavigationOrder& order, Step step);
