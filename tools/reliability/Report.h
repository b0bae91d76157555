#pragma once

#include <QString>

#include <vector>

/// One line of the table in docs/reliability.md.
struct Finding {
    QString what;
    QString result;
    QString expected;
    bool met = false;
};

using Findings = std::vector<Finding>;
