#pragma once

// The processes that the runs start, kill and watch: each is this program with --child and a task.
//
// A child prints one line for each thing that it has done and that has been confirmed to it, such as "saved 17"
// once a save has returned success, so whatever reached the parent before a kill was confirmed.

#include <QByteArrayList>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>
#include <vector>

class CEvent;
class CSession;

/// A session on an existing file, as its administrator.
std::shared_ptr<CSession> openSession(const QString& path);

/// A new event whose text, notification and rule tell which event they belong to.
std::shared_ptr<CEvent> numberedEvent(CSession& session, int number);

/// Runs the child task named by the arguments after --child; gives the exit code.
int runChild(const QStringList& arguments);

/// What a child printed, and how it ended.
struct ChildOutput {
    QByteArrayList lines;
    QByteArray errors;
    bool crashed = false;
    int exitCode = 0;
    bool timedOut = false;
};

/// Starts a child, lets it run until it has printed "ready" and then `killAfterMs` more, and kills it.
ChildOutput killChild(const QStringList& task, int killAfterMs);
/// Runs children side by side to their ends, and kills those that are still running after `timeoutMs`. The
/// command of each is `wrapper` followed by this program.
std::vector<ChildOutput> runTogether(const std::vector<QStringList>& tasks, int timeoutMs,
                                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                                     const QStringList& wrapper = {});
