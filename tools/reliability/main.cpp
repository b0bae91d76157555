// Puts the data layer and the readers of outside files through faults, and writes what came of it as table rows.
//
//     kestrova-reliability --work FOLDER [--quick] [--rows FILE] faults|exports|mutations|self-check
//     kestrova-reliability --child TASK ARGUMENTS...      (started by the runs themselves)
//
// "faults" kills processes while they save, import, restore and export, lets writers contend for one file and editors
// for the same items in it, and fills the disk and takes away write permission; "mutations" feeds mutated files to each
// reader and is meant for the sanitizer build. "self-check" shows that a reader's crashes, hangs and sanitizer reports
// are caught; "exports" runs only the kills while exporting. --quick runs a tenth of the kills and the mutations.

#include "platform/base/Error.h"
#include "tools/reliability/Children.h"
#include "tools/reliability/Faults.h"
#include "tools/reliability/Mutations.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

QString rowsOf(const Findings& findings)
{
    QString rows;
    for (const Finding& finding : findings)
        rows += QString("| %1 | %2 | %3 | %4 |\n")
                    .arg(finding.what, finding.result, finding.expected, finding.met ? "yes" : "no");
    return rows;
}

int run(const QStringList& arguments)
{
    const auto option = [&](const QString& name) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
    };
    const QString work = QDir(option("--work")).absolutePath();
    const bool quick = arguments.contains("--quick");
    if (option("--work").isEmpty() || !QDir().mkpath(work)) {
        std::fputs(
            "Usage: kestrova-reliability --work FOLDER [--quick] [--rows FILE] faults|exports|mutations|self-check\n",
            stderr);
        return 2;
    }

    Findings findings;
    QElapsedTimer clock;
    clock.start();
    const auto section = [&](const char* name, const auto& runSection) {
        std::fprintf(stderr, "%s...\n", name);
        std::ranges::move(runSection(), std::back_inserter(findings));
        std::fprintf(stderr, "%s done after %.0f s\n", name, clock.elapsed() / 1000.0);
    };
    if (arguments.contains("faults")) {
        section("Kills", [&] { return killRuns(quick ? 21 : 200, work, 20240601); });
        section("Exports", [&] { return exportKills(quick ? 4 : 40, work, 20240602); });
        section("Writers", [&] { return concurrentWriters(4, quick ? 6 : 60, work); });
        section("Editors", [&] { return concurrentEditors(3, 5, quick ? 6 : 60, work); });
        section("Full disk", [&] { return fullDisk(work); });
        section("Read-only", [&] { return readOnlyFile(work); });
    }
    // The kills while exporting alone, which "faults" runs too.
    if (arguments.contains("exports") && !arguments.contains("faults"))
        section("Exports", [&] { return exportKills(quick ? 4 : 40, work, 20240602); });
    if (arguments.contains("self-check")) {
        // Each failure is expected twice: a run that catches them all is the one that meets the expectation.
        Findings caught = mutationRuns(40, 1'000, work + "/self-check", true);
        for (Finding& finding : caught) {
            finding.expected = "2 crashes, 2 hangs, 2 sanitizer reports";
            finding.met = finding.result == finding.expected;
        }
        std::ranges::move(caught, std::back_inserter(findings));
    }
    if (arguments.contains("mutations"))
        section("Mutations", [&] { return mutationRuns(quick ? 1'000 : 10'000, 10'000, work + "/mutations"); });

    // The messages name files by their place in the work folder only.
    for (Finding& finding : findings)
        finding.result.replace(work + "/", QString());
    const QString rows = rowsOf(findings);
    std::fputs(qUtf8Printable(rows), stdout);
    if (const QString path = option("--rows"); !path.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(0, "Cannot write " + path);
        file.write(rows.toUtf8());
    }
    return std::ranges::all_of(findings, &Finding::met) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    application.setApplicationName("Kestrova Reliability");
    const QStringList arguments = application.arguments().mid(1);
    try {
        if (arguments.value(0) == "--child")
            return runChild(arguments.mid(1));
        return run(arguments);
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error.description()));
        return 2;
    }
}
