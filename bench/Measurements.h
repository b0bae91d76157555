#pragma once

// What the benchmark measures, each beside its budget: most in multiples of R, the time that the bare engine takes to
// read every column of every contact as text; some also on five times the data, against their time on the usual data.

#include <QString>

#include <optional>
#include <vector>

struct Figure {
    QString work;
    double milliseconds = 0;
    /// The time divided by R, or for the larger data by the time of the same work on the usual data.
    double multiple = 1;
    /// The most that `multiple` may be; none for R itself.
    std::optional<double> budget;
    bool onLargerData = false;
};

struct BenchDatabases {
    QString usual;
    /// Five times the usual data; when empty, the figures on it are left out.
    QString larger;
};

/// Registers one benchmark for each piece of work on each database, which they only read.
void registerMeasurements(const BenchDatabases& databases);

/// Runs what was registered and gives its figures, R first.
std::vector<Figure> runMeasurements();

/// The table of figures as Markdown.
QString reportOf(const std::vector<Figure>& figures);
