#include "tools/reliability/Mutations.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "tools/reliability/Children.h"
#include "tools/reliability/Readers.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// A few changes of the kinds that damaged and hostile files show: bytes changed, lost, added or repeated, and a
/// file cut short.
QByteArray mutated(QByteArray bytes, QRandomGenerator& random, bool paged)
{
    static const char interesting[] = {'"', ',',  '\t', '\r', '\n', '\0',   ' ',    ':',    ';',    '=',    '<', '>',
                                       '/', '\\', '#',  '-',  '9',  '\x7F', '\x80', '\xC3', '\xEF', '\xFF', 'a'};
    for (int change = random.bounded(1, 9); change > 0 && !bytes.isEmpty(); --change) {
        const int at = random.bounded(int(bytes.size()));
        switch (random.bounded(paged ? 10 : 8)) {
        case 0:
            bytes.insert(at, interesting[random.bounded(int(sizeof interesting))]);
            break;
        case 1:
            bytes.remove(at, random.bounded(1, 16));
            break;
        case 2:
            if (random.bounded(4) == 0)
                bytes.truncate(at);
            break;
        case 3:
            bytes.insert(at, bytes.mid(random.bounded(int(bytes.size())), random.bounded(1, 64)));
            break;
        case 4:
            bytes[at] = interesting[random.bounded(int(sizeof interesting))];
            break;
        case 5: {
            // A number's bytes at their largest or smallest.
            const char extreme = random.bounded(2) ? '\xFF' : '\0';
            for (int offset = 0; offset < 4 && at + offset < bytes.size(); ++offset)
                bytes[at + offset] = extreme;
            break;
        }
        case 8:
        case 9: {
            // Where the structure of a page is: its first bytes.
            constexpr int pageSize = 4096;
            const int page = random.bounded(std::max(1, int(bytes.size() / pageSize)));
            const int offset = page * pageSize + random.bounded(128);
            if (offset < bytes.size())
                bytes[offset] = char(random.generate());
            break;
        }
        default:
            bytes[at] = char(random.bounded(256));
        }
    }
    return bytes;
}

} // namespace

int mutateInputs(const QStringList& arguments)
{
    const Reader* reader = readerNamed(arguments.value(0));
    const int first = arguments.value(1).toInt();
    const int end = arguments.value(2).toInt();
    const auto limit = std::chrono::milliseconds(arguments.value(3).toInt());
    const QString work = arguments.value(4);
    if (!reader || !QDir().mkpath(work))
        return 2;

    const std::vector<QByteArray> seeds = reader->seeds(work);
    const QString input = work + "/input" + extensionOf(*reader);

    // A watchdog: an input that takes too long ends the process, which the parent counts as a hang.
    std::atomic<Clock::rep> startedAt{0};
    std::atomic<int> current{-1};
    std::thread([&] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const Clock::rep started = startedAt.load();
            if (started != 0 && Clock::now() - Clock::time_point(Clock::duration(started)) > limit) {
                std::printf("hang %d\n", current.load());
                std::fflush(stdout);
                _exit(3);
            }
        }
    }).detach();

    for (int number = first; number < end; ++number) {
        QRandomGenerator random(quint32(number) * 2654435761u + quint32(qHash(QByteArray(reader->name))));
        const QByteArray& seed = seeds[std::size_t(number) % seeds.size()];
        const QByteArray bytes = mutated(seed, random, QByteArrayView(reader->name) == "jet");
        replaceFile(input, bytes);
        std::printf("at %d\n", number);
        std::fflush(stdout);
        current = number;
        setInputNumber(number);
        startedAt = Clock::now().time_since_epoch().count();
        bool read = true;
        try {
            reader->read(bytes, input, work);
        } catch (const Error&) {
            read = false;
        }
        startedAt = 0;
        std::puts(read ? "read" : "refused");
    }
    std::puts("done");
    std::fflush(stdout);
    return 0;
}

Findings mutationRuns(int count, int timeLimitMs, const QString& folder, bool onlySelfCheck)
{
    struct Progress {
        const Reader* reader;
        int next = 0;
        int read = 0;
        int refused = 0;
        int crashes = 0;
        int hangs = 0;
        int sanitizerReports = 0;
        bool finished = false;
    };
    std::vector<Progress> progress;
    if (onlySelfCheck)
        progress.push_back({&selfCheckReader()});
    else
        for (const Reader& reader : outsideReaders())
            progress.push_back({&reader});
    const QString findings = folder + "/findings";
    QDir().mkpath(findings);

    for (;;) {
        std::vector<Progress*> running;
        std::vector<QStringList> tasks;
        for (Progress& reader : progress) {
            if (reader.finished)
                continue;
            running.push_back(&reader);
            tasks.push_back({"mutate", reader.reader->name, QString::number(reader.next), QString::number(count),
                             QString::number(timeLimitMs), folder + "/" + reader.reader->name});
        }
        if (tasks.empty())
            break;
        const std::vector<ChildOutput> outputs = runTogether(tasks, 4 * 3600 * 1000);
        for (std::size_t at = 0; at < running.size(); ++at) {
            Progress& reader = *running[at];
            const ChildOutput& output = outputs[at];
            int last = reader.next - 1;
            bool done = false;
            for (const QByteArray& line : output.lines) {
                const QList<QByteArray> words = line.split(' ');
                if (words[0] == "at") {
                    last = words.value(1).toInt();
                } else {
                    done = done || words[0] == "done";
                    reader.read += words[0] == "read";
                    reader.refused += words[0] == "refused";
                }
            }
            const bool sanitizer = output.errors.contains("Sanitizer") || output.errors.contains("runtime error:");
            if (done && output.exitCode == 0 && !output.crashed) {
                reader.finished = true;
                continue;
            }
            const QString kind = sanitizer ? "sanitizer" : output.exitCode == 3 ? "hang" : "crash";
            (sanitizer ? reader.sanitizerReports : output.exitCode == 3 ? reader.hangs : reader.crashes) += 1;
            const QString name = QString("%1/%2-%3-%4").arg(findings, reader.reader->name, kind).arg(last);
            QFile::copy(folder + "/" + reader.reader->name + "/input" + extensionOf(*reader.reader),
                        name + extensionOf(*reader.reader));
            writeTextFile(name + ".log", QString::fromUtf8(output.errors.right(20'000)));
            std::fprintf(stderr, "%s: %s at input %d, kept in %s\n", reader.reader->name, qUtf8Printable(kind), last,
                         qUtf8Printable(name));
            // A leak is reported once all inputs are done; otherwise the next input takes over.
            // A child that fails before its first input would fail again.
            reader.finished = done || last < reader.next || last + 1 >= count;
            reader.next = last + 1;
        }
    }

    Findings table;
    for (const Progress& reader : progress) {
        const int faults = reader.crashes + reader.hangs + reader.sanitizerReports;
        table.push_back({QString("%1: %2 mutated inputs (%3 read, %4 refused)")
                             .arg(reader.reader->label)
                             .arg(count)
                             .arg(reader.read)
                             .arg(reader.refused),
                         QString("%1 crashes, %2 hangs, %3 sanitizer reports")
                             .arg(reader.crashes)
                             .arg(reader.hangs)
                             .arg(reader.sanitizerReports),
                         "none", faults == 0});
    }
    return table;
}
