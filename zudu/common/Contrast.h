#pragma once

// Whether text reads on what is behind it, by the contrast ratio of relative luminance: from 1, the same
// colour, to 21, black on white.

#include <QColor>

/// The least contrast for text to read with ease.
inline constexpr double readableContrast = 4.5;
/// Below this, text can hardly be read at all. Between the two lie pairs that someone chose, such as white on red,
/// which are theirs to keep.
inline constexpr double legibleContrast = 3;

/// `color` as it shows when painted on `background`: a translucent colour, such as the palette's hint text, blends with
/// what is behind it.
QColor paintedOn(const QColor& color, const QColor& background);

/// The contrast of `one` painted on `other`.
double contrastRatio(const QColor& one, const QColor& other);

/// `color` where it can be read on `background`, else `fallback`. For colours that someone chose: they stay as they
/// were wherever they can be read at all, as pure red on white can.
QColor legibleOr(const QColor& color, const QColor& background, const QColor& fallback);

/// `color` as painted on `background`, made darker or lighter, its hue kept, until it reads there. For the marks that
/// the program picks itself, such as the red of what is overdue, which should stay red in any palette. The result is
/// opaque.
QColor readableOn(const QColor& color, const QColor& background);
