#include "ZuduIO/import/AccessTables.h"

#include "platform/base/DateFormat.h"
#include "platform/base/Error.h"
#include "platform/jet/JetReader.h"

namespace {

const JetTable& firstUserTable(const JetReader& file)
{
    for (const JetTable& table : file.definitions()) {
        if (!table.name.startsWith("msys", Qt::CaseInsensitive))
            return table;
    }
    throw Error(errorNumber::badFileFormat, "The Access file has no table.");
}

Date toDate(const JetValue& value)
{
    if (const auto* date = std::get_if<Date>(&value))
        return *date;
    const auto* text = std::get_if<QString>(&value);
    if (const std::optional<Date> date = text ? parseDate(*text) : std::nullopt)
        return *date;
    throw Error(errorNumber::typeMismatch, "The calendar table holds a day or a time that is not a date.");
}

JetValue timeOnDay(const JetValue& time, const JetValue& day)
{
    if (isNull(time) || isNull(day))
        return {};
    return toDate(day).addSeconds(toDate(time).seconds());
}

} // namespace

QStringList accessFieldNames(const QString& path)
{
    const JetReader file(path);
    QStringList names;
    for (const JetColumn& column : firstUserTable(file).columns)
        names += column.name;
    return names;
}

JetTable readAccessTable(const QString& path)
{
    const JetReader file(path);
    return file.read(firstUserTable(file));
}

JetTable readZudu81Calendar(const QString& path)
{
    const JetTable stored = readAccessTable(path);
    const size_t day = stored.indexOf("Date");
    JetTable calendar{stored.name, {}, std::vector<JetRow>(stored.rows.size())};
    for (const QString name : {"Date", "BeginTime", "EndTime", "Picture", "TagVariant", "Notes", "StyleSet", "Desc"}) {
        const size_t column = stored.indexOf(name);
        const bool isTime = name.endsWith("Time");
        calendar.columns.push_back({name, isTime ? JetType::DateTime : stored.columns[column].type});
        for (size_t i = 0; i < stored.rows.size(); ++i) {
            const JetRow& row = stored.rows[i];
            calendar.rows[i].push_back(isTime ? timeOnDay(row[column], row[day]) : row[column]);
        }
    }
    return calendar;
}
