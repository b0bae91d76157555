#pragma once

#include "zudu/printing/engine/TextStyle.h"

#include <QDialog>

class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QPushButton;

/// Asks for the font of a line of an envelope: an installed family, 4 to 14 points, and a colour.
class LineFontDialog : public QDialog {
public:
    LineFontDialog(const TextStyle& initial, QWidget* parent);

    TextStyle chosen() const;

private:
    void chooseColor();
    void showSample();

    int mColor;
    QFontComboBox* mFamily;
    QDoubleSpinBox* mSize;
    QPushButton* mColorButton;
    QLabel* mSample;
};
