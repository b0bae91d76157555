#include "ZuduComponents/session/Schema.h"

#include "platform/base/Files.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Home.h"
#include "tests/support/TestDatabase.h"

namespace {

class NewDatabase : public DatabaseTest {};

} // namespace

TEST_F(NewDatabase, HasTheTwentyTablesAndTheTwelveSequences)
{
    EXPECT_EQ(rowsOf("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
              QStringList({"Alarms",       "Attachements", "Categories",    "Contacts",        "Events",
                           "Folders",      "Notes",        "Notifications", "PhoneLogs",       "Recurrences",
                           "Sequences",    "Tasks",        "Users",         "ViewedAlarms",    "ViewedEvents",
                           "_VersionInfo", "lstCountries", "lstStates",     "lstTaskPriority", "lstTaskStatus"}));
    EXPECT_EQ(rowsOf("SELECT * FROM _VersionInfo"), QStringList{"9.3.4|ZUDU"});
    EXPECT_EQ(rowsOf("SELECT * FROM Sequences"),
              QStringList({"1|0", "2|0", "3|0", "4|0", "5|0", "6|1", "7|0", "8|0", "9|0", "10|0", "11|0", "12|12"}));
}

TEST_F(NewDatabase, HasTheProtectedFoldersUnderTheirParents)
{
    EXPECT_EQ(rowsOf("SELECT f.FLD_ID, f.FLD_Name, f.FLD_Type, f.FLD_ParentID, ifnull(p.FLD_Name, '-'), f.FLD_Protected"
                     " FROM Folders f LEFT JOIN Folders p ON p.FLD_ID = f.FLD_ParentID ORDER BY f.FLD_ID"),
              QStringList({
                  "1|Contacts|1|0|-|1",
                  "2|Tasks|2|0|-|1",
                  "3|Notes|3|0|-|1",
                  "4|Calendar|4|0|-|1",
                  "5|Alarms|6|0|-|1",
                  "6|All Events|4|4|Calendar|1",
                  "7|All Tasks|2|2|Tasks|1",
                  "8|Completed Tasks|2|2|Tasks|1",
                  "9|Phone Calls Notes|3|3|Notes|1",
                  "10|Tasks Due Dates|4|4|Calendar|1",
                  "11|Birthdays|4|4|Calendar|1",
                  "12|Anniversaries|4|4|Calendar|1",
              }));
    EXPECT_EQ(rowCount("Folders WHERE FLD_DateLastUpdate > '1899-12-30 00:00:00' AND FLD_ContentUpdated IS NOT NULL"),
              12);
}

TEST_F(NewDatabase, HasTheAdministratorWithoutPasswordAndTheLookupLists)
{
    EXPECT_EQ(rowsOf("SELECT USR_ID, USR_Rights, USR_Name, ifnull(USR_Password, '') FROM Users"),
              QStringList{"1|1|administrator|"});
    EXPECT_EQ(rowsOf("SELECT * FROM lstTaskStatus"),
              QStringList({"1|Not started", "2|In progress", "3|Completed", "4|Deferred", "5|Waiting", "6|Cancelled"}));
    EXPECT_EQ(rowsOf("SELECT * FROM lstTaskPriority"), QStringList({"1|Low", "2|Normal", "3|High"}));

    EXPECT_EQ(rowCount("lstStates"), 51) << "the fifty states and the District of Columbia";
    EXPECT_EQ(rowCount("lstStates WHERE ST_Name IN ('Alabama', 'District of Columbia', 'Wyoming')"), 3);
    EXPECT_EQ(rowCount("lstCountries"), 250);
    EXPECT_EQ(rowCount("lstCountries WHERE COU_Name IN ('United States', 'Côte d''Ivoire', 'Åland Islands', "
                       "'Germany', 'Japan', 'Zimbabwe')"),
              6);
    EXPECT_EQ(rowCount("(SELECT DISTINCT COU_Name FROM lstCountries)"), 250);
}

TEST_F(NewDatabase, TheStockProgramOpensAndChecksIt)
{
    const QString path = homePath("locked.mdb");
    createDatabase(path, "secret");
    for (const QString& file : {database().path(), path}) {
        EXPECT_EQ(outputOf("sqlite3", {file, "PRAGMA integrity_check", "SELECT count(*) FROM lstTaskStatus"}),
                  "ok\n6\n")
            << qPrintable(file);
    }
}

TEST_F(NewDatabase, IsNeverMadeOverAnotherFileOrHalfway)
{
    const QByteArray content = readFile(database().path());
    const FolderSnapshot before = snapshotOf(homePath());
    EXPECT_EQ(errorOf([&] { createDatabase(database().path(), {}); }).number(), errorNumber::fileExists);
    errorOf([] { createDatabase(homePath("no/such/folder/new.mdb"), {}); });
    EXPECT_EQ(snapshotOf(homePath()), before);
}
