#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/Passwords.h"
#include "ZuduComponents/session/Schema.h"
#include "platform/base/Clock.h"
#include "platform/database/TableLayout.h"
#include "tests/ZuduComponents/session/Database9_1.h"
#include "tests/support/Home.h"
#include "tests/support/TestDatabase.h"

#include <QFile>

#include <algorithm>

namespace {

/// Every column as "TABLE.COLUMN type width", and every index by name, sorted.
QStringList layoutOf(Connection& database)
{
    QStringList lines;
    for (const QString& table : rowsOf(database, "SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        for (const Column& column : columnsOf(database, table))
            lines << QString("%1.%2 %3 %4%5")
                         .arg(table.toUpper(), column.name.toUpper())
                         .arg(column.type)
                         .arg(column.width)
                         .arg(column.isKey ? " key" : "");
    }
    lines << rowsOf(database, "SELECT 'index ' || name FROM sqlite_schema WHERE type = 'index' AND sql NOT NULL");
    lines.sort();
    return lines;
}

struct ChainResult {
    bool done;
    QString version;
    QString errorMessage;
};

/// Runs every step from the one for `version` on, as the program does, up to the first that fails.
ChainResult runChain(CSession& target, QString version)
{
    const auto steps = upgradeSteps();
    auto step = std::ranges::find_if(steps, [&](const UpgradeStep& candidate) { return candidate.isFor(version); });
    QString errorMessage;
    for (; step != steps.end(); ++step) {
        if (!(target.*step->run)(version, errorMessage))
            return {false, version, errorMessage};
    }
    return {true, version, errorMessage};
}

class UpgradeTest : public DatabaseTest {
protected:
    UpgradeTest() { Clock::set(at("2027-01-05 10:00")); }

    /// A session on a new file of version 9.1.3.
    std::shared_ptr<CSession> openOld(const QString& changes = {}, Widths widths = Widths::checked) const
    {
        const QString path = homePath("old.mdb");
        createDatabase9_1(path, changes, widths);
        return openSession(path);
    }

    static QStringList rowsIn(CSession& target, const QString& sql) { return ::rowsOf(target.database(), sql); }
    static QString storedVersion(CSession& target) { return rowsIn(target, "SELECT VI_Version FROM _VersionInfo")[0]; }
};

TEST_F(UpgradeTest, TheChainGivesA9_1FileTheLayoutOfANewOne)
{
    const auto old = openOld();
    const ChainResult result = runChain(*old, "9.1.3");
    ASSERT_TRUE(result.done) << qUtf8Printable(result.errorMessage);
    EXPECT_EQ(result.version, "9.3.4");
    EXPECT_EQ(result.errorMessage, "");
    EXPECT_EQ(storedVersion(*old), "9.3.4");

    EXPECT_EQ(layoutOf(old->database()), layoutOf(database()));
    for (const char* table : {"Contacts", "Tasks", "Notes"})
        EXPECT_EQ(rowsIn(*old, QString("SELECT count(*) FROM pragma_foreign_key_list('%1')").arg(table)),
                  QStringList{"0"});
    old->database().checkIntegrity();
}

TEST_F(UpgradeTest, TheChainKeepsAndConvertsTheData)
{
    const auto old = openOld();
    ASSERT_TRUE(runChain(*old, "9.1.3").done);

    EXPECT_EQ(rowsIn(*old, "SELECT FLD_ID, FLD_ParentID, FLD_Name, FLD_Type, FLD_Protected, FLD_ContentUpdated "
                           "FROM Folders"),
              (QStringList{
                  "1|0|Contacts|1|1|2027-01-05 10:00:00",
                  "2|0|Tasks|2|1|2027-01-05 10:00:00",
                  "3|0|Notes|3|1|2027-01-05 10:00:00",
                  "4|0|Calendar|4|1|2027-01-05 10:00:00",
                  "5|0|Alarms|6|1|2027-01-05 10:00:00",
                  "6|1|Work|1|0|2027-01-05 10:00:00",
                  "7|4|All Events|4|1|2027-01-05 10:00:00",
                  "8|2|Completed Tasks|2|1|2027-01-05 10:00:00",
                  "9|3|Phone Call Notes|3|1|2027-01-05 10:00:00",
                  "10|4|Tasks Due Dates|4|1|2027-01-05 10:00:00",
                  "11|4|Anniversaries|4|1|2027-01-05 10:00:00",
                  "12|4|Birthdays|4|1|2027-01-05 10:00:00",
                  "13|2|All Tasks|2|1|2027-01-05 10:00:00",
              }));
    EXPECT_EQ(rowsIn(*old, "SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = 12"), QStringList{"13"});
    EXPECT_EQ(rowsIn(*old, "SELECT CNT_ID, CNT_LastName, CNT_State, CNT_Country, CNT_WorkState, CNT_WorkCountry, "
                           "CNT_Phone, CNT_WorkFax, CNT_MI, CNT_DefaultPhone FROM Contacts"),
              (QStringList{"1|O'Hara|Alaska|Canada|NULL|Chile|555-0101|555-0199|B|NULL",
                           "2|Smith|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"}));
    EXPECT_EQ(rowsIn(*old, "SELECT TSK_Priority, TSK_Name, TSK_CustomField1, TSK_CustomField2 FROM Tasks"),
              QStringList{"High|Pay the rent|NULL|NULL"});
    EXPECT_EQ(rowsIn(*old, "SELECT EVE_Text, EVE_Type, EVE_LinkID FROM Events"), QStringList{"Dentist|E|-1"});
    EXPECT_EQ(rowsIn(*old, "SELECT NOT_Title, NOT_Text FROM Notes"), QStringList{"Shopping|Milk, eggs"});
    EXPECT_EQ(rowsIn(*old, "SELECT * FROM Categories"), QStringList{"1|Private|255|2008-05-01 10:00:00|12632256"});
    EXPECT_EQ(rowsIn(*old, "SELECT count(*) FROM PhoneLogs"), QStringList{"1"});

    // The records read the raised file.
    const auto contact = old->GetContact(1);
    ASSERT_TRUE(contact) << qUtf8Printable(old->GetEntireErrorDesc());
    EXPECT_EQ(contact->State(), "Alaska");
    EXPECT_EQ(contact->WorkCountry(), "Chile");
    const auto task = old->GetTask(1);
    ASSERT_TRUE(task) << qUtf8Printable(old->GetEntireErrorDesc());
    EXPECT_EQ(task->Priority(), "High");
    const auto event = old->GetEvent(1);
    ASSERT_TRUE(event) << qUtf8Printable(old->GetEntireErrorDesc());
    EXPECT_EQ(event->EType(), "E");
    EXPECT_EQ(event->LinkID(), -1);
    EXPECT_TRUE(old->CheckUser("ADMIN", "secret"));
}

TEST_F(UpgradeTest, ATypeChangeNeverCutsText)
{
    const QString phone = QString("+1 (555) 0101 ext. ").leftJustified(40, '9');
    const QString initials = QString("M").repeated(40);
    const QString eventText = QString("Long agenda. ").repeated(30);
    const QString state = QString("Federated State of ").leftJustified(150, 'X');
    const auto old =
        openOld(QString("UPDATE Contacts SET CNT_Phone = '%1', CNT_WorkFax = '%1', CNT_MI = '%2';"
                        "UPDATE Events SET EVE_Text = '%3'; UPDATE lstStates SET ST_Name = '%4' WHERE ST_ID = 2;")
                    .arg(phone, initials, eventText, state));
    const ChainResult result = runChain(*old, "9.1.3");
    ASSERT_TRUE(result.done) << qUtf8Printable(result.version + ": " + old->GetEntireErrorDesc());

    EXPECT_EQ(rowsIn(*old, "SELECT CNT_Phone, CNT_WorkFax, CNT_MI, CNT_State FROM Contacts WHERE CNT_ID = 1"),
              QStringList{(QStringList{phone, phone, initials, state}).join('|')});
    EXPECT_EQ(rowsIn(*old, "SELECT EVE_Text FROM Events"), QStringList{eventText});
    EXPECT_EQ(old->GetContact(1)->Phone(), phone);
}

TEST_F(UpgradeTest, TextsLongerThanTheirDeclaredWidthsAreKept)
{
    // Each column is left alone by some of the steps that rebuild its table.
    const QString initials = QString("M").repeated(100);
    const QString phone = QString("+1 555 0101 ").leftJustified(60, '9');
    const QString taskName = QString("Renew the lease. ").repeated(20);
    const auto old = openOld(QString("UPDATE Contacts SET CNT_MI = '%1', CNT_Phone = '%2' WHERE CNT_ID = 1;"
                                     "UPDATE Tasks SET TSK_Name = '%3';")
                                 .arg(initials, phone, taskName),
                             Widths::declaredOnly);
    const ChainResult result = runChain(*old, "9.1.3");
    ASSERT_TRUE(result.done) << qUtf8Printable(result.version + ": " + old->GetEntireErrorDesc());

    EXPECT_EQ(rowsIn(*old, "SELECT CNT_MI, CNT_Phone FROM Contacts WHERE CNT_ID = 1"),
              QStringList{initials + '|' + phone});
    EXPECT_EQ(rowsIn(*old, "SELECT TSK_Name FROM Tasks"), QStringList{taskName});
    EXPECT_TRUE(layoutOf(old->database()).contains("CONTACTS.CNT_MI 2 100"));

    const auto contact = old->GetContact(1);
    ASSERT_TRUE(contact) << qUtf8Printable(old->GetEntireErrorDesc());
    contact->SetFirstName("Anne");
    EXPECT_TRUE(contact->Save()) << qUtf8Printable(old->GetEntireErrorDesc());
    EXPECT_EQ(rowsIn(*old, "SELECT CNT_FirstName, CNT_MI FROM Contacts WHERE CNT_ID = 1"),
              QStringList{"Anne|" + initials});
    old->database().checkIntegrity();
}

TEST_F(UpgradeTest, TheChainHashesPasswordsKeptInClearText)
{
    const QString hash = hashPassword("Kept");
    const auto old = openOld(QString("INSERT INTO Users (USR_ID, USR_Rights, USR_Name, USR_Password) VALUES "
                                     "(2, 2, 'bob', ''), (3, 2, 'cy', '   '), (4, 2, 'di', '%1'), (5, 2, 'ed', NULL)")
                                 .arg(hash));
    ASSERT_TRUE(runChain(*old, "9.1.3").done);

    const QStringList stored = rowsIn(*old, "SELECT USR_Password FROM Users ORDER BY USR_ID");
    ASSERT_EQ(stored.size(), 5);
    EXPECT_TRUE(isPasswordHash(stored[0])) << qUtf8Printable(stored[0]);
    EXPECT_EQ(stored.mid(1), (QStringList{"", "   ", hash, "NULL"}));

    const struct {
        const char* name;
        const char* password;
        bool matches;
    } logins[] = {
        {"admin", "SECRET", true}, {"admin", "", false}, {"bob", "", true},
        {"cy", "", false},         {"di", "kept", true}, {"ed", "", true},
    };
    for (const auto& login : logins)
        EXPECT_EQ(old->CheckUser(login.name, login.password) != nullptr, login.matches) << login.name;
}

TEST_F(UpgradeTest, TheFirstStepRaisesOnly9_1Versions)
{
    for (const char* version : {"9.2.0", "9.1", "9.10.2", "9.2.1", ""}) {
        const auto old = openOld();
        QString text = version;
        QString errorMessage = "before";
        EXPECT_TRUE(old->UpgradeDBToVersion9_2_1(text, errorMessage)) << version;
        EXPECT_EQ(text, version);
        EXPECT_EQ(errorMessage, "before");
        EXPECT_FALSE(hasColumn(old->database(), "Events", "EVE_Type")) << version;
        old->DisconnectFromDatabase();
        QFile::remove(homePath("old.mdb"));
    }
    const auto old = openOld();
    QString version = "9.1.5";
    QString errorMessage;
    EXPECT_TRUE(old->UpgradeDBToVersion9_2_1(version, errorMessage));
    EXPECT_EQ(version, "9.2.1");
    EXPECT_EQ(storedVersion(*old), "9.2.1");
}

TEST_F(UpgradeTest, AnEventTypeThatIsThereIsKept)
{
    const auto old = openOld("ALTER TABLE Events ADD COLUMN EVE_Type TEXT(1); UPDATE Events SET EVE_Type = 'B';");
    QString version = "9.1.3";
    QString errorMessage;
    ASSERT_TRUE(old->UpgradeDBToVersion9_2_1(version, errorMessage));
    EXPECT_EQ(rowsIn(*old, "SELECT EVE_Type, EVE_LinkID FROM Events"), QStringList{"B|-1"});
}

TEST_F(UpgradeTest, TheTaskRootIsCalledTasksAndProtected)
{
    const struct {
        const char* name;
        const char* changes;
        QStringList roots;
    } cases[] = {
        {"only Task", "", {"2|Tasks|1"}},
        {"only Tasks", "UPDATE Folders SET FLD_Name = 'Tasks' WHERE FLD_ID = 2", {"2|Tasks|1"}},
        {"both",
         "INSERT INTO Folders VALUES (7, 0, 0, 'Tasks', '', 2, NULL); UPDATE Sequences SET SEQ_Value = 7 WHERE SEQ_ID "
         "= 12",
         {"2|Task|0", "7|Tasks|1"}},
    };
    for (const auto& test : cases) {
        const auto old = openOld(test.changes);
        QString version = "9.1.3";
        QString errorMessage;
        ASSERT_TRUE(old->UpgradeDBToVersion9_2_1(version, errorMessage)) << test.name;
        EXPECT_EQ(rowsIn(*old, "SELECT FLD_ID, FLD_Name, FLD_Protected FROM Folders WHERE FLD_ParentID = 0 "
                               "AND FLD_Name LIKE 'Task%'"),
                  test.roots)
            << test.name;
        const QString tasksRoot = test.roots.last().section('|', 0, 0);
        EXPECT_EQ(rowsIn(*old, "SELECT FLD_ParentID FROM Folders WHERE FLD_Name = 'Completed Tasks'"),
                  QStringList{tasksRoot})
            << test.name;
        old->DisconnectFromDatabase();
        QFile::remove(homePath("old.mdb"));
    }
}

TEST_F(UpgradeTest, AMissingParentFailsTheStepAndChangesNothing)
{
    const struct {
        const char* changes;
        const char* message;
    } cases[] = {
        {"DELETE FROM Folders WHERE FLD_Name = 'Calendar'", "Cannot find Calendar folder"},
        {"DELETE FROM Folders WHERE FLD_ID = 2", "Cannot find Tasks folder"},
        {"DELETE FROM Folders WHERE FLD_Name = 'Notes'", "Cannot find Notes folder"},
        {"ALTER TABLE Folders ADD COLUMN FLD_Protected INTEGER; UPDATE Folders SET FLD_Protected = 0;"
         "INSERT INTO Folders VALUES (7, 4, 0, 'All Events', '', 4, NULL, 1); DELETE FROM Folders WHERE FLD_ID = 4;"
         "UPDATE Sequences SET SEQ_Value = 7 WHERE SEQ_ID = 12",
         "Cannot find Events folder"},
    };
    for (const auto& test : cases) {
        const auto old = openOld(test.changes);
        const QStringList before = layoutOf(old->database());
        const QStringList folders = rowsIn(*old, "SELECT * FROM Folders");

        const ChainResult result = runChain(*old, "9.1.3");
        EXPECT_FALSE(result.done) << test.message;
        EXPECT_EQ(result.errorMessage, test.message);
        EXPECT_EQ(result.version, "9.1.3");
        EXPECT_EQ(old->GetErrorDescription(), test.message);
        EXPECT_FALSE(old->GetErrorFlag()) << test.message;
        EXPECT_FALSE(old->database().inTransaction());
        EXPECT_EQ(storedVersion(*old), "9.1.3");
        EXPECT_EQ(layoutOf(old->database()), before) << test.message;
        EXPECT_EQ(rowsIn(*old, "SELECT * FROM Folders"), folders) << test.message;
        EXPECT_EQ(rowsIn(*old, "SELECT max(FLD_ID) FROM Folders"),
                  rowsIn(*old, "SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = 12"));
        old->DisconnectFromDatabase();
        QFile::remove(homePath("old.mdb"));
    }
}

TEST_F(UpgradeTest, AFailingStepKeepsTheStepsBeforeIt)
{
    const auto old = openOld("INSERT INTO Folders VALUES (7, 2, 0, 'all tasks', '', 2, NULL); UPDATE Sequences SET "
                             "SEQ_Value = 7 WHERE SEQ_ID = 12");
    const QString phoneColumn = "CONTACTS.CNT_PHONE 2 40";
    ASSERT_TRUE(layoutOf(old->database()).contains(phoneColumn));

    ChainResult result = runChain(*old, "9.1.3");
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.version, "9.2.1");
    EXPECT_EQ(result.errorMessage, "A folder with this name already exists");
    EXPECT_EQ(old->GetErrorCode(), 1000);
    EXPECT_EQ(old->GetErrorProcedure(), "CFolder.Save");
    EXPECT_EQ(storedVersion(*old), "9.2.1");
    EXPECT_TRUE(hasColumn(old->database(), "Events", "EVE_Type"));
    EXPECT_TRUE(layoutOf(old->database()).contains(phoneColumn));

    old->database().execute("UPDATE Folders SET FLD_Name = 'My tasks' WHERE FLD_ID = 7");
    result = runChain(*old, result.version);
    EXPECT_TRUE(result.done) << qUtf8Printable(result.errorMessage);
    EXPECT_EQ(storedVersion(*old), "9.3.4");
    EXPECT_EQ(layoutOf(old->database()), layoutOf(database()));
}

TEST_F(UpgradeTest, StepsAddOnlyTheColumnsThatAreMissing)
{
    database().execute("INSERT INTO Categories (CAT_ID, CAT_Name, CAT_BackColor) VALUES (1, 'Work', 16777215)");
    database().execute(
        "INSERT INTO Folders (FLD_ID, FLD_ParentID, FLD_Name, FLD_Type) VALUES (13, 4, 'Task Due Dates', 4)");
    database().execute("UPDATE Folders SET FLD_ContentUpdated = '2026-12-01 08:00:00'");
    database().execute("INSERT INTO Contacts (CNT_ID, CNT_DefaultPhone) VALUES (1, 2)");
    database().execute("UPDATE Folders SET FLD_Protected = 1");
    database().execute("UPDATE _VersionInfo SET VI_Version = '9.2.1'");
    const QStringList layout = layoutOf(database());

    const ChainResult result = runChain(*session, "9.2.1");
    ASSERT_TRUE(result.done) << qUtf8Printable(result.errorMessage);
    EXPECT_EQ(storedVersion(*session), "9.3.4");
    EXPECT_EQ(layoutOf(database()), layout);
    EXPECT_EQ(rowsOf("SELECT CAT_BackColor FROM Categories"), QStringList{"16777215"});
    EXPECT_EQ(rowsOf("SELECT DISTINCT FLD_ContentUpdated FROM Folders"), QStringList{"2026-12-01 08:00:00"});
    EXPECT_EQ(rowsOf("SELECT CNT_DefaultPhone FROM Contacts"), QStringList{"2"});
    EXPECT_EQ(rowCount("Folders"), 13);

    // Only the folder of the mistaken name loses its protection.
    EXPECT_EQ(rowsOf("SELECT FLD_Protected FROM Folders WHERE FLD_ID = 13"), QStringList{"0"});
    EXPECT_EQ(rowsOf("SELECT FLD_Protected FROM Folders WHERE FLD_Name = 'Tasks Due Dates'"), QStringList{"1"});
}

TEST_F(UpgradeTest, AStepWithoutAConnectionFailsWithItsReason)
{
    session->DisconnectFromDatabase();
    QString version = "9.2.2";
    QString errorMessage;
    EXPECT_FALSE(session->UpgradeDBToVersion9_2_3(version, errorMessage));
    EXPECT_EQ(version, "9.2.2");
    EXPECT_EQ(errorMessage, "No database is open");
    EXPECT_EQ(session->GetErrorProcedure(), "UpgradeDBToVersion9_2_3");
    EXPECT_TRUE(session->GetErrorFlag());
}

} // namespace
