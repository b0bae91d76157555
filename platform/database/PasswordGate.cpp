#include "platform/database/PasswordGate.h"

#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Secrets.h"
#include "platform/database/TableLayout.h"

void setDatabasePassword(Connection& database, const QString& password)
{
    if (password.isEmpty())
        return;
    const QString salt = randomSecret();
    database.execute("CREATE TABLE _Password (Salt TEXT NOT NULL, Digest TEXT NOT NULL)");
    database.execute("INSERT INTO _Password VALUES (?, ?)", {salt, saltedDigest(salt, password)});
}

void checkDatabasePassword(Connection& database, const QString& password)
{
    if (!hasTable(database, "_Password"))
        return;
    const Recordset gate = database.query("SELECT Salt, Digest FROM _Password");
    if (!gate.atEnd() && saltedDigest(gate.text(0), password) != gate.text(1))
        throw Error(databaseError::wrongPassword, "Not a valid password for the database " + database.path());
}
