#include "zudu/editors/Navigation.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/database/Connection.h"
#include "platform/database/Sql.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"

ItemPtr stepFrom(const ItemKind& kind, const ItemRecord& item, const NavigationOrder& order, Step step)
{
    // An item's place is that of its row, whatever has been entered since.
    const ItemPtr stored = kind.get(*gobjSession, item.ID());
    const ItemRecord& origin = stored ? *stored : item;
    const RecordTable& table = item.recordTable();

    QStringList keys;
    QStringList place;
    for (const QString& column : order.columns) {
        const FieldValue value = origin.value(*table.find(column));
        const Value blank = std::holds_alternative<Date>(value) ? Value(Date()) : Value(QString(""));
        keys << QString("IFNULL(%1, %2) COLLATE NOCASE").arg(column, sqlLiteral(blank));
        place << std::visit([](const auto& held) { return sqlLiteral(held); }, value);
    }
    keys << table.key.column;
    place << QString::number(item.ID());

    const bool forwards = step == Step::First || step == Step::Next;
    const QString direction = forwards ? " ASC" : " DESC";
    QString sql = QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(table.key.column, table.name, order.folderColumn);
    if (step == Step::Next || step == Step::Previous)
        sql += " AND (" + keys.join(", ") + (forwards ? ") > (" : ") < (") + place.join(", ") + ')';
    sql += " ORDER BY " + keys.join(direction + ", ") + direction + " LIMIT 1";

    const Recordset target = gobjSession->database().query(sql, {item.FolderID()});
    return target.atEnd() ? nullptr : loadItem(kind.type, target.integer(0));
}
