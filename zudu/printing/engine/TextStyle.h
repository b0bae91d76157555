#pragma once

#include <QString>

enum class TextAlignment { Left, Centre, Right, Justify };

/// How printed characters look.
struct TextStyle {
    QString fontName;
    /// In points.
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// red + green * 256 + blue * 65536
    int color = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};
