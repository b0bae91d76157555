#pragma once

#include "platform/base/Date.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

/// What a column or a parameter holds: Null, which is the default, a number, a text, a date or bytes.
class Value {
public:
    using Variant = std::variant<std::monostate, qint64, double, QString, Date, QByteArray>;

    Value() = default;
    Value(int number) : mContent(qint64(number)) {}
    Value(qint64 number) : mContent(number) {}
    Value(double number) : mContent(number) {}
    /// An empty text is not Null, however it was made.
    Value(QString text) : mContent(std::move(text)) {}
    Value(const char* text) : mContent(QString(text)) {}
    Value(Date date) : mContent(date) {}
    Value(QByteArray bytes) : mContent(std::move(bytes)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(mContent); }
    const Variant& content() const { return mContent; }

    bool operator==(const Value&) const = default;

private:
    Variant mContent;
};

/// The values of a statement's question marks, in order.
using Values = std::vector<Value>;

inline Value NullToDefault(const Value& value, const Value& fallback)
{
    return value.isNull() ? fallback : value;
}
