#include "platform/desktop/WindowMaximizer.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

void WindowMaximizer::watch(qint64 processID)
{
    (new WindowMaximizer(processID))->listWindows();
}

WindowMaximizer::WindowMaximizer(qint64 processID) : QObject(qApp), mProcessID(QByteArray::number(processID))
{
    mPause.setSingleShot(true);
    mPause.setInterval(200ms);
    connect(&mPause, &QTimer::timeout, this, &WindowMaximizer::listWindows);
    connect(&mLister, &QProcess::finished, this, &WindowMaximizer::maximizeListedWindow);
    connect(&mLister, &QProcess::errorOccurred, this, &QObject::deleteLater);
    QTimer::singleShot(15s, this, &QObject::deleteLater);
}

WindowMaximizer::~WindowMaximizer()
{
    mLister.disconnect(this);
}

void WindowMaximizer::listWindows()
{
    mLister.start("wmctrl", {"-l", "-p"});
}

void WindowMaximizer::maximizeListedWindow()
{
    for (const QByteArray& line : mLister.readAllStandardOutput().split('\n')) {
        // Window, desktop, process, host, title.
        const QByteArrayList columns = line.simplified().split(' ');
        if (columns.value(2) == mProcessID) {
            QProcess::startDetached("wmctrl", {"-i", "-r", columns[0], "-b", "add,maximized_vert,maximized_horz"});
            deleteLater();
            return;
        }
    }
    mPause.start();
}
