#pragma once

// Colours as the database and the settings hold them: one number, with red in the low byte.

#include <QColor>

inline QColor fromStoredColor(int stored)
{
    return {stored & 0xff, stored >> 8 & 0xff, stored >> 16 & 0xff};
}

inline int toStoredColor(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}
