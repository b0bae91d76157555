#include "ZuduComponents/session/CUser.h"
#include "ZuduComponents/session/Sequences.h"
#include "platform/base/Clock.h"
#include "tests/support/TestDatabase.h"

#include <QFile>

namespace {

struct RightsCase {
    int rights;
    bool administrator;
    bool editor;
    bool viewer;
    const char* type;
};

const RightsCase rightsCases[] = {
    {0, false, false, false, ""},
    {1, true, false, false, "Full/Read/Write"},
    {3, true, true, false, "Full/Read/Write"},
    {5, true, false, true, "Full/Read/Write"},
    {6, false, true, true, "Read/Write"},
    {4, false, false, true, "Read only"},
    {8, false, false, false, ""},
};

TEST(CUser, RightsAndTheirText)
{
    for (const RightsCase& test : rightsCases) {
        CUser user;
        user.SetRights(test.rights);
        EXPECT_EQ(user.IsAdministrator(), test.administrator) << test.rights;
        EXPECT_EQ(user.IsDataEditor(), test.editor) << test.rights;
        EXPECT_EQ(user.IsDataViewer(), test.viewer) << test.rights;
        EXPECT_EQ(user.UserType(), test.type) << test.rights;
    }
}

class UserTest : public DatabaseTest {
protected:
    /// Saves a new user and gives its ID.
    int addUser(const QString& name, const QString& password, const QString& fullName = {},
                int rights = userRight::dataEditor) const
    {
        CUser user;
        user.SetSession(session);
        user.SetName(name);
        user.SetPassword(password);
        user.SetFullName(fullName);
        user.SetRights(rights);
        EXPECT_TRUE(user.Save()) << qUtf8Printable(session->GetEntireErrorDesc());
        return user.ID();
    }

    QString storedPassword(int id) const
    {
        return rowsOf(QString("SELECT USR_Password FROM Users WHERE USR_ID = %1").arg(id)).value(0);
    }

    int lastUserID() const
    {
        return database().queryInteger("SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = ?", {sequence::user}).value();
    }

    std::shared_ptr<CUser> login(const QString& name, const QString& password) const
    {
        return session->CheckUser(name, password);
    }
};

TEST_F(UserTest, ANewUserIsStoredWithAHashAndLogsInInAnyLetterCase)
{
    Clock::set(at("2027-01-04 09:00"));
    const int id = addUser("o'Hara", "Sea's Breeze", "Scarlett O'Hara");

    EXPECT_EQ(id, 2);
    EXPECT_TRUE(storedPassword(id).startsWith("$argon2id$"));
    EXPECT_THAT(storedPassword(id), testing::Not(HasText("Breeze")));
    EXPECT_EQ(rowsOf("SELECT USR_Name, USR_FullName, USR_Email, USR_CreationDate FROM Users WHERE USR_ID = 2"),
              QStringList{"o'Hara|Scarlett O'Hara|NULL|2027-01-04 09:00:00"});

    const auto user = login("O'HARA", "sea's breeze");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->ID(), id);
    EXPECT_FALSE(user->IsNew());
    EXPECT_FALSE(user->IsModified());
    EXPECT_EQ(user->Email(), "");
    EXPECT_EQ(user->CreationDate(), at("2027-01-04 09:00"));
}

TEST_F(UserTest, LoginNeedsTheRightPassword)
{
    addUser("ann", "secret");
    addUser("bob", "");

    const struct {
        const char* name;
        const char* password;
        bool matches;
    } cases[] = {
        {"ann", "secret", true}, {"ann", "SECRET", true}, {"ann", " secret", false},   {"ann", "secrets", false},
        {"ann", "", false},      {"ann", "   ", false},   {"bob", "", true},           {"bob", "   ", true},
        {"bob", "x", false},     {"bo", "", false},       {"administrator", "", true}, {"' OR ''='", "", false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(login(test.name, test.password) != nullptr, test.matches) << test.name << '/' << test.password;
        EXPECT_FALSE(session->GetErrorFlag());
    }
    EXPECT_EQ(rowsOf("SELECT USR_Password FROM Users WHERE USR_Name = 'bob'"), QStringList{"NULL"});
}

TEST_F(UserTest, APasswordOfAnOlderVersionIsHashedAtTheFirstLogin)
{
    database().execute("INSERT INTO Users (USR_ID, USR_Rights, USR_Name, USR_Password) VALUES (7, 2, 'eve', 'Apple')");

    EXPECT_FALSE(login("eve", "pear"));
    EXPECT_EQ(storedPassword(7), "Apple");
    const auto user = login("EVE", "aPPLE");
    ASSERT_TRUE(user);
    EXPECT_TRUE(storedPassword(7).startsWith("$argon2id$"));
    EXPECT_EQ(user->passwordHash(), storedPassword(7));
    EXPECT_TRUE(login("eve", "apple"));
}

TEST_F(UserTest, SavingWithoutANewPasswordKeepsTheHash)
{
    const int id = addUser("ann", "secret");
    const QString hash = storedPassword(id);

    const auto user = session->GetUser(id);
    ASSERT_TRUE(user);
    user->SetFullName("Ann Smith");
    ASSERT_TRUE(user->Save());

    EXPECT_EQ(storedPassword(id), hash);
    EXPECT_EQ(rowsOf(QString("SELECT USR_FullName FROM Users WHERE USR_ID = %1").arg(id)), QStringList{"Ann Smith"});
    EXPECT_TRUE(login("ann", "secret"));

    user->SetPassword("  ");
    ASSERT_TRUE(user->Save());
    EXPECT_EQ(storedPassword(id), "");
    EXPECT_TRUE(login("ann", ""));
}

TEST_F(UserTest, AnUntouchedNewUserIsNotWrittenAndStaysNew)
{
    CUser user;
    user.SetSession(session);
    EXPECT_TRUE(user.Save());
    EXPECT_TRUE(user.IsNew());
    EXPECT_EQ(user.ID(), 0);
    EXPECT_EQ(lastUserID(), 1);
    EXPECT_EQ(rowCount("Users"), 1);
}

TEST_F(UserTest, ADataViewerCannotSaveUsers)
{
    const int id = addUser("ann", "secret");
    session->SetUserRights(userRight::dataViewer);

    CUser newcomer;
    newcomer.SetSession(session);
    newcomer.SetName("mallory");
    newcomer.SetRights(userRight::administrator);
    EXPECT_FALSE(newcomer.Save());
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CUser.Save");
    EXPECT_EQ(session->GetErrorDescription(), "You don't have rights to insert/edit data");
    EXPECT_TRUE(newcomer.IsNew());
    EXPECT_TRUE(newcomer.IsModified());

    const auto stored = session->GetUser(id);
    stored->SetPassword("");
    stored->SetRights(userRight::administrator);
    EXPECT_FALSE(stored->Save());
    EXPECT_EQ(rowCount("Users"), 2);
    EXPECT_EQ(lastUserID(), id);
    EXPECT_TRUE(login("ann", "secret"));
    EXPECT_EQ(session->GetUser(id)->Rights(), userRight::dataEditor);
}

TEST_F(UserTest, AFailedSaveWritesNothingAndCanBeRepeated)
{
    database().execute("DELETE FROM Sequences WHERE SEQ_ID = ?", {sequence::user});
    CUser user;
    user.SetSession(session);
    user.SetName("ann");

    EXPECT_FALSE(user.Save());
    EXPECT_EQ(session->GetErrorProcedure(), "GetUniqueIDFromSeq");
    EXPECT_TRUE(user.IsNew());
    EXPECT_TRUE(user.IsModified());
    EXPECT_EQ(user.ID(), 0);
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(rowCount("Users"), 1);

    database().execute("INSERT INTO Sequences VALUES (?, 1)", {sequence::user});
    EXPECT_TRUE(user.Save());
    EXPECT_EQ(user.ID(), 2);
    EXPECT_EQ(session->GetUserID4Name("ANN"), 2);
}

TEST_F(UserTest, LookupsThatFindNothingAreNoFailure)
{
    EXPECT_EQ(session->GetUsersNo(), 1);
    EXPECT_EQ(session->GetUserID4Name("administrator"), 1);
    EXPECT_EQ(session->GetUserID4Name("nobody"), -1);
    EXPECT_FALSE(session->GetUser(99));
    EXPECT_FALSE(session->GetErrorFlag());

    EXPECT_TRUE(session->DeleteUser(99));
    EXPECT_TRUE(session->DeleteUser(1));
    EXPECT_EQ(session->GetUsersNo(), 0);
}

TEST_F(UserTest, FailuresAreRecordedUnderTheOperation)
{
    CUsers users;
    users.Add(std::make_shared<CUser>());
    CTags tags;
    EXPECT_FALSE(session->LoadUsersWithCriteria(users, "USR_Nonsense = 1"));
    EXPECT_EQ(session->GetErrorProcedure(), "LoadUsersWithCriteria");
    EXPECT_EQ(users.Count(), 1);
    EXPECT_FALSE(session->LoadUserTags(tags, "USR_Nonsense = 1"));
    EXPECT_EQ(session->GetErrorProcedure(), "LoadUserTags");

    session->DisconnectFromDatabase();
    EXPECT_EQ(session->GetUsersNo(), -1);
    EXPECT_EQ(session->GetErrorProcedure(), "GetUsersNo");
    EXPECT_EQ(session->GetUserID4Name("administrator"), -1);
    EXPECT_EQ(session->GetErrorProcedure(), "GetUserID4Name");
    EXPECT_FALSE(session->CheckUser("administrator", ""));
    EXPECT_EQ(session->GetErrorProcedure(), "CheckUser");
}

TEST_F(UserTest, UsersAndTheirTagsLoadWithCriteria)
{
    addUser("ann", "", "Ann Smith");
    addUser("bob", "");
    addUser("cy", "", "Cy Young", userRight::dataViewer);

    CUsers users;
    ASSERT_TRUE(session->LoadUsersWithCriteria(users, "USR_Rights = ?", {userRight::dataEditor}));
    ASSERT_EQ(users.Count(), 2);
    EXPECT_EQ(users.ItemByIdx(1)->Name(), "ann");
    EXPECT_EQ(users.ItemByKey("3")->Name(), "bob");
    EXPECT_EQ(users.ItemByIdx(2)->Session(), session);

    // A user saved without a full name has Null there.
    CTags tags;
    tags.Add(std::make_shared<CTag>(CTag{42, "stale"}));
    ASSERT_TRUE(session->LoadUserTags(tags));
    QStringList texts;
    for (const auto& tag : tags)
        texts << QString("%1:%2").arg(tag->ID).arg(tag->Text);
    EXPECT_EQ(texts, (QStringList{"1:Administrator", "2:Ann Smith", "3:", "4:Cy Young"}));
}

TEST_F(UserTest, ADataViewerCannotDeleteUsers)
{
    session->SetUserRights(userRight::dataViewer | userRight::administrator);
    EXPECT_FALSE(session->DeleteUser(1));
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CSession.DeleteUser");
    EXPECT_EQ(rowCount("Users"), 1);
}

TEST_F(UserTest, ARememberedLoginDiesWithThePassword)
{
    const int id = addUser("ann", "secret");
    const auto user = login("ann", "secret");
    const QString token = session->issueLoginToken(*user);
    ASSERT_FALSE(token.isEmpty());
    EXPECT_THAT(token, testing::Not(HasText("secret")));

    const auto remembered = session->checkLoginToken("ANN", token);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->ID(), id);
    EXPECT_FALSE(session->checkLoginToken("administrator", token));
    EXPECT_FALSE(session->checkLoginToken("ann", token.left(63) + (token.endsWith('0') ? "1" : "0")));
    EXPECT_FALSE(session->checkLoginToken("ann", ""));
    EXPECT_TRUE(otherSession()->checkLoginToken("ann", token));

    // The file alone does not give the token.
    QFile file(database().path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(token.toLatin1()));

    // Another program changes the password.
    const auto elsewhere = otherSession()->GetUser(id);
    elsewhere->SetPassword("secret");
    ASSERT_TRUE(elsewhere->Save());
    EXPECT_FALSE(session->checkLoginToken("ann", token));
    EXPECT_FALSE(session->GetErrorFlag());
}

TEST_F(UserTest, DeletingAUserRemovesItsRememberedLogins)
{
    const int id = addUser("ann", "");
    const QString token = session->issueLoginToken(*session->GetUser(id));
    ASSERT_EQ(rowCount("_LoginTokens"), 1);

    ASSERT_TRUE(session->DeleteUser(id));
    EXPECT_EQ(rowCount("_LoginTokens"), 0);
    EXPECT_FALSE(session->checkLoginToken("ann", token));

    CUser gone;
    gone.SetID(id);
    EXPECT_EQ(session->issueLoginToken(gone), "");
    EXPECT_EQ(session->GetErrorProcedure(), "issueLoginToken");
}

} // namespace
