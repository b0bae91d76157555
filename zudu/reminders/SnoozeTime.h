#pragma once

#include <QString>

#include <utility>

/// The snooze choices of the pop-ups, with their minutes.
extern const std::pair<const char*, int> snoozeChoices[18];

/// The minutes of a snooze typed as text: the leading digits, as minutes unless "hour", "hours", "day" or "days"
/// follows ("2 days" is 2880). Throws an Error for text that does not start with a digit, and for more minutes than a
/// countdown in milliseconds can hold.
int snoozeMinutes(const QString& text);
