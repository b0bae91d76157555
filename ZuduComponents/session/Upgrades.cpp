// The schema upgrade steps. Each runs in one transaction, so a failing step leaves the file as it found it, and
// writes its version last. Those that add columns add only what is missing, so that a file that another program has
// partly changed can still be raised.

#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Passwords.h"
#include "ZuduComponents/session/Schema.h"
#include "ZuduComponents/session/UpgradeChanges.h"
#include "platform/base/Clock.h"
#include "platform/database/Connection.h"
#include "platform/database/Transaction.h"

namespace {

using upgrade::addColumnOnce;

void to9_2_2(CSession& session)
{
    for (const char* column : {"CNT_Phone", "CNT_MobilePhone", "CNT_WorkPhone", "CNT_WorkFax"})
        changeColumn(session.database(), "Contacts", {column, Column::Text, 32});
    upgrade::ensureSystemFolder(session, {"All Tasks", "Tasks", 2, "Cannot find Tasks folder"});
}

void to9_2_4(CSession& session)
{
    // Not "Tasks Due Dates": every task with a due date needs that folder.
    session.database().execute("UPDATE Folders SET FLD_Protected = 0 WHERE FLD_Name = 'Task Due Dates' COLLATE NOCASE");
}

void to9_2_5(CSession& session)
{
    changeColumn(session.database(), "Events", {"EVE_Text", Column::Text});
    changeColumn(session.database(), "Tasks", {"TSK_Name", Column::Text});
}

void to9_2_6(CSession& session)
{
    changeColumn(session.database(), "Contacts", {"CNT_MI", Column::Text, 32});
    addColumnOnce(session.database(), "Contacts", {"CNT_DefaultPhone", Column::Integer});
}

void to9_3_1(CSession& session)
{
    addColumnOnce(session.database(), "Tasks", {"TSK_CustomField1", Column::Text});
    addColumnOnce(session.database(), "Tasks", {"TSK_CustomField2", Column::Text});
}

void to9_3_3(CSession& session)
{
    addColumnOnce(session.database(), "Folders", {"FLD_ContentUpdated", Column::DateTime}, Clock::now());
}

/// Older versions kept passwords in clear text. A password of blanks stays as it is: it never let anybody in, and its
/// hash would be that of no password.
void hashClearPasswords(Connection& database)
{
    std::vector<std::pair<int, QString>> clear;
    for (Recordset rows = database.query("SELECT USR_ID, USR_Password FROM Users WHERE USR_Password <> ''");
         !rows.atEnd(); rows.next()) {
        if (!isPasswordHash(rows.text(1)))
            clear.emplace_back(rows.integer(0), rows.text(1));
    }
    for (const auto& [id, password] : clear) {
        if (const QString hash = hashPassword(password); !hash.isEmpty())
            database.execute("UPDATE Users SET USR_Password = ? WHERE USR_ID = ?", {hash, id});
    }
}

void to9_3_4(CSession& session)
{
    addColumnOnce(session.database(), "Categories", {"CAT_BackColor", Column::Integer}, CCategory::lightGrey);
    hashClearPasswords(session.database());
    // The layout is now that of a new file, so it can have a new file's indexes.
    createIndexes(session.database());
}

} // namespace

bool CSession::upgrade(const QString& newVersion, QString& version, QString& errorMessage, void (*changes)(CSession&))
{
    const QString procedure = "UpgradeDBToVersion" + QString(newVersion).replace('.', '_');
    std::optional<QString> refusal;
    const bool done = trap(procedure, [&] {
        try {
            Transaction transaction(database());
            if (changes)
                changes(*this);
            database().execute("UPDATE _VersionInfo SET VI_Version = ?", {newVersion});
            transaction.commit();
        } catch (const upgrade::Refusal& reason) {
            refusal = reason.description();
        }
    });
    if (refusal) {
        setErrorDescription(*refusal);
        errorMessage = *refusal;
        return false;
    }
    if (!done) {
        errorMessage = GetErrorDescription();
        return false;
    }
    version = newVersion;
    return true;
}

bool CSession::UpgradeDBToVersion9_2_1(QString& version, QString& errorMessage)
{
    // Any other version is past this step, or not one that it knows.
    if (!version.startsWith("9.1."))
        return true;
    return upgrade("9.2.1", version, errorMessage, upgrade::to9_2_1);
}

bool CSession::UpgradeDBToVersion9_2_2(QString& version, QString& errorMessage)
{
    return upgrade("9.2.2", version, errorMessage, to9_2_2);
}

bool CSession::UpgradeDBToVersion9_2_3(QString& version, QString& errorMessage)
{
    return upgrade("9.2.3", version, errorMessage);
}

bool CSession::UpgradeDBToVersion9_2_4(QString& version, QString& errorMessage)
{
    return upgrade("9.2.4", version, errorMessage, to9_2_4);
}

bool CSession::UpgradeDBToVersion9_2_5(QString& version, QString& errorMessage)
{
    return upgrade("9.2.5", version, errorMessage, to9_2_5);
}

bool CSession::UpgradeDBToVersion9_2_6(QString& version, QString& errorMessage)
{
    return upgrade("9.2.6", version, errorMessage, to9_2_6);
}

bool CSession::UpgradeDBToVersion9_2_7(QString& version, QString& errorMessage)
{
    return upgrade("9.2.7", version, errorMessage);
}

bool CSession::UpgradeDBToVersion9_3_0(QString& version, QString& errorMessage)
{
    return upgrade("9.3.0", version, errorMessage);
}

bool CSession::UpgradeDBToVersion9_3_1(QString& version, QString& errorMessage)
{
    return upgrade("9.3.1", version, errorMessage, to9_3_1);
}

bool CSession::UpgradeDBToVersion9_3_3(QString& version, QString& errorMessage)
{
    return upgrade("9.3.3", version, errorMessage, to9_3_3);
}

bool CSession::UpgradeDBToVersion9_3_4(QString& version, QString& errorMessage)
{
    return upgrade("9.3.4", version, errorMessage, to9_3_4);
}

std::span<const UpgradeStep> upgradeSteps()
{
    // There was no version 9.3.2.
    static const UpgradeStep steps[] = {
        {"9.1.", "9.2.1", &CSession::UpgradeDBToVersion9_2_1},  {"9.2.1", "9.2.2", &CSession::UpgradeDBToVersion9_2_2},
        {"9.2.2", "9.2.3", &CSession::UpgradeDBToVersion9_2_3}, {"9.2.3", "9.2.4", &CSession::UpgradeDBToVersion9_2_4},
        {"9.2.4", "9.2.5", &CSession::UpgradeDBToVersion9_2_5}, {"9.2.5", "9.2.6", &CSession::UpgradeDBToVersion9_2_6},
        {"9.2.6", "9.2.7", &CSession::UpgradeDBToVersion9_2_7}, {"9.2.7", "9.3.0", &CSession::UpgradeDBToVersion9_3_0},
        {"9.3.0", "9.3.1", &CSession::UpgradeDBToVersion9_3_1}, {"9.3.1", "9.3.3", &CSession::UpgradeDBToVersion9_3_3},
        {"9.3.3", "9.3.4", &CSession::UpgradeDBToVersion9_3_4},
    };
    return steps;
}
