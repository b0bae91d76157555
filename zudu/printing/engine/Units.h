#pragma once

// The print engine computes in twips; callers give lengths in a unit of their choice.

#include <Qt>

enum class ScaleUnit {
    None = 0, ///< every length is 0
    Twips = 1,
    Inches = 5,
    Millimetres = 6,
    Centimetres = 7,
    Percent = 11 ///< of the current printer's printable width or height
};

/// Lines and rules are measured in printer dots, 300 to the inch.
constexpr double twipsPerDot = 4.8;

double ToTwips(ScaleUnit unit, double value, Qt::Orientation direction);
double FromTwips(ScaleUnit unit, double twips, Qt::Orientation direction);
