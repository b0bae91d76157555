#pragma once

#include "platform/desktop/Printers.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

/// Lets the user choose the current printer and its settings. False, with nothing changed, unless the user confirms.
bool ShowPrinterDialog(QWidget* parent);

/// The printer set-up dialog. OK makes the chosen printer current and gives it the chosen settings.
class frmPrinterSetup : public QDialog {
public:
    explicit frmPrinterSetup(QWidget* parent = nullptr);

    void accept() override;

private:
    void createControls();
    void showChosenPrinter();

    const QList<Printer> mPrinters = Printers::destinations();
    QList<QPageSize> mPapers;
    QComboBox* mPrinter;
    QWidget* mSettings;
    QComboBox* mPaper;
    QRadioButton* mPortrait;
    QRadioButton* mLandscape;
    QComboBox* mDuplex;
    QSpinBox* mCopies;
    QPushButton* mOK;
};
