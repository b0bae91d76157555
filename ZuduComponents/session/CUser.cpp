#include "ZuduComponents/session/CUser.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/LoginTokens.h"
#include "ZuduComponents/session/Passwords.h"
#include "ZuduComponents/session/Sequences.h"
#include "platform/base/Clock.h"
#include "platform/database/Connection.h"

using enum RecordField::Trait;

namespace {

QString storedPasswordHash(Connection& database, int userID)
{
    const Recordset row = database.query("SELECT USR_Password FROM Users WHERE USR_ID = ?", {userID});
    return row.atEnd() ? QString() : row.text(0);
}

} // namespace

const RecordTable CUser::table{
    "CUser",
    "Users",
    {"USR_ID", sequence::user, RecordTable::OnFirstSave},
    {
        {"USR_Rights", &CUser::mRights},
        {"USR_Name", &CUser::mName},
        {"USR_FullName", &CUser::mFullName},
        {"USR_Password", &CUser::mPasswordHash},
        {"USR_Email", &CUser::mEmail},
        {"USR_DateLastUpdated", &CUser::mDateLastUpdate, nullptr, Stamp},
        {"USR_CreationDate", &CUser::mCreationDate},
    },
};

CUser::CUser() : Record(table)
{
    mCreationDate = Clock::now();
}

void CUser::SetPassword(const QString& password)
{
    assign(mPasswordHash, hashPassword(password));
}

QString CUser::UserType() const
{
    if (IsAdministrator())
        return "Full/Read/Write";
    if (IsDataEditor())
        return "Read/Write";
    if (IsDataViewer())
        return "Read only";
    return {};
}

void CUser::store()
{
    Connection& database = session().database();
    const bool passwordChanged = !IsNew() && IsModified() && storedPasswordHash(database, ID()) != mPasswordHash;
    Record::store();
    if (passwordChanged)
        loginTokens::forget(database, ID());
}

void CUser::rowVanished()
{
    throw deletedMeanwhile("user");
}
