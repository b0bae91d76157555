#pragma once

#include "platform/base/Date.h"
#include "platform/outlook/ContentBlock.h"

#include <QHash>

#include <functional>

/// Reads the dates and times of one vCard or iCalendar file as local wall-clock time.
class CalendarTimes {
public:
    /// Takes note of the time zones that the file defines.
    explicit CalendarTimes(const ContentBlock& file);

    /// The zero date for null, and for a value that is no date. A time in an unknown zone is taken as it stands.
    Date read(const ContentLine* line) const;

private:
    using ToUtc = std::function<QDateTime(Date)>;
    const ToUtc& zone(const QByteArray& id) const;

    QHash<QByteArray, QByteArray> mDefinitions;
    mutable QHash<QByteArray, ToUtc> mZones;
};

/// The day that a value names, whatever time and zone follow. The zero date when it names none, or no year.
Date readDay(const QByteArray& value);
/// The seconds of a value such as -PT15M.
std::optional<int> readDuration(const QByteArray& value);

/// 20240315
QByteArray spellDay(Date date);
/// 20240315T093000, which means that time wherever the reader is.
QByteArray spellFloatingTime(Date date);
/// 20240315T083000Z
QByteArray spellUtcTime(Date date);
