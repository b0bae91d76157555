// The core of the session: connection, rights, transactions and IDs. Its other operations are in Session*.cpp.

#include "ZuduComponents/session/CSession.h"

#include "ZuduComponents/session/NameCache.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Transaction.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <limits>

namespace {

Error notConnected()
{
    return {databaseError::notConnected, "No database is open"};
}

QString unquoted(const QString& value)
{
    const QString quote = value.left(1);
    if (value.size() < 2 || (quote != "\"" && quote != "'") || !value.endsWith(quote))
        return value;
    return value.mid(1, value.size() - 2).replace(quote + quote, quote);
}

/// The values of "key=value;key='value'" under their keys in lower case.
QHash<QString, QString> parseConnectionString(const QString& text)
{
    static const QRegularExpression pair(R"(([^=;]+)=\s*("(?:[^"]|"")*"|'(?:[^']|'')*'|[^;]*))");
    QHash<QString, QString> values;
    for (const QRegularExpressionMatch& match : pair.globalMatch(text))
        values.insert(match.captured(1).trimmed().toLower(), unquoted(match.captured(2).trimmed()));
    return values;
}

} // namespace

CSession::CSession() = default;
CSession::~CSession() = default;

bool CSession::Connect2Database(const QString& path, const QString& /*userName*/, const QString& password)
{
    SetconDBConnection(std::make_shared<Connection>(path, password));
    return true;
}

bool CSession::Connect2DatabaseCS(const QString& connectionString)
{
    const QHash<QString, QString> values = parseConnectionString(connectionString);
    if (!values.contains("data source"))
        throw Error(errorNumber::invalidArgument, "The connection string names no Data Source");
    return Connect2Database(values["data source"], values["user id"], values["jet oledb:database password"]);
}

bool CSession::DisconnectFromDatabase()
{
    if (!IsConnected())
        throw notConnected();
    SetconDBConnection(nullptr);
    return true;
}

void CSession::SetconDBConnection(std::shared_ptr<Connection> connection)
{
    mConnection = std::move(connection);
    mNames = std::make_unique<NameCache>();
    mTransactionStarted = false;
}

Connection& CSession::database() const
{
    if (!IsConnected())
        throw notConnected();
    return *mConnection;
}

Error CSession::pendingError() const
{
    return IsConnected() && mConnection->lastError() ? *mConnection->lastError() : ErrorState::pendingError();
}

void CSession::refuseViewer(const QString& procedure) const
{
    if (IsDataViewer())
        throw ProcedureError(procedure, sessionError::noRights, "You don't have rights to insert/edit data");
}

bool CSession::BeginTransaction()
{
    return changeTransaction("BeginTransaction", true, [this] { database().begin(); });
}

bool CSession::CommitTransaction()
{
    return changeTransaction("CommitTransaction", false, [this] { database().commit(); });
}

bool CSession::RollbackTransaction()
{
    return changeTransaction("RollbackTransaction", false, [this] {
        // The connection leaves the transaction even when the rollback fails.
        mTransactionStarted = false;
        database().rollback();
    });
}

bool CSession::changeTransaction(const QString& procedure, bool started, const std::function<void()>& change)
{
    return trap(procedure, [&] {
        if (mTransactionStarted == started)
            throw Error(GetErrorCode(), started ? "A transaction is already started." : "No transaction is started.");
        change();
        mTransactionStarted = started;
    });
}

void CSession::inOwnTransaction(const std::function<void()>& action)
{
    require(BeginTransaction());
    auto rollback = qScopeGuard([this] { RollbackTransaction(); });
    action();
    require(CommitTransaction());
    rollback.dismiss();
}

std::optional<int> CSession::GetUniqueIDFromSeq(int sequenceID, int batchSize)
{
    return trap("GetUniqueIDFromSeq", [&] {
        Transaction transaction(database());
        const std::optional<int> last =
            database().queryInteger("SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = ?", {sequenceID});
        if (!last)
            throw Error(databaseError::noRow, QString("Sequence %1 has no value").arg(sequenceID));
        if (batchSize < 1 || *last > std::numeric_limits<int>::max() - batchSize)
            throw Error(errorNumber::overflow,
                        QString("Sequence %1 cannot give %2 IDs").arg(sequenceID).arg(batchSize));

        const int id = *last + batchSize;
        database().execute("UPDATE Sequences SET SEQ_Value = ? WHERE SEQ_ID = ?", {id, sequenceID});
        transaction.commit();
        return std::optional(id);
    });
}

int CSession::drawID(int sequenceID)
{
    return *require(GetUniqueIDFromSeq(sequenceID));
}

QString CSession::folderName(int id) const
{
    return IsConnected() ? mNames->name(*mConnection, NameCache::Folders, id) : QString();
}

QString CSession::categoryName(int id) const
{
    return IsConnected() ? mNames->name(*mConnection, NameCache::Categories, id) : QString();
}

QString CSession::taskStatusName(int id) const
{
    return IsConnected() ? mNames->name(*mConnection, NameCache::TaskStatuses, id) : QString();
}
