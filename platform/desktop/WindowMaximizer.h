#pragma once

#include <QProcess>
#include <QTimer>

/// Waits for another program's first window and asks the window manager, through wmctrl, to maximize it.
///
/// A program cannot be told at its start how to show itself. Without wmctrl, or when no window comes, nothing happens.
class WindowMaximizer : public QObject {
public:
    static void watch(qint64 processID);

private:
    explicit WindowMaximizer(qint64 processID);
    ~WindowMaximizer() override;

    void listWindows();
    void maximizeListedWindow();

    QByteArray mProcessID;
    QProcess mLister;
    QTimer mPause;
};
