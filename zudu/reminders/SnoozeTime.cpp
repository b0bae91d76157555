#include "zudu/reminders/SnoozeTime.h"

#include "platform/base/Error.h"

#include <limits>

const std::pair<const char*, int> snoozeChoices[18] = {
    {"5 min", 5},     {"10 min", 10},    {"15 min", 15},    {"30 min", 30},    {"1 hour", 60},   {"2 hours", 120},
    {"3 hours", 180}, {"4 hours", 240},  {"5 hours", 300},  {"6 hours", 360},  {"7 hours", 420}, {"8 hours", 480},
    {"9 hours", 540}, {"10 hours", 600}, {"11 hours", 660}, {"12 hours", 720}, {"1 day", 1440},  {"2 days", 2880},
};

namespace {

constexpr qint64 minutesPerHour = 60;
constexpr qint64 minutesPerDay = 24 * minutesPerHour;
constexpr qint64 mostMinutes = std::numeric_limits<qint32>::max() / 60000;

qint64 minutesPer(QStringView unit)
{
    if (unit == u"hour" || unit == u"hours")
        return minutesPerHour;
    if (unit == u"day" || unit == u"days")
        return minutesPerDay;
    return 1;
}

} // namespace

int snoozeMinutes(const QString& text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0)
        throw Error(errorNumber::typeMismatch, "Type mismatch");

    const QStringView number = QStringView(text).left(digits).left(12);
    const qint64 minutes = number.toLongLong() * minutesPer(QStringView(text).mid(digits).trimmed());
    if (digits > 10 || minutes > mostMinutes)
        throw Error(errorNumber::overflow, "Overflow");
    return int(minutes);
}
