#pragma once

// A text that has been broken into lines. All lengths are twips.

#include <QString>

#include <vector>

class Typeface;

/// Characters of one look, drawn in one go.
struct TextRun {
    QString text;
    const Typeface* typeface = nullptr;
    int color = 0;
    /// From the left edge of the block.
    double x = 0;
    /// What justifying adds after each space.
    double spaceExtra = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    /// From the top of the line to its baseline.
    double ascent = 0;
    /// Of the tallest character.
    double height = 0;
    /// The stretch that the line's columns take up together.
    double left = 0;
    double right = 0;
};

/// The border and rules of a text. Widths are printer dots, 0 for no line.
struct Decoration {
    static constexpr int noShading = -1;

    bool showBorder = false;
    int borderLine = 0;
    int shading = noShading;
    int color = 0;
    /// One rule under the whole text.
    int underline = 0;
    /// A rule under each line.
    int underlineAll = 0;
};

struct TextBlock {
    /// Never empty.
    std::vector<TextLine> lines;
    /// From the left margin.
    double left = 0;
    /// The width that the lines had to fit.
    double room = 0;
    /// Of the text if it is one line, else the room.
    double width = 0;
    double lineSpacing = 0;
    Decoration decoration;

    /// The sum of the lines with their spacing.
    double height() const;
    /// What line `index` takes of a page: with its spacing and, for the last, the border.
    double lineHeight(size_t index) const;
};
