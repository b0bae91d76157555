#include "platform/base/Date.h"

namespace {

constexpr qint64 julianDayOfZero = 2415019;

/// The number in text[from, from + length), or -1 when that is not all digits.
int digitsAt(std::string_view text, size_t from, size_t length)
{
    int value = 0;
    for (const char digit : text.substr(from, length)) {
        if (digit < '0' || digit > '9')
            return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

} // namespace

Date::Date(QDate day, QTime time)
    : mSeconds((day.isValid() ? day.toJulianDay() - julianDayOfZero : 0) * secondsPerDay +
               time.msecsSinceStartOfDay() / 1000)
{
}

Date Date::of(int year, int month, int day, int hour, int minute, int second)
{
    const Date first(QDate(year, 1, 1).addMonths(month - 1));
    return first.addDays(qint64(day) - 1).addMinutes(qint64(hour) * 60 + minute).addSeconds(second);
}

std::optional<Date> Date::fromStored(std::string_view text)
{
    const bool hasSeconds = text.size() == 19;
    const bool hasTime = hasSeconds || text.size() == 16;
    if (!hasTime && text.size() != 10)
        return {};
    if (text[4] != '-' || text[7] != '-' || (hasTime && text[13] != ':') || (hasSeconds && text[16] != ':'))
        return {};

    const int year = digitsAt(text, 0, 4);
    const QDate day(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time = hasTime
                           ? QTime(digitsAt(text, 11, 2), digitsAt(text, 14, 2), hasSeconds ? digitsAt(text, 17, 2) : 0)
                           : QTime(0, 0);
    if (year < 1 || !day.isValid() || !time.isValid())
        return {};
    return Date(day, time);
}

std::optional<Date> Date::fromStored(QStringView text)
{
    const QByteArray bytes = text.toLatin1();
    return fromStored(std::string_view(bytes.constData(), bytes.size()));
}

QString Date::toStored() const
{
    int year = 0;
    int month = 0;
    int day = 0;
    toQDate().getDate(&year, &month, &day);

    char text[] = "0000-00-00 00:00:00";
    const auto putEndingAt = [&text](int end, int value) {
        for (; value > 0; value /= 10)
            text[end--] = char('0' + value % 10);
    };
    putEndingAt(3, qBound(1, year, 9999));
    putEndingAt(6, month);
    putEndingAt(9, day);
    putEndingAt(12, hour());
    putEndingAt(15, minute());
    putEndingAt(18, second());
    return QString::fromLatin1(text, sizeof text - 1);
}

QDate Date::toQDate() const
{
    return QDate::fromJulianDay(julianDayOfZero + dayNumber());
}

Date Date::addMonths(int count) const
{
    return Date(toQDate().addMonths(count), toQTime());
}
