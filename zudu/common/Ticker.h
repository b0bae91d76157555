#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

/// A repeating timer whose handler is guarded and never re-entered, although timers go on firing inside modal boxes.
class Ticker : public QTimer {
public:
    /// `name` is the objectName, and the procedure that an error box names. The timer is not started.
    Ticker(const QString& name, std::chrono::milliseconds interval, std::function<void()> handler, QObject* parent);

    /// Runs the handler now, unless it is running already.
    void tick();

private:
    std::function<void()> mHandler;
    bool mRunning = false;
};
