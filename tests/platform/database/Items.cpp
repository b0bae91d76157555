#include "tests/platform/database/Items.h"

#include "tests/support/Home.h"

QString newItemsFile(const QString& name, const QStringList& names, const QString& password)
{
    const QString path = homePath(name);
    Connection::create(path, password, [&](Connection& database) {
        database.execute("CREATE TABLE Items (ID INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE, Content BLOB)");
        for (const QString& itemName : names)
            database.execute("INSERT INTO Items (Name) VALUES (?)", {itemName});
    });
    return path;
}

QStringList itemNames(Connection& database, const QString& orderBy)
{
    QStringList names;
    for (Recordset rows = database.query("SELECT Name FROM Items ORDER BY " + orderBy); !rows.atEnd(); rows.next())
        names << rows.text(0);
    return names;
}
