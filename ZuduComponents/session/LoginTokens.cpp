#include "ZuduComponents/session/LoginTokens.h"

#include "platform/database/Connection.h"
#include "platform/database/Secrets.h"
#include "platform/database/TableLayout.h"
#include "platform/database/Transaction.h"

namespace {

const char* const table = "_LoginTokens";

/// Enough for every computer that one person uses; older tokens stop working.
constexpr int tokensPerUser = 16;

QString digestOf(int userID, const QString& passwordHash, const QString& token)
{
    return saltedDigest(QString::number(userID) + ':' + passwordHash, token);
}

} // namespace

namespace loginTokens {

QString issue(Connection& database, int userID, const QString& passwordHash)
{
    const QString token = randomSecret();
    Transaction transaction(database);
    // Files made before remembered logins were kept this way have no such table.
    database.execute(
        QString("CREATE TABLE IF NOT EXISTS %1 (LT_UserID INTEGER NOT NULL, LT_Digest TEXT NOT NULL)").arg(table));
    database.execute(QString("INSERT INTO %1 (LT_UserID, LT_Digest) VALUES (?, ?)").arg(table),
                     {userID, digestOf(userID, passwordHash, token)});
    database.execute(QString("DELETE FROM %1 WHERE LT_UserID = ?1 AND rowid NOT IN "
                             "(SELECT rowid FROM %1 WHERE LT_UserID = ?1 ORDER BY rowid DESC LIMIT ?2)")
                         .arg(table),
                     {userID, tokensPerUser});
    transaction.commit();
    return token;
}

bool isValid(Connection& database, int userID, const QString& passwordHash, const QString& token)
{
    if (token.isEmpty() || !hasTable(database, table))
        return false;
    return database.hasRows(QString("SELECT 1 FROM %1 WHERE LT_UserID = ? AND LT_Digest = ?").arg(table),
                            {userID, digestOf(userID, passwordHash, token)});
}

void forget(Connection& database, int userID)
{
    if (hasTable(database, table))
        database.execute(QString("DELETE FROM %1 WHERE LT_UserID = ?").arg(table), {userID});
}

} // namespace loginTokens
