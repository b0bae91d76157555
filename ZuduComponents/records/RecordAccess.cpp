#include "ZuduComponents/records/RecordAccess.h"

#include "platform/database/Sql.h"

RowReader::RowReader(const RecordTable& table, const Recordset& rows, bool someColumns)
    : mRows(rows), mKeyColumn(rows.column(table.key.column))
{
    mColumns.reserve(table.fields.size());
    for (const RecordField& field : table.fields)
        mColumns.push_back(someColumns && !rows.hasColumn(field.column) ? -1 : rows.column(field.column));
}

void RowReader::read(Record& record) const
{
    record.mID = mRows.requiredInteger(mKeyColumn);
    auto column = mColumns.begin();
    for (const RecordField& field : record.recordTable().fields) {
        if (*column < 0) {
            ++column;
            continue;
        }
        if (const auto* text = std::get_if<QString Record::*>(&field.member))
            record.** text = mRows.text(*column);
        else if (const auto* number = std::get_if<int Record::*>(&field.member))
            record.** number = mRows.integer(*column, field.is(RecordField::NoneIfNull) ? -1 : 0);
        else
            record.*std::get<Date Record::*>(field.member) = mRows.date(*column);
        ++column;
    }
    record.mIsNew = false;
    record.mIsModified = false;
    record.loaded();
}

namespace records {

Recordset queryOne(const CSession& session, const RecordTable& table, int id)
{
    return session.database().query(table.select + " WHERE " + table.key.column + "=?", {id});
}

Recordset queryAll(const CSession& session, const RecordTable& table, const QString& criteria, const Values& values)
{
    return session.database().query(selectWhere(table.select, criteria, table.key.column), values);
}

void deleteRow(const CSession& session, const RecordTable& table, int id)
{
    session.database().execute(QString("DELETE FROM %1 WHERE %2=?").arg(table.name, table.key.column), {id});
}

} // namespace records
