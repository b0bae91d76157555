#include "platform/database/TableLayout.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Sql.h"
#include "platform/database/Transaction.h"

#include <algorithm>

namespace {

/// In the order of Column::Type.
const char* const typeNames[] = {"INTEGER", "REAL", "TEXT", "DATETIME", "BLOB"};

Column::Type typeOf(const QString& declared)
{
    static const std::pair<const char*, Column::Type> hints[] = {
        {"INT", Column::Integer}, {"LONG", Column::Integer},  {"BYTE", Column::Integer}, {"REAL", Column::Real},
        {"DOUBLE", Column::Real}, {"DATE", Column::DateTime}, {"BLOB", Column::Bytes},
    };
    for (const auto& [hint, type] : hints) {
        if (declared.startsWith(hint, Qt::CaseInsensitive))
            return type;
    }
    return Column::Text;
}

/// The width stands in the type too, where columnsOf can read it back.
QString definitionOf(const Column& column)
{
    const QString name = sqlName(column.name);
    const QString definition = name + ' ' + typeNames[column.type];
    if (column.type != Column::Text)
        return column.isKey ? definition + " PRIMARY KEY" : definition;
    if (column.width == 0)
        return definition + " COLLATE NOCASE";
    return definition +
           QString("(%1) COLLATE NOCASE CHECK (length(%2) <= %1)").arg(QString::number(column.width), name);
}

std::vector<Column>::iterator findColumn(std::vector<Column>& columns, const QString& name)
{
    const auto found =
        std::ranges::find_if(columns, [&](auto& column) { return equalsIgnoringCase(column.name, name); });
    if (found == columns.end())
        throw Error(databaseError::noSuchColumn, "There is no field " + name);
    return found;
}

/// The statements that made the table's indexes, but for those on `droppedColumn`.
QStringList indexesOf(Connection& database, const QString& table, const QString& droppedColumn)
{
    QStringList statements;
    for (Recordset rows = database.query(R"(
             SELECT sql FROM sqlite_schema AS entry
             WHERE type = 'index' AND sql NOT NULL AND tbl_name = ? COLLATE NOCASE
                 AND NOT EXISTS (SELECT 1 FROM pragma_index_info(entry.name) WHERE name = ? COLLATE NOCASE))",
                                         {table, droppedColumn});
         !rows.atEnd(); rows.next())
        statements << rows.text(0);
    return statements;
}

/// Widens every text column that holds longer texts than it declares. Older files declared widths without checking
/// them, and a new table checks every declared width.
void widenToLongestTexts(Connection& database, const QString& table, std::vector<Column>& columns)
{
    std::vector<Column*> limited;
    QStringList longest;
    for (Column& column : columns) {
        if (column.type == Column::Text && column.width > 0) {
            limited.push_back(&column);
            longest << QString("max(length(%1))").arg(sqlName(column.name));
        }
    }
    if (limited.empty())
        return;
    const Recordset row = database.query(QString("SELECT %1 FROM %2").arg(longest.join(','), sqlName(table)));
    for (std::size_t i = 0; i < limited.size(); ++i)
        limited[i]->width = std::max(limited[i]->width, row.integer(static_cast<int>(i)));
}

/// The engine cannot change a column in place, so the rows move to a new table that takes the old one's name. No
/// text is cut or refused on the way.
void rebuild(Connection& database, const QString& table, std::vector<Column> columns, const QString& droppedColumn = {})
{
    widenToLongestTexts(database, table, columns);
    QStringList names;
    for (const Column& column : columns)
        names << sqlName(column.name);
    const QString storedName =
        database.query("SELECT name FROM sqlite_schema WHERE name = ? COLLATE NOCASE", {table}).text(0);

    Transaction transaction(database);
    const QStringList indexes = indexesOf(database, table, droppedColumn);
    createTable(database, "_Rebuilt", columns);
    database.execute(QString("INSERT INTO _Rebuilt SELECT %1 FROM %2").arg(names.join(','), sqlName(table)));
    database.execute("DROP TABLE " + sqlName(table));
    database.execute("ALTER TABLE _Rebuilt RENAME TO " + sqlName(storedName));
    for (const QString& index : indexes)
        database.execute(index);
    transaction.commit();
}

} // namespace

bool hasTable(Connection& database, const QString& table)
{
    return database.hasRows("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE", {table});
}

std::vector<Column> columnsOf(Connection& database, const QString& table)
{
    std::vector<Column> columns;
    const QString sql = "SELECT name, type, pk, max(pk) OVER () FROM pragma_table_info(?) ORDER BY cid";
    for (Recordset rows = database.query(sql, {table}); !rows.atEnd(); rows.next()) {
        const QString declared = rows.text(1);
        const Column::Type type = typeOf(declared);
        const bool isOnlyKey = rows.integer(2) == 1 && rows.integer(3) == 1;
        columns.push_back({.name = rows.text(0),
                           .type = type,
                           .width = type == Column::Text ? leadingInteger(declared.section('(', 1)) : 0,
                           .isKey = isOnlyKey && type == Column::Integer});
    }
    if (columns.empty())
        throw Error(databaseError::statement, "no such table: " + table);
    return columns;
}

bool hasColumn(Connection& database, const QString& table, const QString& column)
{
    return database.hasRows("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column});
}

void createTable(Connection& database, const QString& table, const std::vector<Column>& columns)
{
    QStringList definitions;
    for (const Column& column : columns)
        definitions << definitionOf(column);
    database.execute(QString("CREATE TABLE %1 (\n    %2\n)").arg(sqlName(table), definitions.join(",\n    ")));
}

void addColumn(Connection& database, const QString& table, const Column& column)
{
    database.execute(QString("ALTER TABLE %1 ADD COLUMN %2").arg(sqlName(table), definitionOf(column)));
}

void changeColumn(Connection& database, const QString& table, const Column& column)
{
    std::vector<Column> columns = columnsOf(database, table);
    Column& changed = *findColumn(columns, column.name);
    changed.type = column.type;
    changed.width = column.width;
    rebuild(database, table, columns);
}

void dropColumn(Connection& database, const QString& table, const QString& column)
{
    std::vector<Column> columns = columnsOf(database, table);
    columns.erase(findColumn(columns, column));
    rebuild(database, table, columns, column);
}

void dropRelations(Connection& database, const QString& table)
{
    const std::vector<Column> columns = columnsOf(database, table);
    if (database.hasRows("SELECT 1 FROM pragma_foreign_key_list(?)", {table}))
        rebuild(database, table, columns);
}
