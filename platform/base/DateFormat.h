#pragma once

// Dates as people see and type them, in the default QLocale.

#include "platform/base/Date.h"

/// The named formats, with what they give in the United States.
enum class DateFormat {
    General,    ///< 3/15/2024 3:05:00 PM; the date alone at midnight, the time alone on the zero day
    ShortDate,  ///< 3/15/2024, always with a four-digit year
    MediumDate, ///< 15-Mar-24
    LongDate,   ///< Friday, March 15, 2024
    ShortTime,  ///< 15:05, in every locale
    MediumTime, ///< 03:05 PM, in every locale
    LongTime,   ///< 3:05:00 PM
};

QString formatDate(Date date, DateFormat format = DateFormat::General);

/// The QLocale pattern of a format, for date and time boxes. Not for General, which depends on the value.
QString datePattern(DateFormat format);

/// Reads a date, a time of day or both: numbers in the locale's order (another order where that gives no date),
/// year-first numbers, or a month's name. Two-digit years lie in 1930 to 2029.
std::optional<Date> parseDate(QStringView text);
