// The session's lookup lists and the version row.

#include "ZuduComponents/session/CSession.h"
#include "platform/database/Connection.h"

namespace {

struct LookupTable {
    QString name;
    QString prefix;

    QString select() const { return QString("SELECT %1_ID, %1_Name FROM %2").arg(prefix, name); }
    QString key() const { return prefix + "_ID"; }
};

const LookupTable statuses{"lstTaskStatus", "TS"};
const LookupTable priorities{"lstTaskPriority", "TP"};
const LookupTable states{"lstStates", "ST"};
const LookupTable countries{"lstCountries", "COU"};

std::shared_ptr<CTag> tagOf(const Recordset& row)
{
    return std::make_shared<CTag>(CTag{row.requiredInteger(0), row.requiredText(1)});
}

bool loadList(CSession& session, const QString& procedure, const LookupTable& table, CTags& tags)
{
    return session.attempt(procedure, [&] {
        Recordset rows = session.database().query(table.select() + " ORDER BY " + table.key());
        for (tags.Clear(); !rows.atEnd(); rows.next())
            tags.Add(tagOf(rows));
    });
}

std::shared_ptr<CTag> fetchTag(CSession& session, const QString& procedure, const LookupTable& table, int id)
{
    return session.attempt(procedure, [&] {
        const Recordset row = session.database().query(table.select() + " WHERE " + table.key() + " = ?", {id});
        return row.atEnd() ? nullptr : tagOf(row);
    });
}

} // namespace

bool CSession::LoadTaskStatusList(CTags& tags)
{
    return loadList(*this, "LoadTaskStatusList", statuses, tags);
}

bool CSession::LoadTaskPriorityList(CTags& tags)
{
    return loadList(*this, "LoadTaskPriorityList", priorities, tags);
}

bool CSession::LoadStateTags(CTags& tags)
{
    return loadList(*this, "LoadStateTags", states, tags);
}

bool CSession::LoadCountryTags(CTags& tags)
{
    return loadList(*this, "LoadCountryTags", countries, tags);
}

std::shared_ptr<CTag> CSession::GetTaskStatus(int id)
{
    return fetchTag(*this, "GetTaskStatus", statuses, id);
}

std::shared_ptr<CTag> CSession::GetTaskPriority(int id)
{
    return fetchTag(*this, "GetTaskPriority", priorities, id);
}

std::shared_ptr<CTag> CSession::GetStateTag(int id)
{
    return fetchTag(*this, "GetStateTag", states, id);
}

std::shared_ptr<CTag> CSession::GetCountryTag(int id)
{
    return fetchTag(*this, "GetCountryTag", countries, id);
}

std::optional<DatabaseInfo> CSession::GetDBInfo()
{
    return attempt("GetDBInfo", [this] {
        const Recordset row = database().query("SELECT VI_Version, VI_Type FROM _VersionInfo");
        return std::optional(row.atEnd() ? DatabaseInfo() : DatabaseInfo{row.text(0), row.text(1)});
    });
}
