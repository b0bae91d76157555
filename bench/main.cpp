// Measures the data layer and the windows against their budgets on a seeded database. `--help` lists the options.

#include "ZuduComponents/session/Schema.h"
#include "bench/Measurements.h"
#include "bench/SeedDatabase.h"
#include "platform/base/Error.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const char* const usage =
    "Usage: kestrova-bench [--seed-only PATH [--times N]] [--usual-data-only] [--report FILE] [benchmark options]\n"
    "       kestrova-bench --memory-probe PATH [--walk FOLDER,...]    (run by the benchmark itself)\n\n"
    "Seeds a database, or five times as much with --times 5, measures the budgets on it and prints the table;\n"
    "--report writes it into that file as well.\n\n";

/// What follows the table in the report: the notes written by hand, from its first heading below the title on.
QByteArray notesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const qsizetype notes = text.indexOf("\n## ");
    return notes < 0 ? QByteArray() : "\n" + text.mid(notes + 1);
}

void writeReport(const QString& path, const QString& table)
{
    const QByteArray notes = notesOf(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(0, "Cannot write " + path);
    file.write(
        "# Performance\n\n"
        "Measured by `scripts/bench` on its seeded database: 20,000 contacts (a third with birthdays), 50,000 "
        "events over ten years and 200 series that began ten years ago, 10,000 tasks, 5,000 notes and 1,000 "
        "alarms. Each time is the median of five repetitions, each the mean of as many runs as fit in half a second. "
        "Most are also given as a "
        "multiple of R, the first row; the same work on five times the data is given as a multiple of its time on the "
        "usual data. `scripts/bench --seed-only PATH --times 5` writes that larger database.\n\n"
        "The memory rows measure the private memory (private clean and private dirty pages) of a new process each, "
        "idle. The first two show the contacts list alone; the others "
        "start the main window on the Today page with a remembered login and click folders in the tree: straight on "
        "Contacts, or on Alarms, Calendar (its month view) and then Contacts. On five times the data they are given "
        "against the same on the usual data, and the contacts list after the calendar against the one clicked "
        "straight.\n\n");
    file.write(table.toUtf8());
    file.write(notes);
}

int run(int argc, char** argv)
{
    const QStringList arguments = QCoreApplication::arguments();
    const auto option = [&](const QString& name) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
    };

    if (arguments.contains("--help") || arguments.contains("-h")) {
        std::fputs(usage, stdout);
        benchmark::PrintDefaultHelp();
        return 0;
    }
    if (const QString path = option("--seed-only"); !path.isEmpty()) {
        bool read = true;
        const int times = arguments.contains("--times") ? option("--times").toInt(&read) : 1;
        if (!read || times < 1)
            throw Error(0, "--times needs a whole number of at least 1");
        seedDatabase(path, SeedSize().times(times));
        return 0;
    }
    if (const QString path = option("--memory-probe"); !path.isEmpty())
        return memoryProbe(path, option("--walk").split(',', Qt::SkipEmptyParts));

    QTemporaryDir folder;
    const BenchDatabases databases{folder.filePath("bench.mdb"),
                                   arguments.contains("--usual-data-only") ? QString() : folder.filePath("larger.mdb")};
    QElapsedTimer seeding;
    seeding.start();
    seedDatabase(databases.usual);
    if (!databases.larger.isEmpty())
        seedDatabase(databases.larger, SeedSize().times(5));
    std::fprintf(stderr, "Seeded the databases in %.1f s\n", seeding.elapsed() / 1000.0);

    benchmark::Initialize(&argc, argv);
    registerMeasurements(databases);
    std::vector<Figure> figures = runMeasurements();
    const QString empty = folder.filePath("empty.mdb");
    createDatabase(empty, {});
    std::ranges::move(measureMemory(empty, databases), std::back_inserter(figures));
    const QString table = reportOf(figures);
    std::fputs(qUtf8Printable(table), stdout);
    if (const QString report = option("--report"); !report.isEmpty())
        writeReport(report, table);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The lists are real widgets, painted off the screen, and the settings they read are a home of their own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrova-bench: %s\n", error.what());
        return 1;
    }
}
