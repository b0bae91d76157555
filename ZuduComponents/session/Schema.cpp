#include "ZuduComponents/session/Schema.h"

#include "platform/base/Clock.h"
#include "platform/database/Connection.h"
#include "platform/database/TableLayout.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The build puts the text of schema.sql into a string literal.
const char* const schemaScript =
#include "schema.sql.inc"
    ;

} // namespace

void createDatabase(const QString& path, const QString& password, std::optional<mode_t> mode)
{
    Connection::create(
        path, password,
        [](Connection& database) {
            const Date now = Clock::now();
            database.executeScript(schemaScript);
            database.execute("UPDATE Folders SET FLD_DateLastUpdate = ?1, FLD_ContentUpdated = ?1", {now});
            database.execute("UPDATE Users SET USR_DateLastUpdated = ?1, USR_CreationDate = ?1", {now});
        },
        mode);
}

void createIndexes(Connection& database)
{
    static const QRegularExpression index(R"(CREATE INDEX (\w+ ON (\w+) \((.+)\));)");
    for (const QRegularExpressionMatch& match : index.globalMatch(QString(schemaScript))) {
        const auto isThere = [&](const QString& column) { return hasColumn(database, match.captured(2), column); };
        if (std::ranges::all_of(match.captured(3).split(", "), isThere))
            database.execute("CREATE INDEX IF NOT EXISTS " + match.captured(1));
    }
}
