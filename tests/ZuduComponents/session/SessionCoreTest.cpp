#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/session/Schema.h"
#include "platform/database/DatabaseError.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Home.h"
#include "tests/support/TestDatabase.h"

namespace {

class SessionCore : public DatabaseTest {
protected:
    int sequenceValue(int id) const
    {
        return database().queryInteger("SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = ?", {id}).value();
    }
};

} // namespace

TEST_F(SessionCore, ASecondBeginIsRefusedAndTheFirstGoesOn)
{
    session->RecordError("Earlier", 105, "Earlier failure");
    ASSERT_TRUE(session->BeginTransaction());
    database().execute("DELETE FROM lstTaskPriority");

    EXPECT_FALSE(session->BeginTransaction());
    EXPECT_EQ(session->GetEntireErrorDesc(), "[BeginTransaction] Error: 105 - A transaction is already started.");
    EXPECT_TRUE(session->TransactionStarted());

    EXPECT_EQ(otherSession()->database().queryInteger("SELECT count(*) FROM lstTaskPriority"), 3);
    EXPECT_TRUE(session->CommitTransaction());
    EXPECT_FALSE(session->TransactionStarted());
    EXPECT_EQ(otherSession()->database().queryInteger("SELECT count(*) FROM lstTaskPriority"), 0);
}

TEST_F(SessionCore, CommitOrRollbackWithoutTransactionIsRefused)
{
    const std::pair<const char*, bool (CSession::*)()> operations[] = {
        {"CommitTransaction", &CSession::CommitTransaction},
        {"RollbackTransaction", &CSession::RollbackTransaction},
    };
    for (const auto& [name, operation] : operations) {
        session->ClearError();
        EXPECT_FALSE((*session.*operation)());
        EXPECT_EQ(session->GetEntireErrorDesc(), QString("[%1] Error: 0 - No transaction is started.").arg(name));
    }
}

TEST_F(SessionCore, ARollbackUndoesTheIDsDrawnInside)
{
    ASSERT_TRUE(session->BeginTransaction());
    EXPECT_EQ(session->GetUniqueIDFromSeq(sequence::contact), 1);
    database().execute("UPDATE Folders SET FLD_Name = 'Gone'");
    EXPECT_TRUE(session->RollbackTransaction());
    EXPECT_FALSE(session->TransactionStarted());
    EXPECT_EQ(sequenceValue(sequence::contact), 0);
    EXPECT_EQ(rowCount("Folders WHERE FLD_Name = 'Gone'"), 0);
}

TEST_F(SessionCore, IDsFollowEachOther)
{
    EXPECT_EQ(session->GetUniqueIDFromSeq(sequence::note), 1);
    EXPECT_EQ(session->GetUniqueIDFromSeq(sequence::note), 2);
    EXPECT_EQ(session->GetUniqueIDFromSeq(sequence::note, 5), 7) << "a batch gives its highest ID";
    EXPECT_EQ(sequenceValue(sequence::note), 7);
    EXPECT_EQ(session->GetUniqueIDFromSeq(sequence::folder), 13) << "after the shipped folders";
    EXPECT_EQ(session->GetUniqueIDFromSeq(sequence::user), 2) << "after the administrator";
    EXPECT_FALSE(session->GetErrorFlag());
}

TEST_F(SessionCore, AMissingSequenceIsAFailureThatChangesNothing)
{
    const QStringList before = rowsOf("SELECT * FROM Sequences");
    database().execute("INSERT INTO Sequences VALUES (13, NULL)");
    for (const int id : {13, 14}) {
        session->ClearError();
        EXPECT_EQ(session->GetUniqueIDFromSeq(id), std::nullopt);
        EXPECT_EQ(session->GetErrorProcedure(), "GetUniqueIDFromSeq");
        EXPECT_EQ(session->GetErrorCode(), databaseError::noRow);
        EXPECT_FALSE(database().inTransaction());
    }
    database().execute("DELETE FROM Sequences WHERE SEQ_ID = 13");
    EXPECT_EQ(rowsOf("SELECT * FROM Sequences"), before);
}

TEST_F(SessionCore, OnlyTheViewerBitIsRefused)
{
    struct Rights {
        int bits;
        bool isAdministrator, isEditor, isViewer;
    };
    const Rights cases[] = {
        {0, false, false, false}, {1, true, false, false}, {2, false, true, false},
        {4, false, false, true},  {5, true, false, true},  {7, true, true, true},
    };
    for (const auto& [bits, isAdministrator, isEditor, isViewer] : cases) {
        SCOPED_TRACE(bits);
        session->SetUserRights(bits);
        EXPECT_EQ(session->IsAdministrator(), isAdministrator);
        EXPECT_EQ(session->IsDataEditor(), isEditor);
        EXPECT_EQ(session->IsDataViewer(), isViewer);

        session->ClearError();
        const std::shared_ptr<CContact> contact = session->CreateContact();
        EXPECT_EQ(contact == nullptr, isViewer);
        EXPECT_EQ(session->GetErrorCode(), isViewer ? sessionError::noRights : 0);
    }
    EXPECT_EQ(session->GetErrorProcedure(), "CSession.CreateContact");
    EXPECT_EQ(sequenceValue(sequence::contact), 3) << "a refusal draws no ID";

    session->SetAdministratorRights();
    EXPECT_EQ(session->UserRights(), userRight::administrator);
}

TEST_F(SessionCore, TheFileNameAndPasswordAreValuesOfTheirOwn)
{
    const QString path = homePath("a;b.mdb");
    const QString password = "it's;Data Source=test.mdb";
    createDatabase(path, password);
    const auto other = std::make_shared<CSession>();

    EXPECT_TRUE(other->Connect2Database(path, "sa", password));
    EXPECT_EQ(other->database().path(), path);
    EXPECT_TRUE(other->DisconnectFromDatabase());
    EXPECT_FALSE(other->IsConnected());

    const QString quotedPath = '"' + path + '"';
    const QString singleQuotedPassword = "'" + QString(password).replace("'", "''") + "'";
    const QString doubleQuotedPassword = '"' + password + '"';
    const QString connectionStrings[] = {
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + quotedPath +
            ";User ID=Admin;Jet OLEDB:Database Password=" + singleQuotedPassword,
        "provider=Microsoft.Jet.OLEDB.4.0; data source = " + quotedPath +
            " ;jet oledb:database password=" + doubleQuotedPassword + ";Persist Security Info=False",
    };
    for (const QString& connectionString : connectionStrings) {
        EXPECT_TRUE(other->Connect2DatabaseCS(connectionString)) << qPrintable(connectionString);
        EXPECT_EQ(other->database().path(), path);
    }
    // Unquoted, the name ends at its semicolon.
    EXPECT_EQ(errorOf([&] { other->Connect2DatabaseCS("Data Source=" + path); }).number(), errorNumber::fileNotFound);
    EXPECT_EQ(errorOf([&] { other->Connect2DatabaseCS("Data Source=" + quotedPath); }).number(),
              databaseError::wrongPassword);
}

TEST_F(SessionCore, ConnectingWithAConnectionString)
{
    const QString path = homePath("plain.mdb");
    createDatabase(path, "pw");
    const auto other = std::make_shared<CSession>();
    EXPECT_TRUE(other->Connect2DatabaseCS("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path +
                                          ";User ID=Admin;Jet OLEDB:Database Password=pw"));
    EXPECT_TRUE(other->IsConnected());
    EXPECT_EQ(other->GetDBInfo()->type, "ZUDU");

    EXPECT_EQ(errorOf([&] { other->Connect2DatabaseCS("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin"); }).number(),
              errorNumber::invalidArgument);
    EXPECT_EQ(errorOf([&] { CSession().DisconnectFromDatabase(); }).number(), databaseError::notConnected);
}

TEST_F(SessionCore, AFailedConnectionKeepsTheSessionAsItWas)
{
    const FolderSnapshot before = snapshotOf(homePath());
    EXPECT_EQ(errorOf([&] { session->Connect2Database(homePath("missing.mdb"), "sa", {}); }).number(),
              errorNumber::fileNotFound);
    EXPECT_TRUE(session->IsConnected());
    EXPECT_EQ(database().path(), homePath("test.mdb"));
    EXPECT_FALSE(session->GetErrorFlag()) << "connecting records nothing";
    EXPECT_EQ(snapshotOf(homePath()), before);
}

TEST_F(SessionCore, AnotherProgramsDatabaseOpensButTellsNoTypeOrVersion)
{
    const QString path = homePath("other.sqlite");
    Connection::create(path, {}, [](Connection& database) { database.execute("CREATE TABLE Notes (Text TEXT)"); });
    const FolderSnapshot before = snapshotOf(homePath());
    {
        const auto other = std::make_shared<CSession>();
        other->Connect2Database(path, "sa", {});
        EXPECT_FALSE(other->GetDBInfo());
        EXPECT_EQ(other->GetErrorProcedure(), "GetDBInfo");
        EXPECT_EQ(other->GetErrorDescription(), "no such table: _VersionInfo");
    }
    EXPECT_EQ(snapshotOf(homePath()), before);
}
