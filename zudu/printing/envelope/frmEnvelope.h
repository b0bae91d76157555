#pragma once

#include "zudu/printing/envelope/Envelope.h"

#include <QDialog>

#include <optional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;

/// Addresses and prints an envelope to a contact: `frmEnvelope(contact, parent).exec()`.
///
/// The return address, the font of each line and the alignment are kept in the settings for the next envelope.
class frmEnvelope : public QDialog {
public:
    explicit frmEnvelope(const CContact& conContact, QWidget* parent = nullptr);

private:
    struct Line {
        bool isReturn;
        /// What the line's settings keys end in.
        int keyNumber;
        QLineEdit* box;
        TextStyle style;

        void loadFont();
        void storeFont() const;
        void showFont() const;
    };

    QGridLayout* createReturnAddress();
    QGridLayout* createAddress(const QStringList& texts);
    QLayout* createAlignment();
    QWidget* createButtons();
    QLineEdit* addLine(QGridLayout& grid, int row, bool isReturn, int boxNumber, int keyNumber);

    void chooseFont(Line& line);
    void saveReturnAddress();
    void askForBarCode();
    void EnvPrint();

    std::vector<Line> mLines;
    std::optional<TextStyle> mLastChosenFont;
    QButtonGroup* mAlignment;
    QLabel* mBarCode;
};
