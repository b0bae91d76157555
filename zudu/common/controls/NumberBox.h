#pragma once

#include <QAbstractSpinBox>

/// A whole number with up and down buttons. The bounds hold for the buttons only: any text can be typed.
class NumberBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    /// It starts at `lowest`.
    NumberBox(int lowest, int highest);

    /// Throws an Error when the text is no number, or too large a one.
    int value() const;
    void setValue(int value);
    void setHighest(int highest) { mHighest = highest; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void changed();

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    int mLowest;
    int mHighest;
};

/// Reads a typed whole number as NumberBox does.
int wholeNumber(const QString& text);
