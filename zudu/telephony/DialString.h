#pragma once

#include <QString>

/// What the modem settings say about turning a number into a dial command.
struct DialSettings {
    QString dialPrefix;
    QString longDistancePrefix;
    QString localAreaCode;
    /// "0" is pulse dialling; any other number tone.
    QString phoneType = "1";

    static DialSettings stored();
};

/// The modem command that dials `number`, without its line end.
///
/// A number of nine characters or more that begins with the local area code loses the code; else one of ten or more
/// gets the long-distance prefix. An empty area code is the beginning of every number, so it then strips nothing and
/// keeps every long number from the prefix. Control characters are dropped, and so is everything from a ";" on, so
/// that a stored number cannot run modem commands of its own.
QString dialCommand(const QString& number, const DialSettings& settings);
