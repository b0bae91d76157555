#pragma once

// Reading a whole day or time of day as a person types it into a date or time box.

#include <QDate>
#include <QTime>

#include <optional>

struct TypedDayParts {
    int year;
    int month;
    int day;
};

/// The numbers of a text that has the shape of a whole date, as `parseTypedDay` reads it, whether or not they name a
/// day that exists; nothing when the text has another shape.
std::optional<TypedDayParts> typedDayParts(QStringView text);

/// Day, month and year in the order of the locale's short date, or year first with a four-digit year, separated by
/// "/", "-" or "."; leading zeros may be left out. Two-digit years lie in 1930 to 2029. Invalid unless all three
/// parts are there and name a day that exists.
QDate parseTypedDay(QStringView text);

/// "9", "930", "0930", "9:30", "9.30", "21:30", each optionally followed by "a", "am", "p", "pm" (or the locale's
/// texts for them), with or without a blank. Without one the hour is read on the 24-hour clock. Invalid when it names
/// no time of day.
QTime parseTypedTime(QStringView text);
