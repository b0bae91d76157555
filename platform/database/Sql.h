#pragma once

// Putting values and names into SQL text, for the cases where they cannot be bound.

#include "platform/database/Value.h"

/// The literal of a value: NULL, 15, 'O''Hara', '2024-03-15 09:30:00'.
QString sqlLiteral(const Value& value);

/// The name of a table or column, in quotes.
QString sqlName(const QString& name);

/// `select`, followed by WHERE and `criteria` unless that is empty. The criteria may end with an ORDER BY of their own;
/// when they do not, `defaultOrder` is used.
QString selectWhere(const QString& select, const QString& criteria, const QString& defaultOrder);
