#pragma once

#include "platform/database/Value.h"

#include <QHash>

#include <memory>

class Statement;
struct sqlite3_stmt;
struct sqlite3_value;

/// The rows of a query, read forward, starting on the first:
///
///     for (Recordset rows = database.query(sql, {id}); !rows.atEnd(); rows.next())
///
/// Until it reaches its end or is destroyed it keeps other processes from committing, so never hold one while a dialog
/// is open. Names match in any letter case; in a loop over many rows, look them up once with column(). Reading a
/// missing column or past the end throws an Error.
class Recordset {
public:
    Recordset(Recordset&&) noexcept = default;
    ~Recordset();

    bool atEnd() const { return mAtEnd; }
    void next();

    int columnCount() const { return mColumnCount; }
    QString columnName(int column) const;
    /// The index of a column, from 0.
    int column(const QString& name) const;
    bool hasColumn(const QString& name) const;

    bool isNull(int column) const;
    int integer(int column, int ifNull = 0) const;
    /// Null gives the empty text.
    QString text(int column) const;
    /// Null gives the zero date.
    Date date(int column) const;
    QByteArray bytes(int column) const;
    Value value(int column) const;
    /// For these two, Null is an Error.
    int requiredInteger(int column) const;
    QString requiredText(int column) const;

    bool isNull(const QString& name) const { return isNull(column(name)); }
    int integer(const QString& name, int ifNull = 0) const { return integer(column(name), ifNull); }
    QString text(const QString& name) const { return text(column(name)); }
    Date date(const QString& name) const { return date(column(name)); }
    QByteArray bytes(const QString& name) const { return bytes(column(name)); }
    Value value(const QString& name) const { return value(column(name)); }

private:
    friend class Connection;
    explicit Recordset(std::shared_ptr<Statement> statement);

    sqlite3_value* cell(int column) const;
    const QHash<QString, int>& columnsByName() const;

    std::shared_ptr<Statement> mStatement;
    sqlite3_stmt* mHandle;
    bool mAtEnd;
    int mColumnCount;
    mutable QHash<QString, int> mColumnsByName;
};
