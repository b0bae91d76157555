#include "ZuduComponents/records/FieldDisplay.h"

#include "ZuduComponents/records/Record.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/DateFormat.h"

namespace display {

QString shortDate(const Record&, const FieldValue& date)
{
    const Date day = std::get<Date>(date);
    return day.isZero() ? QString() : formatDate(day, DateFormat::ShortDate);
}

QString anyDate(const Record&, const FieldValue& date)
{
    return formatDate(std::get<Date>(date));
}

QString minutes(const Record&, const FieldValue& reminder)
{
    return std::get<int>(reminder) < 0 ? QString() : fieldText(reminder);
}

QString folderName(const Record& record, const FieldValue& id)
{
    return record.Session() ? record.Session()->folderName(std::get<int>(id)) : QString();
}

QString categoryName(const Record& record, const FieldValue& id)
{
    return record.Session() ? record.Session()->categoryName(std::get<int>(id)) : QString();
}

QString statusName(const Record& record, const FieldValue& id)
{
    return record.Session() ? record.Session()->taskStatusName(std::get<int>(id)) : QString();
}

} // namespace display
