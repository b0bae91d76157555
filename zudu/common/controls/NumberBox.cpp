#include "zudu/common/controls/NumberBox.h"

#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

#include <QLineEdit>

#include <algorithm>

NumberBox::NumberBox(int lowest, int highest) : mLowest(lowest), mHighest(highest)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setValue(lowest);
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberBox::changed);
}

int NumberBox::value() const
{
    return wholeNumber(text());
}

void NumberBox::setValue(int value)
{
    lineEdit()->setText(QString::number(value));
}

void NumberBox::stepBy(int steps)
{
    const qint64 stepped = qint64(parseInteger(text()).value_or(mLowest - steps)) + steps;
    setValue(int(std::clamp<qint64>(stepped, mLowest, mHighest)));
}

QSize NumberBox::sizeHint() const
{
    return QAbstractSpinBox::sizeHint() + QSize(fontMetrics().horizontalAdvance("00000"), 0);
}

int wholeNumber(const QString& text)
{
    if (const std::optional<int> number = parseInteger(text))
        return *number;
    throw parseDecimal(text) ? Error(errorNumber::overflow, "Overflow")
                             : Error(errorNumber::typeMismatch, "Type mismatch");
}
