#include "ZuduComponents/session/NameCache.h"

namespace {

const char* const queries[NameCache::ListCount] = {
    "SELECT FLD_ID, FLD_Name FROM Folders",
    "SELECT CAT_ID, CAT_Name FROM Categories",
    "SELECT TS_ID, TS_Name FROM lstTaskStatus",
};

QHash<int, QString> readNames(Connection& database, const QString& sql)
{
    QHash<int, QString> names;
    for (Recordset rows = database.query(sql); !rows.atEnd(); rows.next())
        names.insert(rows.integer(0), rows.text(1));
    return names;
}

} // namespace

QString NameCache::name(Connection& database, List list, int id)
{
    if (id < 1)
        return {};

    Names& names = mLists[list];
    const Connection::Revision revision = database.revision();
    if (names.revision != revision && mPauseAfterFailure.hasExpired()) {
        try {
            names = {revision, readNames(database, queries[list])};
        } catch (const Error&) {
            // Or else each cell of a list would wait for a locked file in its turn.
            mPauseAfterFailure.setRemainingTime(std::chrono::seconds(2));
        }
    }
    return names.byID.value(id);
}
