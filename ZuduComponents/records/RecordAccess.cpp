#include "ZuduComponents/records/RecordAccess.h"

#include "platform/database/Sql.h"

RowReader::RowReader(const RecordTable& table, const Recordset& rows, bool someColumns)
    : mTable(table), mRows(rows), mKeyColumn(rows.column(table.key.column))
{
    mColumns.reserve(table.fields.size());
    for (const RecordField& field : table.fields) {
        const bool missing = someColumns && !rows.hasColumn(field.column);
        mColumns.push_back(missing ? -1 : rows.column(field.column));
        mAllColumns = mAllColumns && !missing;
    }
}

void RowReader::read(Record& record) const
{
    record.mID = mRows.requiredInteger(mKeyColumn);
    Record::RowPrint print;
    record.mPrintedFields.clear();
    auto column = mColumns.begin();
    for (const RecordField& field : mTable.fields) {
        if (!mAllColumns)
            record.mPrintedFields.push_back(*column >= 0);
        if (*column >= 0) {
            FieldValue stored = value(field, *column);
            print.add(field, stored, !mAllColumns);
            std::visit([&]<typename Type>(Type Record::*member) { record.*member = std::move(std::get<Type>(stored)); },
                       field.member);
        }
        ++column;
    }
    record.mIsNew = false;
    record.mIsModified = false;
    record.mReadInPart = !mAllColumns;
    // Taken before loaded(), which may put right what the row holds: the row is what a later save compares with.
    record.mRowPrint = print.value();
    record.loaded();
}

size_t RowReader::print(const std::vector<bool>& only) const
{
    Record::RowPrint print;
    auto column = mColumns.begin();
    for (size_t i = 0; i < mTable.fields.size(); ++i, ++column) {
        if (only.empty() || only[i])
            print.add(mTable.fields[i], value(mTable.fields[i], *column), !only.empty());
    }
    return print.value();
}

std::shared_ptr<const PackedRecord::Shape> RowReader::shape(std::shared_ptr<CSession> session,
                                                            std::shared_ptr<Record> (*make)()) const
{
    std::vector<int> fields;
    std::vector<bool> printed;
    for (size_t i = 0; i < mColumns.size(); ++i) {
        if (mColumns[i] >= 0)
            fields.push_back(int(i));
        if (!mAllColumns)
            printed.push_back(mColumns[i] >= 0);
    }
    return std::make_shared<const PackedRecord::Shape>(mTable, std::move(session), make, std::move(fields),
                                                       std::move(printed));
}

PackedRecord RowReader::pack(const std::shared_ptr<const PackedRecord::Shape>& shape) const
{
    QVarLengthArray<FieldValue, 64> values;
    Record::RowPrint print;
    for (const int field : shape->fields) {
        values.push_back(value(mTable.fields[field], mColumns[field]));
        print.add(mTable.fields[field], values.back(), !mAllColumns);
    }
    return {shape, mRows.requiredInteger(mKeyColumn), print.value(), values};
}

FieldValue RowReader::value(const RecordField& field, int column) const
{
    if (std::holds_alternative<QString Record::*>(field.member))
        return mRows.text(column);
    if (std::holds_alternative<int Record::*>(field.member))
        return mRows.integer(column, field.is(RecordField::NoneIfNull) ? -1 : 0);
    return mRows.date(column);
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
