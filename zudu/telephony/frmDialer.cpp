#include "zudu/telephony/frmDialer.h"

#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/telephony/frmDialStatus.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmDialer::frmDialer(QWidget* parent)
    : QDialog(parent), mNumbers(named<QComboBox>("cmbNumbers")), mMemoryButtons(new QButtonGroup(this))
{
    setObjectName("frmDialer");
    setWindowTitle("Dialer");
    mNumbers->setEditable(true);
    mNumbers->setInsertPolicy(QComboBox::NoInsert);
    QFont big = mNumbers->font();
    big.setBold(true);
    big.setPointSize(12);
    mNumbers->setFont(big);
    mNumbers->lineEdit()->setAccessibleName("Number");

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(memories());
    layout->addWidget(keypad());
    load();
    // Typing a number is what the window is for.
    mNumbers->setFocus();
}

QWidget* frmDialer::keypad()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    auto* dialButton = named<QPushButton>("cmdDial", "&Dial");
    dialButton->setDefault(true);
    connect(dialButton, &QPushButton::clicked, this, &frmDialer::dial);
    grid->addWidget(mNumbers, 0, 0, 1, 3);
    grid->addWidget(dialButton, 0, 3);

    const QString keys = "123456789*0#";
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys.mid(i, 1);
        const QString name = key == "*" ? "cmdStar" : key == "#" ? "cmdSharp" : "cmdDigits" + key;
        auto* button = named<QPushButton>(name, key);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, key] { append(key); });
        grid->addWidget(button, 1 + i / 3, i % 3);
    }

    struct Side {
        const char* name;
        const char* caption;
        void (frmDialer::*action)();
    };
    const Side side[] = {
        {"cmdRedial", "&Redial", &frmDialer::redial},
        {"cmdClear", "&C", &frmDialer::clear},
        {"cmdBackspace", "<<", &frmDialer::backspace},
        {"cmdClose", "Clos&e", &frmDialer::reject},
    };
    for (int row = 0; row < 4; ++row) {
        auto* button = named<QPushButton>(side[row].name, side[row].caption);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, side[row].action);
        grid->addWidget(button, 1 + row, 3);
    }
    return area;
}

QWidget* frmDialer::memories()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->addWidget(named<QLabel>("Label1", " Name"), 0, 1);
    grid->addWidget(named<QLabel>("Label0", " Phone"), 0, 2);
    for (int slot = 0; slot < memoryCount; ++slot) {
        // "Mem5 " keeps its trailing blank.
        const QString caption = "Mem" + QString::number(slot + 1) + (slot + 1 == memoryCount ? " " : "");
        auto* button = named<QRadioButton>("ckMem" + QString::number(slot), caption);
        auto* name = named<QLineEdit>("txtMemName" + QString::number(slot));
        auto* number = named<QLineEdit>("txtMemNumber" + QString::number(slot));
        name->setAccessibleName(caption.trimmed() + " name");
        number->setAccessibleName(caption.trimmed() + " number");
        mMemoryButtons->addButton(button, slot);
        mMemNames.append(name);
        mMemNumbers.append(number);
        grid->addWidget(button, slot + 1, 0);
        grid->addWidget(name, slot + 1, 1);
        grid->addWidget(number, slot + 1, 2);
    }
    connect(mMemoryButtons, &QButtonGroup::idClicked, this, &frmDialer::chooseMemory);
    grid->setRowStretch(memoryCount + 1, 1);
    return area;
}

void frmDialer::load()
{
    for (int i = 0; i < recentCount; ++i)
        if (const QString number = setting::LastCall[i](); !number.isEmpty())
            mNumbers->addItem(number);
    mNumbers->setCurrentIndex(-1);
    mNumbers->clearEditText();
    for (int slot = 0; slot < memoryCount; ++slot) {
        mMemNames[slot]->setText(setting::MemName[slot + 1]());
        mMemNumbers[slot]->setText(setting::MemNumber[slot + 1]());
    }
}

void frmDialer::save() const
{
    // Keys beyond the list's length keep what they hold.
    for (int i = 0; i < mNumbers->count(); ++i)
        setting::LastCall[i].set(mNumbers->itemText(i));
    for (int slot = 0; slot < memoryCount; ++slot) {
        setting::MemName[slot + 1].set(mMemNames[slot]->text());
        setting::MemNumber[slot + 1].set(mMemNumbers[slot]->text());
    }
}

void frmDialer::done(int result)
{
    save();
    QDialog::done(result);
}

void frmDialer::append(const QString& keys)
{
    mNumbers->setEditText(mNumbers->currentText() + keys);
}

void frmDialer::clear()
{
    mNumbers->clearEditText();
}

void frmDialer::backspace()
{
    QString text = mNumbers->currentText();
    text.chop(1);
    mNumbers->setEditText(text);
}

void frmDialer::chooseMemory(int slot)
{
    mNumbers->setEditText(mMemNumbers[slot]->text());
}

void frmDialer::dial()
{
    const QString number = mNumbers->currentText();
    if (number.isEmpty())
        return;
    if (mNumbers->findText(number, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        mNumbers->insertItem(0, number);
    while (mNumbers->count() > recentCount)
        mNumbers->removeItem(recentCount);
    mNumbers->setEditText(number);
    mLastDialled = number;

    frmDialStatus status(number, 0, this);
    status.exec();

    mMemoryButtons->setExclusive(false);
    for (QAbstractButton* button : mMemoryButtons->buttons())
        button->setChecked(false);
    mMemoryButtons->setExclusive(true);
}

void frmDialer::redial()
{
    mNumbers->setEditText(mLastDialled.isEmpty() ? mNumbers->itemText(0) : mLastDialled);
    dial();
}
