#include "zudu/tools/frmCalculator.h"

#include "zudu/common/Widgets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

using Function = Calculator::Function;
using Operation = Calculator::Operation;

constexpr int firstDigitColumn = 3;
constexpr int operationColumn = 6;
constexpr int lastColumn = 7;

template <typename Action>
struct Key {
    const char* name;
    const char* caption;
    Action action;
    int row;
    int column;
    const char* toolTip = "";
};

const Key<Operation> operationKeys[] = {
    {"cmdOperation2", "/", Operation::Divide, 0, operationColumn},
    {"cmdOperation3", "*", Operation::Multiply, 1, operationColumn},
    {"cmdOperation1", "-", Operation::Subtract, 2, operationColumn},
    {"cmdOperation0", "+", Operation::Add, 3, operationColumn},
};

const Key<Function> functionKeys[] = {
    {"cmdSingularOperation9", "X ²", Function::Square, 0, 0, "Square"},
    {"cmdSingularOperation10", "X ³", Function::Cube, 0, 1, "Cube"},
    {"cmdSingularOperation7", "Sq(x)", Function::SquareRoot, 1, 0, "Square root"},
    {"cmdSingularOperation8", "1/ X", Function::Reciprocal, 1, 1, "Reciprocal"},
    {"cmdSingularOperation4", "e(x)", Function::Exponential, 2, 0, "e to the power of the number"},
    {"cmdSingularOperation5", "log", Function::Logarithm, 2, 1, "Natural logarithm"},
    {"cmdSingularOperation3", "n !", Function::Factorial, 3, 0, "Factorial"},
    {"cmdSingularOperation1", "±", Function::Negate, 3, 1, "Change the sign"},
};

} // namespace

frmCalculator::frmCalculator()
    : mDisplay(named<QLineEdit>("txtDisplay", mCalculator.display())), mKeypad(new QGridLayout)
{
    setObjectName("frmCalculator");
    setWindowTitle("Calculator");

    QFont displayFont = font();
    displayFont.setPointSizeF(displayFont.pointSizeF() * 1.4);
    mDisplay->setFont(displayFont);
    mDisplay->setAccessibleName("Display");
    mDisplay->setAlignment(Qt::AlignRight);
    mDisplay->setTextMargins(6, 6, 6, 6);
    mDisplay->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mDisplay);
    layout->addLayout(mKeypad);
    mKeypad->setColumnMinimumWidth(firstDigitColumn - 1, 4);
    addFunctionKeys();
    addDigitKeys();
    addOperationKeys();
    setFocus();
}

void frmCalculator::keyPressEvent(QKeyEvent* event)
{
    if (QPushButton* key = event->text().size() == 1 ? mTypedKeys.value(event->text().front()) : nullptr)
        key->click();
    else
        QDialog::keyPressEvent(event);
}

void frmCalculator::addDigitKeys()
{
    const QStringList keys{"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "00"};
    for (int place = 0; place < keys.size(); ++place) {
        const QString& digits = keys[place];
        const bool isSingle = digits.size() == 1;
        mKeypad->addWidget(createKey("cmdDigits" + (isSingle ? digits : "10"), digits, isSingle ? digits : QString(),
                                     [this, digits] { mCalculator.enterDigits(digits); }),
                           place / 3, firstDigitColumn + place % 3);
    }
    const auto enterPoint = [this] { mCalculator.enterDecimalPoint(); };
    mKeypad->addWidget(createKey("cmdDecimalPoint", ".", '.' + QLocale().decimalPoint(), enterPoint), 3,
                       firstDigitColumn + 2);
}

void frmCalculator::addOperationKeys()
{
    for (const Key<Operation>& key : operationKeys) {
        const auto choose = [this, &key] { mCalculator.chooseOperation(key.action); };
        mKeypad->addWidget(createKey(key.name, key.caption, key.caption, choose), key.row, key.column);
    }
    mKeypad->addWidget(createKey("cmdAbsClear", "C", "cC", [this] { mCalculator.ClearAll(); }), 0, lastColumn);
    mKeypad->addWidget(createKey("cmdSingularOperation2", "%", "%", [this] { mCalculator.percent(); }), 1, lastColumn);
    QPushButton* equal = createKey("cmdEqual", "=", "=", [this] { mCalculator.equals(); });
    mKeypad->addWidget(equal, 2, lastColumn, 2, 1);
    equal->setDefault(true);
}

void frmCalculator::addFunctionKeys()
{
    for (const Key<Function>& key : functionKeys) {
        QPushButton* button = createKey(key.name, key.caption, {}, [this, &key] { mCalculator.apply(key.action); });
        button->setToolTip(key.toolTip);
        mKeypad->addWidget(button, key.row, key.column);
    }
}

QPushButton* frmCalculator::createKey(const QString& name, const QString& caption, const QString& typed,
                                      std::function<void()> action)
{
    auto* button = named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    button->setMinimumSize(fontMetrics().horizontalAdvance("Sq(x)") * 8 / 5, fontMetrics().height() * 5 / 2);
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        mDisplay->setText(mCalculator.display());
    });
    for (const QChar character : typed)
        mTypedKeys.insert(character, button);
    return button;
}
