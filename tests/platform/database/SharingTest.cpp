#include "platform/database/DatabaseError.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/Items.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QFile>

TEST(Sharing, ARestoreWaitsUntilNobodyElseIsConnected)
{
    const QString path = newItemsFile("shared.mdb", {"Anna"});
    Connection source(newItemsFile("backup.mdb", {"Bert"}));
    Connection database(path);
    {
        Connection other(path);
        EXPECT_EQ(errorOf([&] { database.restoreFrom(source); }).number(), databaseError::inUse);
        EXPECT_EQ(itemNames(other), QStringList{"Anna"});
    }
    database.restoreFrom(source);
    EXPECT_EQ(itemNames(database), QStringList{"Bert"});
    Connection later(path);
    EXPECT_EQ(itemNames(later), QStringList{"Bert"});
}

TEST(Sharing, TheLastToLeaveRemovesTheSideFile)
{
    const QString path = newItemsFile("shared.mdb");
    const FolderSnapshot before = snapshotOf(homePath());
    {
        Connection first(path);
        auto second = std::make_unique<Connection>(path);
        second.reset();
        EXPECT_TRUE(QFile::exists(path + "-lock"));
    }
    EXPECT_EQ(snapshotOf(homePath()), before);
}

TEST(Sharing, ABackupHoldsWhatWasCommittedAndPassesTheStockCheck)
{
    const QString path = newItemsFile("shared.mdb", {"Anna", "Bert"});
    Connection database(path);
    Connection writer(path);
    Transaction unfinished(writer);
    writer.execute("INSERT INTO Items (Name) VALUES ('Carl')");

    const QString copy = homePath("copy.mdb");
    database.backupTo(copy);
    EXPECT_EQ(outputOf("sqlite3", {copy, "PRAGMA integrity_check", "SELECT group_concat(Name) FROM Items"}),
              "ok\nAnna,Bert\n");
    EXPECT_EQ(errorOf([&] { database.backupTo(path); }).number(), errorNumber::invalidArgument);
}

TEST(Sharing, ChangesByOthersChangeTheRevision)
{
    const QString path = newItemsFile("shared.mdb", {"Anna"});
    Connection database(path);
    Connection other(path);
    const Connection::Revision seen = database.revision();
    EXPECT_EQ(database.revision(), seen);
    other.execute("UPDATE Items SET Name = 'Bert'");
    EXPECT_NE(database.revision(), seen);
}
