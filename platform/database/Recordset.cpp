#include "platform/database/Recordset.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/Statement.h"

#include <sqlite3.h>

#include <utility>

namespace {

std::string_view utf8Of(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, sqlite3_value_bytes(value)) : std::string_view();
}

Error mismatch(const QString& column, const char* wanted)
{
    return {errorNumber::typeMismatch, QString("The field %1 does not hold %2").arg(column, wanted)};
}

} // namespace

Recordset::Recordset(std::shared_ptr<Statement> statement)
    : mStatement(std::move(statement)), mHandle(mStatement->handle()), mAtEnd(!mStatement->step()),
      mColumnCount(sqlite3_column_count(mHandle))
{
}

Recordset::~Recordset()
{
    if (mStatement && !mAtEnd)
        mStatement->reset();
}

void Recordset::next()
{
    // A failing step ends the rows too.
    if (!std::exchange(mAtEnd, true))
        mAtEnd = !mStatement->step();
}

QString Recordset::columnName(int column) const
{
    return sqlite3_column_name(mHandle, column);
}

int Recordset::column(const QString& name) const
{
    const int index = columnsByName().value(name.toCaseFolded(), -1);
    if (index < 0)
        throw Error(databaseError::noSuchColumn, "There is no field " + name);
    return index;
}

bool Recordset::hasColumn(const QString& name) const
{
    return columnsByName().contains(name.toCaseFolded());
}

const QHash<QString, int>& Recordset::columnsByName() const
{
    // Backwards, so that the first of two columns of one name wins.
    if (mColumnsByName.isEmpty()) {
        for (int index = mColumnCount - 1; index >= 0; --index)
            mColumnsByName.insert(columnName(index).toCaseFolded(), index);
    }
    return mColumnsByName;
}

sqlite3_value* Recordset::cell(int column) const
{
    if (mAtEnd)
        throw Error(databaseError::noRow, "There is no current record");
    if (column < 0 || column >= mColumnCount)
        throw Error(databaseError::noSuchColumn, QString("There is no field number %1").arg(column));
    return sqlite3_column_value(mHandle, column);
}

bool Recordset::isNull(int column) const
{
    return sqlite3_value_type(cell(column)) == SQLITE_NULL;
}

int Recordset::integer(int column, int ifNull) const
{
    sqlite3_value* value = cell(column);
    return sqlite3_value_type(value) == SQLITE_NULL ? ifNull : sqlite3_value_int(value);
}

QString Recordset::text(int column) const
{
    const std::string_view text = utf8Of(cell(column));
    return text.empty() ? QString() : QString::fromUtf8(text.data(), std::ssize(text));
}

Date Recordset::date(int column) const
{
    const std::string_view text = utf8Of(cell(column));
    if (text.empty())
        return {};
    if (const std::optional<Date> date = Date::fromStored(text))
        return *date;
    throw mismatch(columnName(column), "a date");
}

QByteArray Recordset::bytes(int column) const
{
    sqlite3_value* value = cell(column);
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return {bytes, sqlite3_value_bytes(value)};
}

Value Recordset::value(int column) const
{
    sqlite3_value* value = cell(column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_BLOB:
        return bytes(column);
    default:
        return qstricmp(sqlite3_column_decltype(mHandle, column), "DATETIME") == 0 ? Value(date(column)) : text(column);
    }
}

int Recordset::requiredInteger(int column) const
{
    if (isNull(column))
        throw mismatch(columnName(column), "a number");
    return integer(column);
}

QString Recordset::requiredText(int column) const
{
    if (isNull(column))
        throw mismatch(columnName(column), "a text");
    return text(column);
}
