#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>
#include <string_view>

/// A wall-clock date and time: whole seconds since 30 December 1899, with no time zone and so no daylight-saving shift.
///
/// The default value is the zero date, which stands for "no date". A time of day alone is a Date on the zero day.
class Date {
public:
    static constexpr int secondsPerDay = 24 * 60 * 60;

    constexpr Date() = default;
    /// An invalid day gives the zero day.
    explicit Date(QDate day, QTime time = {});
    /// Values out of range carry over: month 13 is next January, day 0 is the last day of the month before.
    static Date of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "YYYY-MM-DD", optionally followed by " HH:MM" or " HH:MM:SS".
    static std::optional<Date> fromStored(std::string_view text);
    static std::optional<Date> fromStored(QStringView text);
    /// "YYYY-MM-DD HH:MM:SS", which sorts as the dates do.
    QString toStored() const;

    constexpr bool isZero() const { return mSeconds == 0; }
    constexpr qint64 seconds() const { return mSeconds; }
    /// Whole days since the zero day.
    constexpr int dayNumber() const { return int((mSeconds - secondOfDay()) / secondsPerDay); }
    constexpr int secondOfDay() const { return int((mSeconds % secondsPerDay + secondsPerDay) % secondsPerDay); }

    int year() const { return toQDate().year(); }
    int month() const { return toQDate().month(); }
    int day() const { return toQDate().day(); }
    int daysInMonth() const { return toQDate().daysInMonth(); }
    /// 0 for Monday to 6 for Sunday.
    constexpr int weekday() const { return (dayNumber() % 7 + 12) % 7; }
    constexpr int hour() const { return secondOfDay() / 3600; }
    constexpr int minute() const { return secondOfDay() / 60 % 60; }
    constexpr int second() const { return secondOfDay() % 60; }
    QDate toQDate() const;
    QTime toQTime() const { return {hour(), minute(), second()}; }

    constexpr Date startOfDay() const { return Date(mSeconds - secondOfDay()); }
    /// 23:59:59 of this day.
    constexpr Date endOfDay() const { return startOfDay().addSeconds(secondsPerDay - 1); }
    Date startOfMonth() const { return startOfDay().addDays(1 - day()); }
    constexpr Date timeOfDay() const { return Date(secondOfDay()); }
    /// This day, at the time of day of `time`.
    constexpr Date withTimeOf(Date time) const { return startOfDay().addSeconds(time.secondOfDay()); }

    constexpr Date addSeconds(qint64 count) const { return Date(mSeconds + count); }
    constexpr Date addMinutes(qint64 count) const { return addSeconds(count * 60); }
    constexpr Date addDays(qint64 count) const { return addSeconds(count * secondsPerDay); }
    /// A day that the target month lacks becomes its last day.
    Date addMonths(int count) const;
    Date addYears(int count) const { return addMonths(count * 12); }

    constexpr qint64 secondsTo(Date other) const { return other.mSeconds - mSeconds; }
    /// The number of midnights between the two.
    constexpr int daysTo(Date other) const { return other.dayNumber() - dayNumber(); }

    friend constexpr bool operator==(Date, Date) = default;
    friend constexpr std::strong_ordering operator<=>(Date a, Date b) { return a.mSeconds <=> b.mSeconds; }
    friend size_t qHash(Date date, size_t seed = 0) { return qHash(date.mSeconds, seed); }

private:
    constexpr explicit Date(qint64 seconds) : mSeconds(seconds) {}

    qint64 mSeconds = 0;
};
