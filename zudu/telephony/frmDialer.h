#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLineEdit;

/// The dialer: a telephone keypad with the last ten numbers dialled and five named memory slots, all kept in the
/// settings. Each dial runs a call status window modally.
class frmDialer : public QDialog {
    Q_OBJECT

public:
    static constexpr int recentCount = 10;
    static constexpr int memoryCount = 5;

    explicit frmDialer(QWidget* parent = nullptr);

    void done(int result) override;

private:
    QWidget* keypad();
    QWidget* memories();
    void load();
    void save() const;

    void append(const QString& keys);
    void clear();
    void backspace();
    void chooseMemory(int slot);
    void dial();
    void redial();

    QComboBox* mNumbers;
    QButtonGroup* mMemoryButtons;
    QList<QLineEdit*> mMemNames;
    QList<QLineEdit*> mMemNumbers;
    /// The number dialled last since the window opened.
    QString mLastDialled;
};
