#include "tools/reliability/Children.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduIO/CZuduIO.h"
#include "platform/database/Connection.h"
#include "tools/reliability/Faults.h"
#include "tools/reliability/Mutations.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

/// Long enough to spread each save over several pages of the file; the notification and the rule tell which event
/// they belong to.
std::shared_ptr<CEvent> numberedEvent(CSession& session, int number)
{
    auto event = session.require(session.CreateEvent());
    event->SetFolderID(session.protectedFolderID("All Events"));
    event->SetText(QString("Event %1 ").arg(number) + QString(3'000, 'x'));
    event->Notification().SetSubject(QString::number(number));
    event->Recurrence().SetRType(REC_DAILY);
    event->Recurrence().SetOptions1(number);
    return event;
}

namespace {

/// Saves events until it is killed.
int saveEvents(const QString& path)
{
    const auto session = openSession(path);
    say("ready");
    for (int number = 1;; ++number) {
        const auto event = numberedEvent(*session, number);
        if (!event->Save()) {
            say("failed " + session->GetEntireErrorDesc().toUtf8());
            return 1;
        }
        say("saved " + QByteArray::number(event->ID()));
    }
}

/// Imports the same file again and again, and after each import tells how many contacts the file then holds.
int importContacts(const QString& path, const QString& source)
{
    const auto session = openSession(path);
    const auto folder = session->GetFolder(session->GetFolderID4Contacts());
    say("ready");
    for (;;) {
        CZuduIO io;
        io.Connect2Session(session);
        for (const char* field : {"Last Name", "First Name", "Phone", "Notes"})
            io.AddFieldMap(field, field);
        if (!io.ImportFile2Folder(*folder, source, IMP_CSV)) {
            say("failed " + io.GetEntireErrorDesc().toUtf8());
            return 1;
        }
        say("imported " +
            QByteArray::number(session->database().queryInteger("SELECT max(CNT_ID) FROM Contacts").value()));
    }
}

/// Restores the two backups in turn.
int restoreBackups(const QString& path, const QStringList& backups)
{
    Connection target(path);
    say("ready");
    for (int turn = 0;; ++turn) {
        const QString& backup = backups[turn % backups.size()];
        Connection source(backup, {}, Connection::ReadOnly);
        target.restoreFrom(source);
        say("restored " + QByteArray::number(turn % backups.size()));
    }
}

/// Exports the contacts of the file again and again, each time to a new file `prefix`-N.`suffix`, and says "exported N"
/// once the export has returned success.
int exportContacts(const QString& path, EXPORT_FILE_FORMAT format, const QString& prefix, const QString& suffix)
{
    const auto session = openSession(path);
    const auto folder = session->GetFolder(session->GetFolderID4Contacts());
    say("ready");
    for (int number = 1;; ++number) {
        CZuduIO io;
        io.Connect2Session(session);
        if (!io.ExportFolder2File(*folder, QString("%1-%2.%3").arg(prefix).arg(number).arg(suffix), format)) {
            say("failed " + io.GetEntireErrorDesc().toUtf8());
            return 1;
        }
        say("exported " + QByteArray::number(number));
    }
}

/// Saves contacts named after the writer for `seconds`, then says how many saves failed.
int writeContacts(const QString& path, int seconds, const QString& name)
{
    const auto session = openSession(path);
    const int folderID = session->GetFolderID4Contacts();
    say("ready");
    QElapsedTimer clock;
    clock.start();
    int failures = 0;
    for (int number = 1; clock.elapsed() < seconds * 1000; ++number) {
        const auto contact = session->require(session->CreateContact());
        contact->SetFolderID(folderID);
        contact->SetLastName(name);
        contact->SetFirstName(QString::number(number));
        if (contact->Save()) {
            say("saved " + QByteArray::number(contact->ID()));
        } else {
            ++failures;
            std::fprintf(stderr, "%s\n", qUtf8Printable(session->GetEntireErrorDesc()));
        }
    }
    say("failures " + QByteArray::number(failures));
    return 0;
}

/// Opens the contacts of the file one at random after another, as an editor window does, changes one field of its
/// own and the notes, which take a mark of this save, waits a moment as a user would, and saves. A save refused
/// because another writer changed the contact meanwhile is answered as a user who takes the stored version. Says
/// "saved ID BASE MARK" for each confirmed save, BASE being the mark that the contact held when it was opened, and
/// "refused ID" for each refusal.
int editSharedContacts(const QString& path, int seconds, int writer)
{
    using Setter = void (CContact::*)(const QString&);
    constexpr Setter ownFields[] = {&CContact::SetFirstName, &CContact::SetPhone, &CContact::SetMobilePhone,
                                    &CContact::SetWorkPhone};
    const Setter ownField = ownFields[std::size_t(writer) % std::size(ownFields)];

    const auto session = openSession(path);
    CContacts contacts;
    session->require(session->LoadContacts4Folder(contacts, session->GetFolderID4Contacts()));
    std::vector<int> ids;
    for (const auto& contact : contacts)
        ids.push_back(contact->ID());
    say("ready");

    QRandomGenerator random{quint32(writer)};
    QElapsedTimer clock;
    clock.start();
    int failures = 0;
    for (int number = 1; clock.elapsed() < seconds * 1000; ++number) {
        const auto contact = session->GetContact(ids[std::size_t(random.bounded(int(ids.size())))]);
        if (!contact) {
            ++failures;
            continue;
        }
        const QString base = contact->Notes();
        const QString mark = QString("%1.%2").arg(writer).arg(number);
        (contact.get()->*ownField)(mark);
        contact->SetNotes(mark);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(20)));
        if (contact->Save()) {
            say(QString("saved %1 %2 %3").arg(contact->ID()).arg(base, mark).toUtf8());
        } else if (session->GetErrorCode() == sessionError::changedMeanwhile) {
            say("refused " + QByteArray::number(contact->ID()));
        } else {
            ++failures;
            std::fprintf(stderr, "%s\n", qUtf8Printable(session->GetEntireErrorDesc()));
        }
    }
    say("failures " + QByteArray::number(failures));
    return 0;
}

/// Opens a file that it may not write, and tries to save an event into it.
int saveIntoReadOnly(const QString& path)
{
    try {
        const auto session = openSession(path);
        const auto event = numberedEvent(*session, 1);
        if (event->Save())
            say("saved " + QByteArray::number(event->ID()));
        else
            say("failed " + session->GetEntireErrorDesc().simplified().toUtf8());
    } catch (const Error& error) {
        say("refused " + error.description().simplified().toUtf8());
    }
    return 0;
}

QByteArrayList linesOf(QProcess& child, QByteArray& pending)
{
    pending += child.readAllStandardOutput();
    QByteArrayList lines = pending.split('\n');
    pending = lines.takeLast();
    return lines;
}

} // namespace

std::shared_ptr<CSession> openSession(const QString& path)
{
    auto session = std::make_shared<CSession>();
    session->Connect2Database(path, "sa", {});
    session->SetUserID(1);
    session->SetAdministratorRights();
    return session;
}

int runChild(const QStringList& arguments)
{
    const QString task = arguments.value(0);
    const QString path = arguments.value(1);
    if (task == "save")
        return saveEvents(path);
    if (task == "import")
        return importContacts(path, arguments.value(2));
    if (task == "restore")
        return restoreBackups(path, arguments.mid(2));
    if (task == "export")
        return exportContacts(path, EXPORT_FILE_FORMAT(arguments.value(2).toInt()), arguments.value(3),
                              arguments.value(4));
    if (task == "writer")
        return writeContacts(path, arguments.value(2).toInt(), arguments.value(3));
    if (task == "editor")
        return editSharedContacts(path, arguments.value(2).toInt(), arguments.value(3).toInt());
    if (task == "full-disk")
        return fillTheDisk(path, arguments.value(2), arguments.value(3).toLongLong());
    if (task == "read-only")
        return saveIntoReadOnly(path);
    if (task == "mutate")
        return mutateInputs(arguments.mid(1));
    std::fprintf(stderr, "No such task: %s\n", qUtf8Printable(task));
    return 2;
}

ChildOutput killChild(const QStringList& task, int killAfterMs)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + task);
    ChildOutput output;
    QByteArray pending;
    QDeadlineTimer startDeadline(60'000);
    while (!output.lines.contains("ready") && child.waitForReadyRead(int(startDeadline.remainingTime())))
        output.lines += linesOf(child, pending);
    const QDeadlineTimer deadline(killAfterMs);
    while (!deadline.hasExpired() && child.state() == QProcess::Running) {
        child.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        output.lines += linesOf(child, pending);
    }
    output.timedOut = !output.lines.contains("ready");
    child.kill();
    child.waitForFinished();
    output.lines += linesOf(child, pending);
    output.errors = child.readAllStandardError();
    output.crashed = child.exitStatus() == QProcess::CrashExit;
    output.exitCode = child.exitCode();
    return output;
}

std::vector<ChildOutput> runTogether(const std::vector<QStringList>& tasks, int timeoutMs,
                                     const QProcessEnvironment& environment, const QStringList& wrapper)
{
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QStringList& task : tasks) {
        auto& child = children.emplace_back(std::make_unique<QProcess>());
        child->setProcessEnvironment(environment);
        const QStringList command = wrapper + QStringList{QCoreApplication::applicationFilePath(), "--child"} + task;
        child->start(command.first(), command.mid(1));
    }
    std::vector<ChildOutput> outputs(tasks.size());
    std::vector<QByteArray> pending(tasks.size());
    const QDeadlineTimer deadline(timeoutMs);
    // Each is read in turn, so that none waits on a full pipe.
    for (bool running = true; running && !deadline.hasExpired();) {
        running = false;
        for (std::size_t at = 0; at < children.size(); ++at) {
            if (children[at]->state() == QProcess::NotRunning)
                continue;
            running = true;
            children[at]->waitForReadyRead(10);
            outputs[at].lines += linesOf(*children[at], pending[at]);
            outputs[at].errors += children[at]->readAllStandardError();
        }
    }
    for (std::size_t at = 0; at < children.size(); ++at) {
        QProcess& child = *children[at];
        ChildOutput& output = outputs[at];
        output.timedOut = child.state() != QProcess::NotRunning;
        if (output.timedOut)
            child.kill();
        child.waitForFinished();
        output.lines += linesOf(child, pending[at]);
        output.errors += child.readAllStandardError();
        output.crashed = output.timedOut || child.exitStatus() == QProcess::CrashExit;
        output.exitCode = child.exitCode();
    }
    return outputs;
}
