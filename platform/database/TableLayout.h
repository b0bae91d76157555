#pragma once

// Creating tables and changing their columns, for files whose layout is not known in advance.

#include <QString>

#include <vector>

class Connection;

struct Column {
    enum Type { Integer, Real, Text, DateTime, Bytes };

    QString name;
    Type type = Text;
    /// The most characters that a text may have; 0 for any number.
    int width = 0;
    /// For one Integer column at most.
    bool isKey = false;

    bool operator==(const Column&) const = default;
};

bool hasTable(Connection& database, const QString& table);
/// Throws an Error when there is no such table.
std::vector<Column> columnsOf(Connection& database, const QString& table);
bool hasColumn(Connection& database, const QString& table, const QString& column);

void createTable(Connection& database, const QString& table, const std::vector<Column>& columns);
void addColumn(Connection& database, const QString& table, const Column& column);
// changeColumn, dropColumn and dropRelations move the rows to a new table. They never cut or refuse a text: a text
// column that holds longer ones than its width, changed or not, becomes as wide as the longest.
void changeColumn(Connection& database, const QString& table, const Column& column);
/// The indexes on the column go with it.
void dropColumn(Connection& database, const QString& table, const QString& column);
/// Removes the foreign keys of a table, as changeColumn and dropColumn do too.
void dropRelations(Connection& database, const QString& table);
