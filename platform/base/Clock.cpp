#include "platform/base/Clock.h"

#include <QDateTime>

namespace {

std::optional<Date> stoppedAt;

} // namespace

Date Clock::now()
{
    if (stoppedAt)
        return *stoppedAt;
    // Local time is worked out afresh from the zone's rules on the disk each time, which is slow in a loop that stamps
    // thousands of items; within one second of the system's time it is the same.
    thread_local qint64 lastSecond = -1;
    thread_local Date lastTime;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != lastSecond) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(second);
        lastTime = Date(local.date(), local.time());
        lastSecond = second;
    }
    return lastTime;
}

void Clock::set(Date time)
{
    stoppedAt = time;
}

void Clock::reset()
{
    stoppedAt.reset();
}
