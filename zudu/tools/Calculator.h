#pragma once

#include <QString>

#include <optional>

/// A desk calculator: keys go in, and the display's text comes out.
///
/// Operations are carried out as they are entered, without precedence, and "=" pressed again repeats the last one.
class Calculator {
public:
    enum class Operation { Add, Subtract, Divide, Multiply };
    enum class Function { Negate, Factorial, Exponential, Logarithm, SquareRoot, Reciprocal, Square, Cube };

    QString display() const { return mDisplay; }

    void ClearAll() { *this = {}; }
    void enterDigits(const QString& digits);
    void enterDecimalPoint();
    void chooseOperation(Operation operation);
    void equals();
    /// Takes the displayed number as a percentage of the first operand.
    void percent();
    /// Replaces the displayed number. A result that does not exist or does not fit leaves the display as it is.
    void apply(Function function);

private:
    bool hasSecondOperand() const;
    std::optional<double> displayedNumber() const;
    bool Calculate();
    void endEntry();

    double mAccumulator = 0;
    double mOperand = 0;
    std::optional<Operation> mOperation;
    QString mEntry;
    QString mDisplay = "0";
    /// Typed numbers go to the operand instead of the accumulator.
    bool mTypingOperand = false;
    /// An operation key was pressed since the last "=".
    bool mOperationOpen = false;
    /// The operand is a function's result that is not used yet.
    bool mOperandReady = false;
};
