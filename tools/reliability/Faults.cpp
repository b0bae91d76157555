#include "tools/reliability/Faults.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Schema.h"
#include "ZuduIO/CZuduIO.h"
#include "platform/base/Files.h"
#include "platform/base/StagedFile.h"
#include "platform/database/Connection.h"
#include "platform/jet/JetReader.h"
#include "tools/reliability/Children.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <set>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString freshDatabase(const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + suffix);
    createDatabase(path, {});
    return path;
}

/// The numbers after `word` in lines such as "saved 17".
std::vector<int> numbersAfter(const QByteArrayList& lines, const QByteArray& word)
{
    std::vector<int> numbers;
    for (const QByteArray& line : lines)
        if (line.startsWith(word + ' '))
            numbers.push_back(line.mid(word.size() + 1).toInt());
    return numbers;
}

std::set<int> idsOf(Connection& database, const QString& sql)
{
    std::set<int> ids;
    for (Recordset rows = database.query(sql); !rows.atEnd(); rows.next())
        ids.insert(rows.integer(0));
    return ids;
}

bool wholeFile(Connection& database)
{
    return database.query("PRAGMA integrity_check").text(0) == "ok";
}

/// Events whose sub-records are missing or belong to another, and sub-records without an event.
int brokenEvents(Connection& database)
{
    return database
        .queryInteger("SELECT count(*) FROM (SELECT EVE_ID FROM Events "
                      "LEFT JOIN Notifications ON NTF_ID = EVE_NotificationID "
                      "LEFT JOIN Recurrences ON REC_ID = EVE_RecurrenceID "
                      "WHERE NTF_Subject IS NOT REC_Options1 OR EVE_Text NOT LIKE 'Event ' || NTF_Subject || ' x%' "
                      "UNION ALL SELECT NTF_ID FROM Notifications "
                      "WHERE NTF_ID NOT IN (SELECT EVE_NotificationID FROM Events) "
                      "UNION ALL SELECT REC_ID FROM Recurrences "
                      "WHERE REC_ID NOT IN (SELECT EVE_RecurrenceID FROM Events))")
        .value_or(0);
}

/// What a series of kills of one activity came to.
struct KillTally {
    int kills = 0;
    int confirmed = 0;
    int lost = 0;
    int damaged = 0;
    /// Children that stopped by themselves, or never began.
    int failures = 0;

    void childEnded(const ChildOutput& output)
    {
        ++kills;
        if (!output.lines.contains("ready") || !output.crashed || output.timedOut) {
            ++failures;
            std::fprintf(stderr, "A child did not run until it was killed: %s\n", output.errors.constData());
        }
    }
    Finding finding(const QString& what, const QString& unit) const
    {
        return {QString("%1 kills while %2").arg(kills).arg(what),
                QString("%1 %2 confirmed, %3 lost, %4 damaged files, %5 children that failed by themselves")
                    .arg(confirmed)
                    .arg(unit)
                    .arg(lost)
                    .arg(damaged)
                    .arg(failures),
                "none lost or damaged", lost == 0 && damaged == 0 && failures == 0};
    }
};

Finding killsWhileSaving(int kills, const QString& folder, QRandomGenerator& random)
{
    const QString path = freshDatabase(folder, "saving.mdb");
    KillTally tally;
    std::set<int> confirmed;
    for (int kill = 0; kill < kills; ++kill) {
        const ChildOutput output = killChild({"save", path}, random.bounded(300));
        tally.childEnded(output);
        for (const int id : numbersAfter(output.lines, "saved"))
            confirmed.insert(id);
        Connection database(path);
        const bool whole = wholeFile(database);
        const std::set<int> present = idsOf(database, "SELECT EVE_ID FROM Events");
        tally.lost =
            std::max(tally.lost, int(std::ranges::count_if(confirmed, [&](int id) { return !present.contains(id); })));
        tally.damaged += !whole || brokenEvents(database) > 0;
    }
    tally.confirmed = int(confirmed.size());
    return tally.finding("saving events", "events");
}

Finding killsWhileImporting(int kills, const QString& folder, QRandomGenerator& random)
{
    const QString path = freshDatabase(folder, "importing.mdb");
    QByteArray csv = "Last Name,First Name,Phone,Notes\r\n";
    for (int number = 1; number <= 300; ++number)
        csv += QString("Import %1,F%1,555 %1,\"N %1 %2\"\r\n").arg(number).arg(QString(400, 'x')).toUtf8();
    const QString source = folder + "/contacts.csv";
    replaceFile(source, csv);

    KillTally tally;
    // After each confirmed import: its highest ID, and how many contacts had been confirmed up to it.
    int confirmedUpTo = 0;
    int confirmedCount = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const ChildOutput output = killChild({"import", path, source}, random.bounded(600));
        tally.childEnded(output);
        Connection database(path);
        const std::vector<int> imports = numbersAfter(output.lines, "imported");
        if (!imports.empty()) {
            confirmedUpTo = imports.back();
            confirmedCount += int(imports.size()) * 300;
        }
        const bool whole = wholeFile(database);
        const int present =
            database.queryInteger("SELECT count(*) FROM Contacts WHERE CNT_ID <= ?", {confirmedUpTo}).value_or(0);
        // Committed batches of an import that was cut short stay: they are counted from now on.
        confirmedCount = std::max(confirmedCount, present);
        tally.lost = confirmedCount - present;
        const int broken = database
                               .queryInteger("SELECT count(*) FROM Contacts WHERE CNT_LastName NOT LIKE 'Import %' "
                                             "OR CNT_FirstName IS NOT 'F' || substr(CNT_LastName, 8) "
                                             "OR CNT_Notes NOT LIKE 'N ' || substr(CNT_LastName, 8) || ' x%'")
                               .value_or(0);
        tally.damaged += !whole || broken > 0;
        confirmedUpTo =
            std::max(confirmedUpTo, database.queryInteger("SELECT ifnull(max(CNT_ID), 0) FROM Contacts").value_or(0));
        confirmedCount = database.queryInteger("SELECT count(*) FROM Contacts").value_or(0);
    }
    tally.confirmed = confirmedCount;
    return tally.finding("importing a file of 300 contacts again and again", "contacts");
}

/// A backup whose notes are titled after it.
QString backupWithNotes(const QString& folder, const QString& name, int count)
{
    const QString path = freshDatabase(folder, name + ".mdb");
    Connection database(path);
    const int folderID = database.queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Name = 'Notes'").value();
    database.begin();
    for (int number = 1; number <= count; ++number) {
        database.execute("INSERT INTO Notes (NOT_FolderID, NOT_Title, NOT_Text) VALUES (?, ?, ?)",
                         {folderID, QString("%1 %2").arg(name).arg(number), QString(2'000, 'n')});
    }
    database.commit();
    return path;
}

Finding killsWhileRestoring(int kills, const QString& folder, QRandomGenerator& random)
{
    const QStringList backups{backupWithNotes(folder, "A", 300), backupWithNotes(folder, "B", 200)};
    const QString path = folder + "/restoring.mdb";
    QFile::remove(path);
    QFile::copy(backups[0], path);
    KillTally tally;
    for (int kill = 0; kill < kills; ++kill) {
        const ChildOutput output = killChild({"restore", path, backups[0], backups[1]}, random.bounded(300));
        tally.childEnded(output);
        const std::vector<int> restored = numbersAfter(output.lines, "restored");
        tally.confirmed += int(restored.size());
        Connection database(path);
        const bool whole = wholeFile(database);
        // The file holds one backup whole: the last one confirmed, or the one after it.
        const int a = database.queryInteger("SELECT count(*) FROM Notes WHERE NOT_Title LIKE 'A %'").value_or(-1);
        const int b = database.queryInteger("SELECT count(*) FROM Notes WHERE NOT_Title LIKE 'B %'").value_or(-1);
        const bool oneBackup = (a == 300 && b == 0) || (a == 0 && b == 200);
        tally.damaged += !whole;
        tally.lost += !oneBackup;
    }
    return tally.finding("restoring two backups in turn", "restores");
}

/// A file of contacts whose export takes a few tenths of a second.
QString contactsToExport(const QString& folder, int count)
{
    const QString path = freshDatabase(folder, "exporting.mdb");
    Connection database(path);
    const int folderID = database.queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Name = 'Contacts'").value();
    database.begin();
    for (int number = 1; number <= count; ++number) {
        database.execute("INSERT INTO Contacts (CNT_FolderID, CNT_LastName, CNT_FirstName, CNT_Notes) "
                         "VALUES (?, ?, ?, ?)",
                         {folderID, QString("Export %1").arg(number), QString("F%1").arg(number), QString(200, 'n')});
    }
    database.commit();
    return path;
}

/// Whether an exported file is the whole export: the same bytes as one that ran to its end, or for Access, which
/// stamps each file, every row.
bool wholeExport(const QString& path, const QString& reference, EXPORT_FILE_FORMAT format, int count)
{
    try {
        if (format != EXP_FORMAT_ACCESS)
            return readFile(path) == readFile(reference);
        const JetReader reader(path);
        const JetTable* table = reader.definition("Contacts");
        return table && reader.read(*table).rows.size() == std::size_t(count);
    } catch (const Error&) {
        return false;
    }
}

Finding killsWhileExporting(int kills, const QString& folder, EXPORT_FILE_FORMAT format, const QString& name,
                            QRandomGenerator& random)
{
    constexpr int count = 5'000;
    const QString suffix = name.toLower();
    const QString directory = folder + "/" + suffix;
    QDir(directory).removeRecursively();
    QDir().mkpath(directory);
    const QString path = contactsToExport(directory, count);
    const QString exports = directory + "/out";
    QDir().mkpath(exports);
    // One export that ran to its end, to compare with.
    const QString reference = directory + "/reference." + suffix;
    {
        const auto session = openSession(path);
        CZuduIO io;
        io.Connect2Session(session);
        if (!io.ExportFolder2File(*session->GetFolder(session->GetFolderID4Contacts()), reference, format))
            throw Error(0, "Cannot export " + reference + ": " + io.GetEntireErrorDesc());
    }

    KillTally tally;
    int notWhole = 0;
    int leftByKills = 0;
    int leftAfterStart = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const QString prefix = exports + "/" + QString::number(kill);
        const ChildOutput output =
            killChild({"export", path, QString::number(format), prefix, suffix}, random.bounded(300));
        tally.childEnded(output);
        const std::vector<int> exported = numbersAfter(output.lines, "exported");
        tally.confirmed += int(exported.size());
        const QFileInfoList files =
            QDir(exports).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& file : files) {
            if (file.fileName().startsWith('.'))
                ++leftByKills;
            else if (!wholeExport(file.filePath(), reference, format, count))
                ++notWhole;
        }
        // Of the confirmed ones, none may be missing.
        for (const int number : exported)
            tally.lost += !QFileInfo::exists(QString("%1-%2.%3").arg(prefix).arg(number).arg(suffix));
        // As the next start of the program does.
        StagedFile::removeRecordedLeftovers();
        leftAfterStart += int(QDir(exports).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System).size());
        for (const QFileInfo& file : files)
            QFile::remove(file.filePath());
    }
    return {QString("%1 kills while exporting %2 contacts as %3, again and again").arg(kills).arg(count).arg(name),
            QString("%1 exports confirmed, %2 of them lost; %3 files under their own name not whole; %4 partial files "
                    "left by the kills, %5 after the next start; %6 children that failed by themselves")
                .arg(tally.confirmed)
                .arg(tally.lost)
                .arg(notWhole)
                .arg(leftByKills)
                .arg(leftAfterStart)
                .arg(tally.failures),
            "each file under its name whole; nothing left after the next start",
            tally.lost == 0 && notWhole == 0 && leftAfterStart == 0 && tally.failures == 0};
}

QByteArray hashOf(const QString& path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

/// Runs a child as a user that permissions bind, which root is not.
QStringList asOrdinaryUser()
{
    if (geteuid() != 0)
        return {};
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
}

void giveToOrdinaryUser(const QString& path)
{
    if (geteuid() == 0 && chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
        throw Error(0, "Cannot give " + path + " to the user nobody");
}

} // namespace

Findings killRuns(int kills, const QString& folder, quint32 seed)
{
    QRandomGenerator random(seed);
    const int third = kills / 3;
    return {killsWhileSaving(kills - 2 * third, folder + "/kills", random),
            killsWhileImporting(third, folder + "/kills", random),
            killsWhileRestoring(third, folder + "/kills", random)};
}

Findings exportKills(int kills, const QString& folder, quint32 seed)
{
    QRandomGenerator random(seed);
    const std::pair<EXPORT_FILE_FORMAT, const char*> formats[] = {{EXP_FORMAT_TEXT, "Text"},
                                                                  {EXP_FORMAT_CSV, "CSV"},
                                                                  {EXP_FORMAT_HTML, "HTML"},
                                                                  {EXP_FORMAT_XML, "XML"},
                                                                  {EXP_FORMAT_ACCESS, "MDB"}};
    Findings findings;
    for (const auto& [format, name] : formats)
        findings.push_back(killsWhileExporting(kills, folder + "/exports", format, name, random));
    return findings;
}

Findings concurrentWriters(int writers, int seconds, const QString& folder)
{
    const QString path = freshDatabase(folder + "/writers", "shared.mdb");
    std::vector<QStringList> tasks;
    for (int writer = 1; writer <= writers; ++writer)
        tasks.push_back({"writer", path, QString::number(seconds), QString("Writer %1").arg(writer)});
    const std::vector<ChildOutput> outputs = runTogether(tasks, (seconds + 120) * 1000);

    Connection database(path);
    const bool whole = wholeFile(database);
    Findings findings;
    int totalConfirmed = 0;
    int totalFailed = 0;
    bool allMet = whole;
    for (int writer = 1; writer <= writers; ++writer) {
        const ChildOutput& output = outputs[std::size_t(writer - 1)];
        const std::vector<int> saved = numbersAfter(output.lines, "saved");
        const std::vector<int> failures = numbersAfter(output.lines, "failures");
        const int failed = failures.empty() ? -1 : failures.back();
        const std::set<int> present =
            idsOf(database, QString("SELECT CNT_ID FROM Contacts WHERE CNT_LastName = 'Writer %1'").arg(writer));
        const int lost = int(std::ranges::count_if(saved, [&](int id) { return !present.contains(id); }));
        const int unconfirmed = int(present.size()) - int(saved.size()) + lost;
        const bool met = failed == 0 && lost == 0 && unconfirmed == 0 && !output.crashed && output.exitCode == 0;
        allMet = allMet && met;
        totalConfirmed += int(saved.size());
        totalFailed += std::max(failed, 0);
        // The first failure, as the writer reported it.
        const QString firstError = QString::fromUtf8(output.errors).section('\n', 0, 0).simplified();
        findings.push_back({QString("Writer %1 of %2, saving contacts for %3 s").arg(writer).arg(writers).arg(seconds),
                            QString("%1 saves confirmed, %2 failed; in the file %3, of them %4 unconfirmed, %5 lost%6")
                                .arg(saved.size())
                                .arg(failed)
                                .arg(present.size())
                                .arg(unconfirmed)
                                .arg(lost)
                                .arg(firstError.isEmpty() ? QString() : "; first failure: " + firstError),
                            "all saved, none lost", met});
    }
    const int inFile = database.queryInteger("SELECT count(*) FROM Contacts").value_or(0);
    findings.push_back({QString("All %1 writers together").arg(writers),
                        QString("%1 saves confirmed, %2 failed; %3 contacts in the file, which is %4")
                            .arg(totalConfirmed)
                            .arg(totalFailed)
                            .arg(inFile)
                            .arg(whole ? "whole" : "damaged"),
                        "as many in the file as confirmed", allMet && inFile == totalConfirmed});
    return findings;
}

Findings concurrentEditors(int writers, int items, int seconds, const QString& folder)
{
    const QString path = freshDatabase(folder + "/editors", "shared.mdb");
    {
        const auto session = openSession(path);
        for (int item = 1; item <= items; ++item) {
            const auto contact = session->require(session->CreateContact());
            contact->SetFolderID(session->GetFolderID4Contacts());
            contact->SetLastName(QString("Shared %1").arg(item));
            contact->SetNotes("start");
            session->require(contact->Save());
        }
    }
    std::vector<QStringList> tasks;
    for (int writer = 1; writer <= writers; ++writer)
        tasks.push_back({"editor", path, QString::number(seconds), QString::number(writer)});
    const std::vector<ChildOutput> outputs = runTogether(tasks, (seconds + 120) * 1000);

    // Each confirmed save names the mark it was based on. Unless one overwrote another unseen, the saves of each
    // contact form one line from "start" to the mark in the file, each based on the one before.
    std::map<int, std::multimap<QString, QString>> successors;
    Findings findings;
    int confirmed = 0;
    int refused = 0;
    bool allMet = true;
    for (int writer = 1; writer <= writers; ++writer) {
        const ChildOutput& output = outputs[std::size_t(writer - 1)];
        int saved = 0;
        for (const QByteArray& line : output.lines) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 4 && words[0] == "saved") {
                successors[words[1].toInt()].emplace(words[2], words[3]);
                ++saved;
            }
        }
        const int refusals = int(numbersAfter(output.lines, "refused").size());
        const std::vector<int> failures = numbersAfter(output.lines, "failures");
        const int failed = failures.empty() ? -1 : failures.back();
        const bool met = failed == 0 && !output.crashed && output.exitCode == 0;
        allMet = allMet && met;
        confirmed += saved;
        refused += refusals;
        findings.push_back({QString("Editor %1 of %2, changing the same %3 contacts for %4 s")
                                .arg(writer)
                                .arg(writers)
                                .arg(items)
                                .arg(seconds),
                            QString("%1 saves confirmed, %2 refused as changed meanwhile, %3 failed")
                                .arg(saved)
                                .arg(refusals)
                                .arg(failed),
                            "no failure", met});
    }

    Connection database(path);
    const bool whole = wholeFile(database);
    int lost = 0;
    int astray = 0;
    for (Recordset rows = database.query("SELECT CNT_ID, CNT_Notes FROM Contacts"); !rows.atEnd(); rows.next()) {
        const std::multimap<QString, QString>& next = successors[rows.integer(0)];
        // Of saves based on the same mark, all but one were written over unseen.
        for (auto base = next.begin(); base != next.end(); base = next.upper_bound(base->first))
            lost += int(next.count(base->first)) - 1;
        QString mark = "start";
        std::size_t line = 0;
        while (next.count(mark) == 1) {
            mark = next.find(mark)->second;
            ++line;
        }
        astray += line == next.size() && mark == rows.text(1) ? 0 : 1;
    }
    findings.push_back(
        {QString("All %1 editors together").arg(writers),
         QString("%1 changes confirmed, %2 lost, %3 refused as changed meanwhile; %4 contacts whose saves are not "
                 "one line to what the file holds; the file is %5")
             .arg(confirmed)
             .arg(lost)
             .arg(refused)
             .arg(astray)
             .arg(whole ? "whole" : "damaged"),
         "every confirmed change kept, none lost", allMet && whole && lost == 0 && astray == 0});
    return findings;
}

int fillTheDisk(const QString& path, const QString& how, qint64 room)
{
    if (how == "filled")
        createDatabase(path, {});
    const auto session = openSession(path);
    std::vector<int> saved;
    const auto save = [&](int number) {
        const auto event = numberedEvent(*session, number);
        if (!event->Save()) {
            say("failed " + session->GetEntireErrorDesc().simplified().toUtf8());
            return false;
        }
        saved.push_back(event->ID());
        return true;
    };
    for (int number = 1; number <= 20; ++number)
        if (!save(number))
            return 1;

    const QString filler = QFileInfo(path).absolutePath() + "/filler";
    rlimit size{};
    if (how == "limited") {
        // Past the limit a write fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &size);
        const rlimit limited{rlim_t(QFileInfo(path).size() + room), size.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
            return 2;
    } else {
        struct statvfs free {};
        if (statvfs(QFile::encodeName(path).constData(), &free) != 0)
            return 2;
        const qint64 available = qint64(free.f_bavail) * qint64(free.f_frsize);
        createFile(filler, QByteArray(std::max<qint64>(0, available - room), 'f'));
    }
    say("full");
    int failures = 0;
    for (int number = 21; number < 100'000 && failures < 3; ++number)
        failures += !save(number);

    if (how == "limited")
        setrlimit(RLIMIT_FSIZE, &size);
    else
        QFile::remove(filler);
    const bool savesAgain = save(0);
    Connection database(path, {}, Connection::ReadOnly);
    const std::set<int> present = idsOf(database, "SELECT EVE_ID FROM Events");
    say(QString("checked %1 %2 %3 %4 %5")
            .arg(wholeFile(database) ? "whole" : "damaged")
            .arg(saved.size())
            .arg(std::ranges::count_if(saved, [&](int id) { return !present.contains(id); }))
            .arg(brokenEvents(database))
            .arg(savesAgain ? "succeeds" : "fails")
            .toUtf8());
    return 0;
}

Findings fullDisk(const QString& folder)
{
    const QString directory = folder + "/full-disk";
    QDir(directory).removeRecursively();
    QDir().mkpath(directory);
    const QString path = directory + "/full.mdb";
    createDatabase(path, {});

    struct Case {
        QString what;
        QStringList wrapper;
        QString how;
    };
    std::vector<Case> cases{{"A file that may not grow by more than 512 KB (EFBIG)", {}, "limited"}};
    // A file system of its own, mounted where only the child sees it.
    const QString mount = "mount -t tmpfs -o size=8m tmpfs \"$0\" && exec \"$@\"";
    const QString tmpfs = folder + "/full-disk-tmpfs";
    QDir().mkpath(tmpfs);
    if (QProcess::execute("unshare", {"-m", "sh", "-c", mount, tmpfs, "true"}) == 0)
        cases.push_back({"A full file system (ENOSPC, an 8 MB tmpfs filled up to 512 KB)",
                         {"unshare", "-m", "sh", "-c", mount, tmpfs},
                         "filled"});
    else
        std::fputs("No file system can be mounted here: the full disk is only a limit on the file's size.\n", stderr);

    Findings findings;
    for (const Case& fault : cases) {
        const QString target = fault.how == "filled" ? tmpfs + "/full.mdb" : path;
        const ChildOutput output = runTogether({{"full-disk", target, fault.how, QString::number(512 * 1024)}}, 300'000,
                                               QProcessEnvironment::systemEnvironment(), fault.wrapper)
                                       .front();
        const qsizetype full = output.lines.indexOf("full");
        QStringList errors;
        for (qsizetype at = full + 1; full >= 0 && at < output.lines.size(); ++at) {
            if (output.lines[at].startsWith("failed "))
                errors += QString::fromUtf8(output.lines[at].mid(7));
        }
        const QList<QByteArray> check = output.lines.value(output.lines.size() - 1).split(' ');
        const bool met = check.value(0) == "checked" && check.value(1) == "whole" && check.value(3) == "0" &&
                         check.value(4) == "0" && check.value(5) == "succeeds" && errors.size() == 3 &&
                         !output.crashed && output.exitCode == 0;
        findings.push_back(
            {fault.what + ": saving events until three saves have failed",
             check.value(0) != "checked"
                 ? QString("the child ended early: ") + output.errors.right(300)
                 : QString("%1 saves confirmed, %2 failed with the error \"%3\"; the file is %4, %5 confirmed events "
                           "lost, %6 broken; with room again a save %7")
                       .arg(check.value(2).constData())
                       .arg(errors.size())
                       .arg(errors.value(0).left(160).replace('|', '/'))
                       .arg(check.value(1).constData())
                       .arg(check.value(3).constData())
                       .arg(check.value(4).constData())
                       .arg(check.value(5).constData()),
             "an error for each, nothing lost", met});
    }
    return findings;
}

Findings readOnlyFile(const QString& folder)
{
    Findings findings;
    const QStringList wrapper = asOrdinaryUser();
    const struct {
        QString what;
        QFileDevice::Permissions file;
        QFileDevice::Permissions directory;
    } cases[] = {
        {"A read-only file", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther},
        {"A writable file in a read-only folder",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
         QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther},
    };
    for (const auto& [what, filePermissions, directoryPermissions] : cases) {
        const QString directory = folder + "/read-only/" + QString::number(findings.size());
        QDir(directory).removeRecursively();
        const QString path = freshDatabase(directory, "locked.mdb");
        {
            // Something to keep.
            Connection database(path);
            database.execute("INSERT INTO Notes (NOT_Title) VALUES ('kept')");
        }
        const QString home = directory + "-home";
        QDir().mkpath(home);
        giveToOrdinaryUser(home);
        giveToOrdinaryUser(directory);
        giveToOrdinaryUser(path);
        const QByteArray before = hashOf(path);
        QFile::setPermissions(path, filePermissions);
        QFile::setPermissions(directory, directoryPermissions);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        environment.insert("XDG_DATA_HOME", home + "/.local/share");
        environment.insert("XDG_CACHE_HOME", home + "/.cache");
        environment.insert("XDG_RUNTIME_DIR", home);
        const ChildOutput output = runTogether({{"read-only", path}}, 120'000, environment, wrapper).front();
        const QByteArray said = output.lines.value(0);

        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const bool unchanged = hashOf(path) == before;
        const bool errorGiven = (said.startsWith("failed ") || said.startsWith("refused ")) && said.size() > 8 &&
                                !output.crashed && output.exitCode == 0;
        findings.push_back({what + QString(wrapper.isEmpty() ? "" : ", as an ordinary user") + ": saving an event",
                            QString("%1; the file is %2")
                                .arg(said.isEmpty() ? QString("no answer: ") + output.errors.left(200)
                                                    : QString::fromUtf8(said.left(200)).replace('|', '/'))
                                .arg(unchanged ? "unchanged" : "changed"),
                            "an error, and the file unchanged", errorGiven && unchanged});
    }
    return findings;
}
