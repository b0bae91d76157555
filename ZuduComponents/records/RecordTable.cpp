#include "ZuduComponents/records/RecordTable.h"

#include "platform/base/DateFormat.h"

namespace {

QString columnList(const std::vector<RecordField>& fields, const QString& ending = {})
{
    QStringList columns;
    for (const RecordField& field : fields)
        columns << field.column + ending;
    return columns.join(',');
}

} // namespace

QString fieldText(const FieldValue& value)
{
    if (const int* number = std::get_if<int>(&value))
        return QString::number(*number);
    if (const Date* date = std::get_if<Date>(&value))
        return date->isZero() ? QString() : formatDate(*date);
    return std::get<QString>(value);
}

RecordTable::RecordTable(QString recordClass, QString tableName, Key tableKey, std::vector<RecordField> tableFields)
    : className(std::move(recordClass)), name(std::move(tableName)), key(std::move(tableKey)),
      fields(std::move(tableFields)), select(QString("SELECT %1,%2 FROM %3").arg(key.column, columnList(fields), name)),
      insert(QString("INSERT INTO %1 (%2,%3) VALUES (%4?)")
                 .arg(name, columnList(fields), key.column, QString("?,").repeated(std::ssize(fields)))),
      update(QString("UPDATE %1 SET %2 WHERE %3=?").arg(name, columnList(fields, "=?"), key.column))
{
    for (const RecordField& field : fields) {
        mByColumn.insert(field.column, &field);
        mByColumn.insert(field.column.toUpper(), &field);
    }
}

const RecordField* RecordTable::find(const QString& column) const
{
    const RecordField* exact = mByColumn.value(column);
    return exact ? exact : mByColumn.value(column.toUpper());
}
