// The upgrade from the 9.1 versions, and the helpers that later steps share with it.

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Sequences.h"
#include "ZuduComponents/session/UpgradeChanges.h"
#include "platform/base/Clock.h"
#include "platform/database/Connection.h"
#include "platform/database/Sql.h"

namespace {

const upgrade::SystemFolder systemFolders[] = {
    {"All Events", "Calendar", 4, "Cannot find Calendar folder"},
    {"Completed Tasks", "Tasks", 2, "Cannot find Tasks folder"},
    {"Phone Call Notes", "Notes", 3, "Cannot find Notes folder"},
    {"Tasks Due Dates", "Calendar", 4, "Cannot find Events folder"},
    {"Anniversaries", "Calendar", 4, "Cannot find Events folder"},
    {"Birthdays", "Calendar", 4, "Cannot find Events folder"},
};

/// The relations that kept the lookup IDs below from being dropped.
const std::pair<const char*, const char*> relations[] = {
    {"lstTaskPriority", "Tasks"},
    {"Categories", "Notes"},
    {"lstStates", "Contacts"},
    {"lstCountries", "Contacts"},
};

/// A column that held the ID of a lookup entry, and now holds the entry's name.
struct LookupConversion {
    QString table;
    QString idColumn;
    Column textColumn;
    QString lookupTable;
    QString lookupKey;
    QString lookupName;
};

const LookupConversion conversions[] = {
    {"Tasks", "TSK_PriorityID", {"TSK_Priority", Column::Text, 64}, "lstTaskPriority", "TP_ID", "TP_Name"},
    {"Contacts", "CNT_StateID", {"CNT_State", Column::Text, 128}, "lstStates", "ST_ID", "ST_Name"},
    {"Contacts", "CNT_CountryID", {"CNT_Country", Column::Text, 128}, "lstCountries", "COU_ID", "COU_Name"},
    {"Contacts", "CNT_WorkStateID", {"CNT_WorkState", Column::Text, 128}, "lstStates", "ST_ID", "ST_Name"},
    {"Contacts", "CNT_WorkCountryID", {"CNT_WorkCountry", Column::Text, 128}, "lstCountries", "COU_ID", "COU_Name"},
};

const QString rootNamed = "FLD_ParentID = 0 AND FLD_Name = ? COLLATE NOCASE";
const QString protectedNamed = "SELECT FLD_ID FROM Folders WHERE FLD_Protected = 1 AND FLD_Name = ? COLLATE NOCASE "
                               "ORDER BY FLD_ID";

void protectRoot(Connection& database, const QString& name)
{
    database.execute("UPDATE Folders SET FLD_Protected = 1 WHERE " + rootNamed, {name});
}

/// Older files may call the task root "Task".
void protectTaskRoot(Connection& database)
{
    const QString select = "SELECT 1 FROM Folders WHERE " + rootNamed;
    if (database.hasRows(select, {"Task"}) && !database.hasRows(select, {"Tasks"}))
        database.execute("UPDATE Folders SET FLD_Name = 'Tasks' WHERE " + rootNamed, {"Task"});
    protectRoot(database, "Tasks");
}

void dropRelation(Connection& database, const char* referenced, const char* referencing)
{
    try {
        ::dropRelations(database, referencing);
    } catch (const Error& error) {
        throw upgrade::Refusal(QString("Unable to delete relationship between %1 and %2 tables.\r\n\r\n%3 (Error #%4)")
                                   .arg(referenced, referencing, error.description())
                                   .arg(error.number()));
    }
}

void convert(Connection& database, const LookupConversion& conversion)
{
    if (hasColumn(database, conversion.table, conversion.textColumn.name))
        return;
    // Wide enough for every name, since a text is never cut.
    Column column = conversion.textColumn;
    const QString longest =
        QString("SELECT max(length(%1)) FROM %2").arg(conversion.lookupName, conversion.lookupTable);
    column.width = std::max(column.width, database.queryInteger(longest).value_or(0));

    addColumn(database, conversion.table, column);
    database.execute(QString("UPDATE %1 SET %2 = (SELECT %3 FROM %4 WHERE %5 = %1.%6)")
                         .arg(conversion.table, column.name, conversion.lookupName, conversion.lookupTable,
                              conversion.lookupKey, conversion.idColumn));
    dropColumn(database, conversion.table, conversion.idColumn);
}

} // namespace

namespace upgrade {

void ensureSystemFolder(CSession& session, const SystemFolder& folder)
{
    Connection& database = session.database();
    if (database.hasRows(protectedNamed, {folder.name}))
        return;
    const std::optional<int> parentID = database.queryInteger(protectedNamed, {folder.parent});
    if (!parentID)
        throw Refusal(folder.noParent);
    if (database.hasRows("SELECT 1 FROM Folders WHERE FLD_ParentID = ? AND FLD_Name = ? COLLATE NOCASE",
                         {*parentID, folder.name}))
        throw ProcedureError("CFolder.Save", sessionError::folderNameTaken, "A folder with this name already exists");

    // Only the columns that a file has before 9.3.3.
    database.execute("INSERT INTO Folders (FLD_ID, FLD_ParentID, FLD_Options, FLD_Name, FLD_Description, FLD_Type, "
                     "FLD_DateLastUpdate, FLD_Protected) VALUES (?1, ?2, 0, ?3, ?3, ?4, ?5, 1)",
                     {session.drawID(sequence::folder), *parentID, folder.name, folder.type, Clock::now()});
}

void addColumnOnce(Connection& database, const QString& table, const Column& column, const Value& fill)
{
    if (hasColumn(database, table, column.name))
        return;
    addColumn(database, table, column);
    if (!fill.isNull())
        database.execute(QString("UPDATE %1 SET %2 = ?").arg(sqlName(table), sqlName(column.name)), {fill});
}

void to9_2_1(CSession& session)
{
    Connection& database = session.database();
    changeColumn(database, "Events", {"EVE_Text", Column::Text, 255});
    // Every existing entry becomes a plain event.
    addColumnOnce(database, "Events", {"EVE_Type", Column::Text, 1}, "E");
    addColumnOnce(database, "Events", {"EVE_LinkID", Column::Integer}, -1);
    addColumnOnce(database, "Folders", {"FLD_Protected", Column::Integer}, 0);

    for (const char* root : {"Alarms", "Notes", "Calendar", "Contacts"})
        protectRoot(database, root);
    protectTaskRoot(database);
    for (const SystemFolder& folder : systemFolders)
        ensureSystemFolder(session, folder);
    changeColumn(database, "Notes", {"NOT_Title", Column::Text});

    for (const auto& [referenced, referencing] : relations)
        dropRelation(database, referenced, referencing);
    for (const LookupConversion& conversion : conversions)
        convert(database, conversion);
}

} // namespace upgrade
