#pragma once

// What the benchmark measures, each beside its budget in multiples of R: the time that the bare engine takes to read
// every column of every contact as text.

#include <QString>

#include <optional>
#include <vector>

struct Figure {
    QString work;
    double milliseconds = 0;
    /// In multiples of R; none for R itself.
    std::optional<double> budget;
};

/// Registers one benchmark for each piece of work, all on the database at `path`, which they only read.
void registerMeasurements(const QString& path);

/// Runs what was registered and gives its figures, R first.
std::vector<Figure> runMeasurements();

/// The table of figures as Markdown, with each one as a multiple of R.
QString reportOf(const std::vector<Figure>& figures);
