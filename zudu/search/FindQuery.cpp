#include "zudu/search/FindQuery.h"

#include "ZuduComponents/records/CContact.h"
#include "platform/base/Error.h"
#include "platform/database/Recordset.h"
#include "zudu/common/FieldTables.h"

#include <QStringList>

#include <algorithm>

namespace {

struct SearchedTable {
    FolderType type;
    const char* name;
    const char* prefix;
    /// What the results list reads: contacts spell their full name out of the first four.
    QStringList shown;
};

const SearchedTable searchedTables[] = {
    {FT_CONTACTS, "Contacts", "CNT", {"CNT_LastName", "CNT_FirstName", "CNT_MI", "CNT_Suffix", "CNT_Company"}},
    {FT_TASKS, "Tasks", "TSK", {"TSK_Name"}},
    {FT_Notes, "Notes", "NOT", {"NOT_Title"}},
    {FT_EVENTS, "Events", "EVE", {"EVE_Text"}},
    {FT_ALARMS, "Alarms", "ALA", {"ALA_Text"}},
};

const SearchedTable& searchedTable(FolderType type)
{
    const auto* found = std::ranges::find(searchedTables, type, &SearchedTable::type);
    if (found == std::end(searchedTables))
        throw Error(errorNumber::invalidArgument, "No items can be found of type " + QString::number(type));
    return *found;
}

/// The test of one field. Only the field tables' own column names ever reach the statement.
QString fieldTest(const FindField& field)
{
    // The lists show the moment of an alarm's reminder, which no column holds; the search looks at its minutes.
    if (field.column == QLatin1String("ALA_ReminderDate"))
        return "ALA_Reminder LIKE ?";
    const QString column = field.column;
    return (field.type == FindField::Type::Date ? "shown_date(" + column + ")" : column) + " LIKE ?";
}

QString criterionTest(std::span<const FindField> fields, const FindCriterion& criterion, Values& values)
{
    const Value pattern = '%' + criterion.value + '%';
    if (criterion.column.isEmpty()) {
        QStringList tests;
        for (const FindField& field : fields) {
            tests << fieldTest(field);
            values.push_back(pattern);
        }
        return '(' + tests.join(" OR ") + ')';
    }
    const auto found = std::ranges::find_if(fields, [&](const FindField& field) {
        return criterion.column.compare(field.column, Qt::CaseInsensitive) == 0;
    });
    if (found == fields.end())
        throw Error(errorNumber::invalidArgument, "No field can be searched by the name " + criterion.column);
    values.push_back(pattern);
    return fieldTest(*found);
}

} // namespace

BoundQuery buildFindQuery(const FindRequest& request, int folderID, int afterID, bool listed)
{
    const SearchedTable& table = searchedTable(request.type);
    const QString prefix = table.prefix;
    QStringList columns{prefix + "_ID AS ID", prefix + "_FolderID AS FolderID"};
    if (listed)
        columns << table.shown;

    BoundQuery query;
    QStringList conditions{prefix + "_ID>?"};
    query.values.push_back(afterID);
    if (request.inFolder) {
        conditions << prefix + "_FolderID=?";
        query.values.push_back(folderID);
    }
    const auto fields = findFields(listTypeOf(request.type));
    for (const FindCriterion& criterion : request.criteria)
        conditions << criterionTest(fields, criterion, query.values);

    query.sql = QString("SELECT %1 FROM %2 LEFT JOIN Categories ON %3_CategoryID=CAT_ID WHERE %4 ORDER BY %3_ID")
                    .arg(columns.join(", "), table.name, prefix, conditions.join(" AND "));
    return query;
}

QString matchText(FolderType type, const Recordset& row)
{
    if (type != FT_CONTACTS)
        return row.text(2);
    CContact contact;
    contact.SetLastName(row.text(2));
    contact.SetFirstName(row.text(3));
    contact.SetMI(row.text(4));
    contact.SetSuffix(row.text(5));
    const QString name = contact.FullName();
    return name.isEmpty() ? row.text(6) : name;
}
