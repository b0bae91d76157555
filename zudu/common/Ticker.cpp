#include "zudu/common/Ticker.h"

#include "zudu/common/ErrorBox.h"

#include <QPointer>

Ticker::Ticker(const QString& name, std::chrono::milliseconds interval, std::function<void()> handler, QObject* parent)
    : QTimer(parent), mHandler(std::move(handler))
{
    setObjectName(name);
    setInterval(interval);
    connect(this, &QTimer::timeout, this, &Ticker::tick);
}

void Ticker::tick()
{
    if (std::exchange(mRunning, true))
        return;
    // The handler may close the window that owns this timer.
    const QPointer<Ticker> alive(this);
    guarded(nullptr, objectName() + "_Timer", std::function(mHandler));
    if (alive)
        mRunning = false;
}
