#include "zudu/tools/Calculator.h"

#include "platform/base/Numbers.h"

#include <QLocale>

#include <cmath>

namespace {

using Function = Calculator::Function;
using Operation = Calculator::Operation;

QString textOf(double number)
{
    return formatDecimal(number == 0 ? 0 : number); // Never "-0".
}

double factorial(double number)
{
    double product = 1;
    for (int factor = 2; factor <= number && std::isfinite(product); ++factor)
        product *= factor;
    return product;
}

/// Empty when the function takes the number.
QString refusalOf(Function function, double x)
{
    if (function == Function::Factorial && (x < 0 || x != std::floor(x)))
        return "must be integer positive value";
    if (function == Function::Logarithm && x <= 0)
        return "invalid operand. must be greater than 0";
    if (function == Function::Reciprocal && x == 0)
        return "invalid operand. must not be 0";
    return {};
}

double resultOf(Function function, double x)
{
    switch (function) {
    case Function::Negate:
        return -x;
    case Function::Factorial:
        return factorial(x);
    case Function::Exponential:
        return std::exp(x);
    case Function::Logarithm:
        return std::log(x);
    case Function::SquareRoot:
        return std::sqrt(x);
    case Function::Reciprocal:
        return 1 / x;
    case Function::Square:
        return x * x;
    case Function::Cube:
        return x * x * x;
    }
    Q_UNREACHABLE();
}

double resultOf(Operation operation, double left, double right)
{
    switch (operation) {
    case Operation::Add:
        return left + right;
    case Operation::Subtract:
        return left - right;
    case Operation::Divide:
        return left / right;
    case Operation::Multiply:
        return left * right;
    }
    Q_UNREACHABLE();
}

} // namespace

void Calculator::enterDigits(const QString& digits)
{
    if (const std::optional<double> number = parseDecimal(QString(mEntry + digits))) {
        mDisplay = mEntry += digits;
        (mTypingOperand ? mOperand : mAccumulator) = *number;
    }
}

void Calculator::enterDecimalPoint()
{
    const QString point = QLocale().decimalPoint();
    if (!mEntry.isEmpty() && parseDecimal(QString(mEntry + point + '0')))
        mDisplay = mEntry += point;
}

void Calculator::chooseOperation(Operation operation)
{
    if (hasSecondOperand() && !Calculate())
        return;
    endEntry();
    mOperation = operation;
    mTypingOperand = mOperationOpen = true;
}

void Calculator::equals()
{
    if (mOperation) {
        const bool completesOperand = hasSecondOperand();
        if (Calculate() && completesOperand)
            mTypingOperand = false;
    } else {
        mAccumulator = displayedNumber().value_or(mAccumulator);
        mDisplay = textOf(mAccumulator);
    }
    endEntry();
    mOperationOpen = false;
}

void Calculator::percent()
{
    const double share = displayedNumber().value_or(NAN) * mAccumulator / 100;
    if (!std::isfinite(share)) {
        endEntry();
        return;
    }
    mDisplay = mEntry = textOf(share);
    if (mTypingOperand)
        mOperand = share;
}

void Calculator::apply(Function function)
{
    const bool isOnOperand = mOperationOpen && hasSecondOperand();
    if (const std::optional<double> x = displayedNumber()) {
        double& number = isOnOperand ? mOperand : mAccumulator;
        number = *x;
        if (const QString refusal = refusalOf(function, *x); !refusal.isEmpty()) {
            mDisplay = refusal;
        } else if (const double result = resultOf(function, *x); std::isfinite(result)) {
            number = result;
            mDisplay = textOf(result);
        }
    }
    mEntry.clear();
    mOperandReady = isOnOperand;
    mTypingOperand = mOperationOpen;
}

bool Calculator::hasSecondOperand() const
{
    return mTypingOperand && (mOperandReady || !mEntry.isEmpty());
}

std::optional<double> Calculator::displayedNumber() const
{
    return parseDecimal(mDisplay.endsWith(QLocale().decimalPoint()) ? mDisplay + '0' : mDisplay);
}

/// A failure says why in the display and starts afresh.
bool Calculator::Calculate()
{
    const double result = resultOf(mOperation.value(), mAccumulator, mOperand);
    if (!std::isfinite(result)) {
        const bool dividesByZero = mOperation == Operation::Divide && mOperand == 0;
        ClearAll();
        mDisplay = dividesByZero ? "cannot divide by 0" : "overflow";
        return false;
    }
    mAccumulator = result;
    mDisplay = textOf(result);
    return true;
}

void Calculator::endEntry()
{
    mEntry.clear();
    mOperandReady = false;
}
