#pragma once

// What the benchmark measures, each beside its budget: most in multiples of R, the time that the bare engine takes to
// read every column of every contact as text; some also on five times the data, against their time on the usual data.

#include <QString>
#include <QStringList>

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
    /// A size in megabytes, in `multiple` and `budget`, rather than a time.
    bool isMemory = false;
    /// For a size compared with another: what that is, with the size in megabytes here and the ratio in `multiple`.
    QString comparedWith;
    double megabytes = 0;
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

/// The memory that a process takes, idle: with the contacts list shown on a new empty database and on the benchmark
/// database, and in the main window after clicks on folders, on both sizes of data. Each process is started anew
/// from this program with `--memory-probe`.
std::vector<Figure> measureMemory(const QString& emptyDatabase, const BenchDatabases& databases);
/// Shows the contacts list on that database, or with `walk` the main window after a click on each of those folders,
/// lets it settle and prints the process's private memory in megabytes.
int memoryProbe(const QString& database, const QStringList& walk = {});

/// The table of figures as Markdown.
QString reportOf(const std::vector<Figure>& figures);
