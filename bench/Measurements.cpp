#include "bench/Measurements.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CSession.h"
#include "bench/BenchSession.h"
#include "bench/CalendarWindow.h"
#include "bench/ContactListPrintout.h"
#include "bench/ContactsWindow.h"
#include "bench/EditorWindows.h"
#include "bench/Exchange.h"
#include "bench/FolderWalk.h"
#include "bench/StartWindow.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/database/Connection.h"
#include "zudu/reminders/ReminderScheduler.h"
#include "zudu/reminders/TodayPage.h"
#include "zudu/search/FindQuery.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {

/// Other programs on the machine slow some runs down; the median of a few leaves them out.
constexpr int repetitions = 5;

const char* const unitOfWork = "R: step through SELECT * FROM Contacts with the bare engine";

using Body = std::function<void(CSession&, benchmark::State&)>;

struct Work {
    const char* name;
    /// In multiples of R; none for work that need only grow in step with the data.
    std::optional<double> budget;
    Body body;
    /// Whether it is also measured on five times the data, where it may take six times as long.
    bool scales = false;
};

constexpr double largerDataBudget = 6;

void readEveryContactAsText(const QString& path)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT * FROM Contacts", -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
}

/// Freeing what an earlier run loaded is not part of loading, so it happens while the clock is stopped.
template <typename Collection, auto load>
Body loadingAll()
{
    return [](CSession& session, benchmark::State& state) {
        auto items = std::make_unique<Collection>();
        if (!(session.*load)(*items, {}, {}))
            throw Error(0, session.GetEntireErrorDesc());
        benchmark::DoNotOptimize(items->Count());
        state.PauseTiming();
        items.reset();
        state.ResumeTiming();
    };
}

/// A value that no field of the seeded data holds, so that every field of every contact is looked at.
Body findingInAllContactFields()
{
    return [](CSession& session, benchmark::State&) {
        const BoundQuery query = buildFindQuery({FT_CONTACTS, false, {{{}, "no field holds this"}}}, 0, 0);
        if (!session.database().query(query.sql, query.values).atEnd())
            throw Error(0, "The search for a value that nobody has found something");
    };
}

/// Both timers' ticks at midnight, when no reminder can be due yet, but every item has to be looked at. A scheduler
/// that has ticked before keeps the day's items until the file is written to; a fresh one reads them, as after a write.
Body tickingWithNothingDue(bool afterAWrite)
{
    const ReminderScheduler::Hooks hooks{.announce = [](ReminderKind, const ReminderScheduler::ItemPtr&, Date) {
        throw Error(0, "A reminder was due");
    }};
    return
        [afterAWrite, hooks, kept = std::make_shared<ReminderScheduler>(hooks)](CSession& session, benchmark::State&) {
            session.SetUserID(1);
            const auto tickBoth = [shared = session.shared_from_this()](const ReminderScheduler& scheduler) {
                scheduler.tick(ReminderKind::Alarm, shared, Clock::today());
                scheduler.tick(ReminderKind::Event, shared, Clock::today());
            };
            if (afterAWrite)
                tickBoth(ReminderScheduler(hooks));
            else
                tickBoth(*kept);
        };
}

void fillTodayPage(CSession& session, benchmark::State&)
{
    TodayPage page;
    page.resize(1000, 700);
    page.load(session);
    benchmark::DoNotOptimize(page.document()->characterCount());
}

const Work works[] = {
    {"Load all contacts as records", 4, loadingAll<CContacts, &CSession::LoadContactsWithCriteria>(), true},
    {"Load all events with their sub-records", 6, loadingAll<CEvents, &CSession::LoadEventsWithCriteria>(), true},
    {"Find in all fields of all contacts, no hit", 4, findingInAllContactFields(), true},
    {"A reminder tick with nothing due", 1, tickingWithNothingDue(false), true},
    {"A reminder tick with nothing due, the first after a write to the file", 1, tickingWithNothingDue(true), true},
    {"Today page", 3, fillTodayPage, true},
    {"Export all contacts, any file format: text", 12, exportingAllContacts(EXP_FORMAT_TEXT), true},
    {"Export all contacts, any file format: CSV", 12, exportingAllContacts(EXP_FORMAT_CSV), true},
    {"Export all contacts, any file format: HTML", 12, exportingAllContacts(EXP_FORMAT_HTML), true},
    {"Export all contacts, any file format: XML", 12, exportingAllContacts(EXP_FORMAT_XML), true},
    {"Export all contacts, any file format: Access", 12, exportingAllContacts(EXP_FORMAT_ACCESS), true},
    {"Import 20,000 contacts from CSV", 60, importingContactsFromCsv(), true},
    {"Export all contacts to Outlook, adding", std::nullopt, exportingContactsToOutlook(IEOM_ADDALL), true},
    {"Export all contacts to Outlook, keeping Outlook's", std::nullopt,
     exportingContactsToOutlook(IEOM_OUTLOOKOVERVORN), true},
    {"Export all contacts to Outlook, overwriting", std::nullopt, exportingContactsToOutlook(IEOM_VORNOVEROUTLOOK),
     true},
    {"Import 20,000 contacts from Outlook, adding", std::nullopt, importingContactsFromOutlook(IEOM_ADDALL), true},
    {"Import 20,000 contacts from Outlook, replacing", std::nullopt, importingContactsFromOutlook(IEOM_OUTLOOKOVERVORN),
     true},
    {"Import 20,000 contacts from Outlook, keeping ours", std::nullopt,
     importingContactsFromOutlook(IEOM_VORNOVEROUTLOOK), true},
};

const char* const startingUp = "From the end of the splash to a usable window with the Today page (remembered login)";
constexpr double startingUpBudget = 6;

const char* const showingContacts = "Show the contacts folder: load, sort, first paint";
constexpr double showingContactsBudget = 5;
const char* const sortingContacts = "Sort that list by any column";
constexpr double sortingContactsBudget = 1;
/// In R, beyond the time on the usual data.
constexpr double sortingLargerBudget = 1;
/// The columns that the contacts list shows at first: names, address, city, phones and company.
constexpr int sortedColumns = 8;

const char* const openingEditors = "Open any editor";
constexpr double openingEditorsBudget = 2;
/// The event editor lists every contact of the database.
const FolderType editedKinds[] = {FT_EVENTS, FT_ALARMS, FT_TASKS, FT_CONTACTS, FT_Notes};

const char* const goingToAnotherPeriod = "Go to another day, week or month in All Events, painted";
constexpr double goingToAnotherPeriodBudget = 2;
const struct {
    CalendarViewType type;
    const char* period;
} calendarPeriods[] = {
    {CalendarViewType::Daily, "day"}, {CalendarViewType::Weekly, "week"}, {CalendarViewType::Monthly, "month"}};

const char* const showingYear = "Year view";
constexpr double showingYearBudget = 5;

const char* const paginatingList = "Paginate a 500-page list (the contact list printout)";
constexpr double paginatingListBudget = 40;
const char* const showingPreviewPage = "Show any one page of its preview";
constexpr double showingPreviewPageBudget = 1;

const char* const clickingContacts = "From a click on Contacts in the folder tree to the drawn list";
const char* const clickingContactsAfterCalendar =
    "From a click on Contacts in the folder tree to the drawn list, after the calendar's month view";
constexpr double clickingContactsBudget = 5;

const char* const savingContact = "From OK in a contact editor to the contacts list showing the change";
constexpr double savingContactBudget = 1;
/// It must not grow with the folder.
constexpr double savingContactLargerBudget = 1.5;

enum class Data { Empty, Usual, Larger };

const struct {
    const char* work;
    double budget;
    Data data;
    /// The folders clicked in the main window after its start on the Today page; none for the contacts list alone.
    const char* walk = "";
} memoryWorks[] = {
    {"Memory (private), idle: empty database", 60, Data::Empty},
    {"Memory (private), idle: benchmark database with the contacts list shown", 160, Data::Usual},
};

/// The main window after clicks on folders; on five times the data, against the same on the usual data.
const struct {
    const char* work;
    const char* walk;
    /// On five times the data, in multiples of the usual data's figure.
    double largerBudget;
} walkedMemoryWorks[] = {
    {"Memory (private), idle: the contacts list clicked straight from the Today page", "Contacts", 2.5},
    {"Memory (private), idle: the contacts list after the Today page, Alarms and Calendar", "Alarms,Calendar,Contacts",
     2.5},
    {"Memory (private), idle: the calendar's month view after the Today page and Alarms", "Alarms,Calendar", 2},
};
/// However the user got to the contacts list, it takes the same memory.
constexpr double walkedOverStraightBudget = 1.1;

std::string sortingBy(int column)
{
    return QString("%1, column %2").arg(sortingContacts).arg(column).toStdString();
}

std::string opening(FolderType type)
{
    return QString("%1: %2").arg(openingEditors, itemKind(type).singular).toStdString();
}

std::string goingTo(const char* period)
{
    return QString("%1: %2").arg(goingToAnotherPeriod, period).toStdString();
}

std::string onLargerData(const char* work)
{
    return std::string(work) + ", five times the data";
}

/// Keeps the median time of each benchmark's repetitions, in milliseconds, under its name.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                throw Error(0, QString::fromStdString(run.benchmark_name() + ": " + run.error_message));
            if (run.aggregate_name == "median")
                milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> milliseconds;
};

} // namespace

void registerMeasurements(const BenchDatabases& databases)
{

    const auto add = [](const std::string& name, const QString& path, const Work& work) {
        benchmark::RegisterBenchmark(name.c_str(),
                                     [path, &work](benchmark::State& state) {
                                         const auto session = benchSession(path);
                                         for (auto _ : state)
                                             work.body(*session, state);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly();
    };
    for (const Work& work : works) {
        add(work.name, databases.usual, work);
        if (work.scales && !databases.larger.isEmpty())
            add(onLargerData(work.name), databases.larger, work);
    }

    benchmark::RegisterBenchmark(showingContacts,
                                 [path = databases.usual](benchmark::State& state) {
                                     ContactsWindow window(path);
                                     for (auto _ : state) {
                                         window.showContacts();
                                         state.PauseTiming();
                                         window.clear();
                                         state.ResumeTiming();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly();
    const auto sortContacts = [](const QString& path, int column) {
        return [path, column](benchmark::State& state) {
            ContactsWindow window(path);
            window.showContacts();
            if (column >= window.columnCount())
                state.SkipWithError("The contacts list has fewer columns");
            for (auto _ : state)
                window.sortBy(column);
        };
    };
    for (int column = 0; column < sortedColumns; ++column) {
        benchmark::RegisterBenchmark(sortingBy(column).c_str(), sortContacts(databases.usual, column))
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly();
        if (databases.larger.isEmpty())
            continue;
        benchmark::RegisterBenchmark(onLargerData(sortingBy(column).c_str()).c_str(),
                                     sortContacts(databases.larger, column))
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly();
    }

    for (const FolderType type : editedKinds) {
        benchmark::RegisterBenchmark(opening(type).c_str(),
                                     [path = databases.usual, type](benchmark::State& state) {
                                         EditorWindows editors(path);
                                         for (auto _ : state) {
                                             editors.open(type);
                                             state.PauseTiming();
                                             editors.close();
                                             state.ResumeTiming();
                                         }
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly();
    }

    // The calendar asks only for the shown range, so it is measured on both sizes.
    const auto onBothSizes = [&databases](const std::string& name, const auto& registerOn) {
        registerOn(name, databases.usual);
        if (!databases.larger.isEmpty())
            registerOn(onLargerData(name.c_str()), databases.larger);
    };
    for (const auto& calendarPeriod : calendarPeriods) {
        const CalendarViewType type = calendarPeriod.type;
        onBothSizes(goingTo(calendarPeriod.period), [type](const std::string& name, const QString& path) {
            benchmark::RegisterBenchmark(name.c_str(),
                                         [path, type](benchmark::State& state) {
                                             CalendarWindow window(path, type);
                                             for (auto _ : state)
                                                 window.goToAnother();
                                         })
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(repetitions)
                ->ReportAggregatesOnly();
        });
    }
    onBothSizes(showingYear, [](const std::string& name, const QString& path) {
        benchmark::RegisterBenchmark(name.c_str(),
                                     [path](benchmark::State& state) {
                                         CalendarWindow window(path, CalendarViewType::Monthly);
                                         for (auto _ : state)
                                             window.showYear();
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly();
    });

    benchmark::RegisterBenchmark(paginatingList,
                                 [path = databases.usual](benchmark::State& state) {
                                     const auto session = benchSession(path);
                                     const ContactListPrintout printout(*session);
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(printout.paginate());
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly();
    benchmark::RegisterBenchmark(showingPreviewPage,
                                 [path = databases.usual](benchmark::State& state) {
                                     const auto session = benchSession(path);
                                     ContactListPrintout printout(*session);
                                     printout.prepare();
                                     int page = 0;
                                     // Pages far apart, so that none is drawn from what the last one left.
                                     for (auto _ : state) {
                                         page = (page + 137) % ContactListPrintout::pageCount;
                                         printout.showPage(page + 1);
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly();
    const auto clickOnContacts = [](const QString& path, const char* before = "Alarms") {
        return [path, before](benchmark::State& state) {
            FolderWalk walk(path);
            for (auto _ : state) {
                state.PauseTiming();
                walk.click(before);
                state.ResumeTiming();
                walk.click("Contacts");
            }
        };
    };
    benchmark::RegisterBenchmark(clickingContacts, clickOnContacts(databases.usual))
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly();
    if (!databases.larger.isEmpty()) {
        benchmark::RegisterBenchmark(onLargerData(clickingContacts).c_str(), clickOnContacts(databases.larger))
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly();
    }
    onBothSizes(clickingContactsAfterCalendar, [&clickOnContacts](const std::string& name, const QString& path) {
        benchmark::RegisterBenchmark(name.c_str(), clickOnContacts(path, "Calendar"))
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly();
    });
    const auto saveContact = [](const QString& path) {
        return [path](benchmark::State& state) {
            FolderWalk walk(path);
            walk.click("Contacts");
            int saves = 0;
            for (auto _ : state) {
                state.PauseTiming();
                walk.editContact(++saves % 2 == 0 ? "Alpha" : "Omega");
                state.ResumeTiming();
                walk.saveContact();
            }
        };
    };
    onBothSizes(savingContact, [&saveContact](const std::string& name, const QString& path) {
        benchmark::RegisterBenchmark(name.c_str(), saveContact(path))
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly();
    });
    benchmark::RegisterBenchmark(startingUp,
                                 [path = databases.usual](benchmark::State& state) {
                                     StartWindow window(path);
                                     for (auto _ : state)
                                         window.start();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly();

    // Last, when the writing of the seeded files has settled.
    benchmark::RegisterBenchmark(unitOfWork,
                                 [path = databases.usual](benchmark::State& state) {
                                     for (auto _ : state)
                                         readEveryContactAsText(path);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly();
}

std::vector<Figure> runMeasurements()
{
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto& times = collector.milliseconds;

    const double r = times.at(unitOfWork);
    std::vector<Figure> figures{{unitOfWork, r}};
    for (const Work& work : works) {
        const auto usual = times.find(work.name);
        if (usual == times.end())
            continue;
        figures.push_back({work.name, usual->second, usual->second / r, work.budget});
        if (const auto larger = times.find(onLargerData(work.name)); larger != times.end())
            figures.push_back({QString::fromStdString(larger->first), larger->second, larger->second / usual->second,
                               largerDataBudget, true});
    }

    if (const auto shown = times.find(showingContacts); shown != times.end())
        figures.push_back({showingContacts, shown->second, shown->second / r, showingContactsBudget});
    double slowestSort = 0;
    double slowestLargerSort = 0;
    for (int column = 0; column < sortedColumns; ++column) {
        if (const auto sorted = times.find(sortingBy(column)); sorted != times.end())
            slowestSort = std::max(slowestSort, sorted->second);
        if (const auto sorted = times.find(onLargerData(sortingBy(column).c_str())); sorted != times.end())
            slowestLargerSort = std::max(slowestLargerSort, sorted->second);
    }
    const QString slowestOf = " (the slowest of the first " + QString::number(sortedColumns) + ")";
    if (slowestSort > 0)
        figures.push_back({sortingContacts + slowestOf, slowestSort, slowestSort / r, sortingContactsBudget});
    // A sort takes longer with more rows, but on five times the data by no more than R.
    if (slowestSort > 0 && slowestLargerSort > 0)
        figures.push_back({sortingContacts + slowestOf + ", five times the data, beyond its time on the usual data",
                           slowestLargerSort, (slowestLargerSort - slowestSort) / r, sortingLargerBudget});

    std::optional<std::pair<FolderType, double>> slowestEditor;
    for (const FolderType type : editedKinds) {
        if (const auto opened = times.find(opening(type));
            opened != times.end() && (!slowestEditor || opened->second > slowestEditor->second))
            slowestEditor = {type, opened->second};
    }
    if (slowestEditor)
        figures.push_back({QString("%1 (the slowest of the five: %2)")
                               .arg(openingEditors, QString(itemKind(slowestEditor->first).singular).toLower()),
                           slowestEditor->second, slowestEditor->second / r, openingEditorsBudget});

    std::optional<std::pair<const char*, double>> slowestPeriod;
    for (const auto& [type, period] : calendarPeriods) {
        if (const auto gone = times.find(goingTo(period));
            gone != times.end() && (!slowestPeriod || gone->second > slowestPeriod->second))
            slowestPeriod = {period, gone->second};
    }
    if (slowestPeriod) {
        figures.push_back({QString("%1 (the slowest of the three: %2)").arg(goingToAnotherPeriod, slowestPeriod->first),
                           slowestPeriod->second, slowestPeriod->second / r, goingToAnotherPeriodBudget});
        // Against the same period on the usual data.
        if (const auto larger = times.find(onLargerData(goingTo(slowestPeriod->first).c_str())); larger != times.end())
            figures.push_back({QString("%1 (%2), five times the data").arg(goingToAnotherPeriod, slowestPeriod->first),
                               larger->second, larger->second / slowestPeriod->second, largerDataBudget, true});
    }
    if (const auto year = times.find(showingYear); year != times.end()) {
        figures.push_back({showingYear, year->second, year->second / r, showingYearBudget});
        if (const auto larger = times.find(onLargerData(showingYear)); larger != times.end())
            figures.push_back({QString::fromStdString(larger->first), larger->second, larger->second / year->second,
                               largerDataBudget, true});
    }
    if (const auto paginated = times.find(paginatingList); paginated != times.end())
        figures.push_back({paginatingList, paginated->second, paginated->second / r, paginatingListBudget});
    if (const auto shown = times.find(showingPreviewPage); shown != times.end())
        figures.push_back({showingPreviewPage, shown->second, shown->second / r, showingPreviewPageBudget});
    if (const auto saved = times.find(savingContact); saved != times.end()) {
        figures.push_back({savingContact, saved->second, saved->second / r, savingContactBudget});
        if (const auto larger = times.find(onLargerData(savingContact)); larger != times.end())
            figures.push_back({QString::fromStdString(larger->first), larger->second, larger->second / saved->second,
                               savingContactLargerBudget, true});
    }
    if (const auto started = times.find(startingUp); started != times.end())
        figures.push_back({startingUp, started->second, started->second / r, startingUpBudget});
    if (const auto clicked = times.find(clickingContacts); clicked != times.end()) {
        figures.push_back({clickingContacts, clicked->second, clicked->second / r, clickingContactsBudget});
        if (const auto larger = times.find(onLargerData(clickingContacts)); larger != times.end())
            figures.push_back({QString::fromStdString(larger->first), larger->second, larger->second / clicked->second,
                               largerDataBudget, true});
    }
    if (const auto clicked = times.find(clickingContactsAfterCalendar); clicked != times.end()) {
        figures.push_back(
            {clickingContactsAfterCalendar, clicked->second, clicked->second / r, clickingContactsBudget});
        if (const auto larger = times.find(onLargerData(clickingContactsAfterCalendar)); larger != times.end())
            figures.push_back({QString::fromStdString(larger->first), larger->second, larger->second / clicked->second,
                               largerDataBudget, true});
    }
    return figures;
}

namespace {

/// The private memory in megabytes of a new process of this program that shows what `walk` leads to on `database`.
double probeMemory(const QString& database, const QString& walk)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{"--memory-probe", database};
    if (!walk.isEmpty())
        arguments << "--walk" << walk;
    probe.start(QCoreApplication::applicationFilePath(), arguments);
    if (!probe.waitForFinished(300'000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        throw Error(0, "The memory probe failed on " + database + " " + walk);
    bool read = false;
    const double megabytes = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toDouble(&read);
    if (!read || megabytes <= 0)
        throw Error(0, "The memory probe gave no figure");
    return megabytes;
}

} // namespace

std::vector<Figure> measureMemory(const QString& emptyDatabase, const BenchDatabases& databases)
{
    std::vector<Figure> figures;
    for (const auto& [work, budget, data, walk] : memoryWorks) {
        const double megabytes = probeMemory(data == Data::Empty ? emptyDatabase : databases.usual, walk);
        figures.push_back({.work = work, .multiple = megabytes, .budget = budget, .isMemory = true});
    }
    std::map<QString, double> usual;
    std::map<QString, double> larger;
    for (const auto& [work, walk, largerBudget] : walkedMemoryWorks) {
        usual[walk] = probeMemory(databases.usual, walk);
        figures.push_back({.work = work, .multiple = usual[walk], .budget = 160, .isMemory = true});
        if (databases.larger.isEmpty())
            continue;
        larger[walk] = probeMemory(databases.larger, walk);
        figures.push_back({.work = onLargerData(work).c_str(),
                           .multiple = larger[walk] / usual[walk],
                           .budget = largerBudget,
                           .isMemory = true,
                           .comparedWith = "usual",
                           .megabytes = larger[walk]});
    }
    const char* const walkedOverStraight =
        "Memory (private), idle: the contacts list after Alarms and Calendar, beside it straight";
    for (const auto& [sizes, name] : {std::pair(&usual, QString(walkedOverStraight)),
                                      std::pair(&larger, QString::fromStdString(onLargerData(walkedOverStraight)))}) {
        if (sizes->empty())
            continue;
        const double straight = sizes->at(walkedMemoryWorks[0].walk);
        const double walked = sizes->at(walkedMemoryWorks[1].walk);
        figures.push_back({.work = name,
                           .multiple = walked / straight,
                           .budget = walkedOverStraightBudget,
                           .isMemory = true,
                           .comparedWith = "straight",
                           .megabytes = walked});
    }
    return figures;
}

int memoryProbe(const QString& database, const QStringList& walk)
{
    if (walk.isEmpty()) {
        ContactsWindow window(database);
        window.showContacts();
        QApplication::processEvents();
        std::printf("%.1f\n", privateMemory());
        return 0;
    }
    FolderWalk window(database);
    for (const QString& folder : walk)
        window.click(folder);
    // What the program's event loop would have done by now: among it, deleting what was let go later.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("%.1f\n", privateMemory());
    return 0;
}

QString reportOf(const std::vector<Figure>& figures)
{
    QString report = "| Work | Time | Multiple | Budget | Met |\n|---|---:|---:|---:|---|\n";
    for (const Figure& figure : figures) {
        if (figure.isMemory && !figure.comparedWith.isEmpty()) {
            report += QString("| %1 | %2 MB | %3 × %4 | %5 × %4 | %6 |\n")
                          .arg(figure.work)
                          .arg(figure.megabytes, 0, 'f', 1)
                          .arg(figure.multiple, 0, 'f', 2)
                          .arg(figure.comparedWith)
                          .arg(*figure.budget)
                          .arg(figure.multiple <= *figure.budget ? "yes" : "no");
            continue;
        }
        if (figure.isMemory) {
            report += QString("| %1 |  | %2 MB | %3 MB | %4 |\n")
                          .arg(figure.work)
                          .arg(figure.multiple, 0, 'f', 1)
                          .arg(*figure.budget)
                          .arg(figure.multiple <= *figure.budget ? "yes" : "no");
            continue;
        }
        const QString unit = figure.onLargerData ? " × usual" : " R";
        const QString met = !figure.budget ? QString() : figure.multiple <= *figure.budget ? "yes" : "no";
        report += QString("| %1 | %2 ms | %3 | %4 | %5 |\n")
                      .arg(figure.work)
                      .arg(figure.milliseconds, 0, 'f', 1)
                      .arg(QString::number(figure.multiple, 'f', 2) + unit)
                      .arg(figure.budget ? QString::number(*figure.budget) + unit : QString())
                      .arg(met);
    }
    return report;
}
