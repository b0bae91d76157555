#include "platform/base/Clock.h"

namespace {

std::optional<Date> stoppedAt;

} // namespace

Date Clock::now()
{
    if (stoppedAt)
        return *stoppedAt;
    const QDateTime local = QDateTime::currentDateTime();
    return Date(local.date(), local.time());
}

void Clock::set(Date time)
{
    stoppedAt = time;
}

void Clock::reset()
{
    stoppedAt.reset();
}
