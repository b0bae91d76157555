#pragma once

// Numbers as people type them.

#include <QString>

#include <optional>

/// Reads a whole text as a number. A point is a decimal separator in every locale, and so is the locale's own.
/// No separator groups digits: "1,250" is no number where the comma groups them.
std::optional<double> parseDecimal(QStringView text);

/// Like parseDecimal, rounded with roundToInt. Gives nothing when the number does not fit.
std::optional<int> parseInteger(QStringView text);

/// The whole number that a text begins with, after blanks: 15 for "15 minutes", 0 when there is none.
int leadingInteger(QStringView text);
/// Likewise with a fraction after a point: 1.5 for "1.5 inches".
double leadingDecimal(QStringView text);

/// The nearest int; a half goes to the even neighbour.
int roundToInt(double value);

/// Up to 15 significant digits, with the locale's decimal separator and no group separators.
QString formatDecimal(double value);
