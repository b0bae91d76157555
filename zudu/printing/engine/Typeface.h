#pragma once

#include "zudu/printing/engine/TextStyle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

/// A font as it is on paper, with its measures in twips. They hold for every printer and every zoom of the preview.
class Typeface {
public:
    /// Typefaces are made once and live as long as the application. A size that is not positive gives 10 points.
    static const Typeface& of(const TextStyle& style);

    /// For a painter that counts in twips.
    const QFont& fontFor(QStringView text) const;
    double ascent() const { return mAscent; }
    double height() const { return mHeight; }
    double widthOf(QStringView text) const;

    /// `text` in the characters that this typeface draws it with.
    QString spell(QString text) const;

private:
    explicit Typeface(const TextStyle& style);

    QFont mFont;
    /// Without ligatures, so that simple text is as wide as the sum of its characters.
    QFont mUnshaped;
    QFontMetricsF mMetrics;
    double mAscent;
    double mHeight;
    bool mStandsInForWingdings;
    mutable QHash<QChar, double> mWidths;
};

/// Whether the characters of `text` keep their own shape and width whatever stands beside them.
bool isSimpleText(QStringView text);
