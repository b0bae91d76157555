#pragma once

#include "zudu/tools/Calculator.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QGridLayout;
class QLineEdit;
class QPushButton;

/// The calculator's window.
class frmCalculator : public QDialog {
public:
    frmCalculator();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addDigitKeys();
    void addOperationKeys();
    void addFunctionKeys();
    /// `typed` holds the characters that press the key.
    QPushButton* createKey(const QString& name, const QString& caption, const QString& typed,
                           std::function<void()> action);

    Calculator mCalculator;
    QLineEdit* mDisplay;
    QGridLayout* mKeypad;
    QHash<QChar, QPushButton*> mTypedKeys;
};
