#pragma once

#include <QString>

#include <vector>

/// A field of an import source and the destination it feeds, such as "Last Name" or "Start Date".
struct FieldPair {
    QString destination;
    QString source;
};
using FieldMap = std::vector<FieldPair>;
