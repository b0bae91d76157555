#pragma once

// Databases as an earlier version kept them: Access files. For tests that link the import library.

#include "platform/database/Connection.h"
#include "platform/database/Recordset.h"
#include "platform/database/TableLayout.h"
#include "platform/jet/JetCatalog.h"

#include <functional>

namespace jetcopy {

inline JetColumn jetColumn(const Column& column)
{
    switch (column.type) {
    case Column::Integer:
        return {column.name, JetType::Long};
    case Column::Real:
        return {column.name, JetType::Double};
    case Column::DateTime:
        return {column.name, JetType::DateTime};
    case Column::Bytes:
        return {column.name, JetType::Ole};
    case Column::Text:
        break;
    }
    return column.width > 0 && column.width <= 255 ? JetColumn{column.name, JetType::Text, column.width}
                                                   : JetColumn{column.name, JetType::Memo};
}

inline JetValue jetValue(const Value& value)
{
    return std::visit(
        []<typename Held>(const Held& held) -> JetValue {
            if constexpr (std::is_same_v<Held, qint64>)
                return int(held);
            else
                return held;
        },
        value.content());
}

} // namespace jetcopy

/// An Access file `path` with every table of the database `source`; `edit` may change each table before it is
/// written, as an earlier version would have kept it.
inline QString jetCopyOf(const QString& source, const QString& password, const QString& path,
                         const std::function<void(JetTable&)>& edit = {})
{
    Connection database(source, password, Connection::ReadOnly);
    JetCatalog catalog(path, password);
    // The file's password is kept in the Access file's header instead of a table.
    Recordset names = database.query(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name <> '_Password'");
    for (; !names.atEnd(); names.next()) {
        JetTable table{names.text(0)};
        for (const Column& column : columnsOf(database, table.name))
            table.columns.push_back(jetcopy::jetColumn(column));
        for (Recordset row = database.query("SELECT * FROM \"" + table.name + '"'); !row.atEnd(); row.next()) {
            JetRow& values = table.rows.emplace_back();
            for (int i = 0; i < row.columnCount(); ++i)
                values.push_back(jetcopy::jetValue(row.value(i)));
        }
        if (edit)
            edit(table);
        catalog.append(std::move(table));
    }
    return catalog.path();
}

/// The start of a file of Access 2007 and later (.accdb): the later signature, and a version that Jet never had.
inline QByteArray laterAccessFile()
{
    QByteArray page("\0\1\0\0Standard ACE DB\0", 20);
    page += QByteArray("\2\0\0\0", 4);
    return page.leftJustified(4096, '\x5a') + QByteArray(4096, '\0');
}
