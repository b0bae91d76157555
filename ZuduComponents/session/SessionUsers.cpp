// The session's operations on user accounts and remembered logins.

#include "ZuduComponents/records/RecordAccess.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/CUser.h"
#include "ZuduComponents/session/LoginTokens.h"
#include "ZuduComponents/session/Passwords.h"
#include "platform/database/DatabaseError.h"

namespace {

/// In the order of their IDs: nothing keeps login names unique.
CUsers usersNamed(CSession& session, const QString& name)
{
    CUsers users;
    records::load(session, users, "USR_Name = ? COLLATE NOCASE", {name});
    return users;
}

/// Replaces a password that an older version stored in clear text by its hash. A file that cannot be written keeps
/// working as it did.
std::shared_ptr<CUser> withHashedPassword(CSession& session, const std::shared_ptr<CUser>& user,
                                          const QString& password)
{
    if (user->passwordHash().isEmpty() || isPasswordHash(user->passwordHash()))
        return user;
    try {
        session.database().execute("UPDATE Users SET USR_Password = ? WHERE USR_ID = ? AND USR_Password = ?",
                                   {hashPassword(password), user->ID(), user->passwordHash()});
        const auto rehashed = records::fetch<CUser>(session, user->ID());
        return rehashed ? rehashed : user;
    } catch (const Error&) {
        return user;
    }
}

} // namespace

std::shared_ptr<CUser> CSession::GetUser(int id)
{
    return attempt(__func__, [&] { return records::fetch<CUser>(*this, id); });
}

int CSession::GetUsersNo()
{
    return attempt(
        __func__, [this] { return *database().queryInteger("SELECT count(*) FROM Users"); }, -1);
}

int CSession::GetUserID4Name(const QString& name)
{
    const auto firstID = [&] {
        return database()
            .queryInteger("SELECT USR_ID FROM Users WHERE USR_Name = ? COLLATE NOCASE ORDER BY USR_ID", {name})
            .value_or(-1);
    };
    return attempt(__func__, firstID, -1);
}

std::shared_ptr<CUser> CSession::CheckUser(const QString& name, const QString& password)
{
    return attempt(__func__, [&]() -> std::shared_ptr<CUser> {
        for (const auto& user : usersNamed(*this, name)) {
            if (passwordMatches(user->passwordHash(), password))
                return withHashedPassword(*this, user, password);
        }
        return nullptr;
    });
}

QString CSession::issueLoginToken(const CUser& user)
{
    return attempt(__func__, [&] {
        // The hash as stored, since that is what the token is checked against.
        const auto stored = records::fetch<CUser>(*this, user.ID());
        if (!stored)
            throw Error(databaseError::noRow, "This user was deleted by another user.");
        return loginTokens::issue(database(), stored->ID(), stored->passwordHash());
    });
}

std::shared_ptr<CUser> CSession::checkLoginToken(const QString& name, const QString& token)
{
    return attempt(__func__, [&]() -> std::shared_ptr<CUser> {
        for (const auto& user : usersNamed(*this, name)) {
            if (loginTokens::isValid(database(), user->ID(), user->passwordHash(), token))
                return user;
        }
        return nullptr;
    });
}

bool CSession::LoadUsersWithCriteria(CUsers& users, const QString& criteria, const Values& values)
{
    return attempt(__func__, [&] { records::load(*this, users, criteria, values); });
}

bool CSession::LoadUserTags(CTags& tags, const QString& criteria, const Values& values)
{
    return attempt(__func__, [&] {
        Recordset rows = records::queryAll(*this, CUser::table, criteria, values);
        tags.Clear();
        const int id = rows.column("USR_ID");
        const int fullName = rows.column("USR_FullName");
        for (; !rows.atEnd(); rows.next())
            tags.Add(std::make_shared<CTag>(CTag{rows.requiredInteger(id), rows.text(fullName)}));
    });
}

bool CSession::DeleteUser(int id)
{
    return attempt(__func__, [&] {
        refuseViewer("CSession.DeleteUser");
        Transaction transaction(database());
        database().execute("DELETE FROM Users WHERE USR_ID = ?", {id});
        loginTokens::forget(database(), id);
        transaction.commit();
    });
}
