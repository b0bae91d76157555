#pragma once

// The content of an Access (Jet) file, as plain values.

#include "platform/base/Date.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

/// A column's type, by its code in the file. Currency, Single, Double, Guid and Decimal are read but not written.
enum class JetType : quint8 {
    Boolean = 1,
    Byte = 2,
    Integer = 3, ///< 16 bits
    Long = 4,    ///< 32 bits
    Currency = 5,
    Single = 6,
    Double = 7,
    DateTime = 8,
    Binary = 9,
    Text = 10,
    Ole = 11,
    Memo = 12,
    Guid = 15,
    Decimal = 16,
};

struct JetColumn {
    QString name;
    JetType type = JetType::Text;
    /// The most characters that a Text column holds.
    int width = 0;
};

/// Null, or a value of the kind that suits the column: Guid is text, and Currency and Decimal are doubles.
using JetValue = std::variant<std::monostate, bool, int, double, Date, QString, QByteArray>;
using JetRow = std::vector<JetValue>;

struct JetTable {
    QString name;
    std::vector<JetColumn> columns;
    std::vector<JetRow> rows;

    /// The position of a column, whatever the letter case of its name. Throws when there is none.
    size_t indexOf(const QString& column) const;
};

inline bool isNull(const JetValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}
