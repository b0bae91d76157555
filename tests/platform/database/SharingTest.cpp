#include "platform/base/Files.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/Items.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Home.h"
#include "tests/support/Peer.h"
#include "tests/support/Values.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

namespace {

/// A file of `count` items named `prefix` and a number, each with 4 KiB of content, and its path.
QString newLargeItemsFile(const QString& name, const QString& prefix, int count)
{
    const QString path = newItemsFile(name);
    Connection database(path);
    database.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO Items (Name, Content) SELECT ? || i, randomblob(4096) FROM n",
                     {count, prefix});
    return path;
}

qint64 sizeOf(const QString& path)
{
    std::error_code missing;
    const auto size = std::filesystem::file_size(QFile::encodeName(path).toStdString(), missing);
    return missing ? 0 : qint64(size);
}

/// Whether the file's items are exactly those of `other`.
bool holdsItemsOf(Connection& database, const QString& other)
{
    database.execute("ATTACH ? AS other", {other});
    const bool same =
        database.queryInteger("SELECT (SELECT count(*) FROM Items) = (SELECT count(*) FROM other.Items) "
                              "AND NOT EXISTS (SELECT * FROM Items EXCEPT SELECT * FROM other.Items)") == 1;
    database.execute("DETACH other");
    return same;
}

} // namespace

TEST(Sharing, ARestoreCutOffAtAnyMomentLeavesTheOldDataOrTheNew)
{
    const QString oldData = newLargeItemsFile("old.mdb", "old ", 2000);
    const QString newData = newLargeItemsFile("new.mdb", "new ", 4000);
    const QString path = homePath("live.mdb");
    const qint64 oldSize = sizeOf(oldData);
    // The journal fills with the old pages, then the file grows to the new size: together they count up to that.
    const qint64 fullProgress = sizeOf(newData);

    // Cut off before it starts, at points of the way, and never.
    constexpr double never = 2;
    for (const double cutAt : {0.0, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, never}) {
        SCOPED_TRACE(cutAt);
        if (!QFile::exists(path)) {
            ASSERT_TRUE(QFile::copy(oldData, path));
        }
        {
            Peer restorer({"restore", path, newData});
            ASSERT_EQ(restorer.nextLine(), "ready");
            if (cutAt > 0)
                restorer.send("go");
            const auto progress = [&] { return sizeOf(path + "-journal") + std::max(sizeOf(path) - oldSize, 0LL); };
            while (!restorer.ended() && progress() < cutAt * fullProgress) {
            }
            restorer.kill();
        }
        bool isOld = false;
        bool isNew = false;
        {
            Connection database(path);
            database.checkIntegrity();
            isOld = holdsItemsOf(database, oldData);
            isNew = holdsItemsOf(database, newData);
        }
        EXPECT_TRUE(isOld != isNew);
        EXPECT_TRUE(cutAt != 0 || isOld);
        EXPECT_TRUE(cutAt != never || isNew);
        if (isNew)
            QFile::remove(path);
    }
}

namespace {

/// The files of the folder, hidden ones too.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

TEST(Sharing, NoWriterReplacesADatabaseThatAnotherProgramHasOpen)
{
    const QString path = newItemsFile("shared.mdb", {"Anna"});
    const QString link = homePath("link.mdb");
    ASSERT_EQ(symlink("shared.mdb", QFile::encodeName(link).constData()), 0);
    Connection database(newItemsFile("mine.mdb", {"Bert"}));
    const auto refusals = [&](const QString& role) {
        const struct {
            const char* writer;
            QString target;
            std::function<void()> write;
            QString refusal;
        } writers[] = {
            {"a backup", path, [&] { database.backupTo(path); }, "The backup cannot replace " + role + ' ' + path},
            {"a backup through a link", link, [&] { database.backupTo(link); },
             "The backup cannot replace " + role + ' ' + link},
            {"a file", path, [&] { writeTextFile(path, "export"); }, "The file cannot replace " + role + ' ' + path},
            {"its journal", path + "-journal", [&] { writeTextFile(path + "-journal", "export"); },
             "The file cannot replace the journal of " + role + ' ' + path + "-journal"},
            {"its lock file", path + "-lock", [&] { writeTextFile(path + "-lock", "export"); },
             "The file cannot replace the lock file of " + role + ' ' + path + "-lock"},
        };
        for (const auto& [writer, target, write, refusal] : writers)
            EXPECT_EQ(errorOf(write).description(), refusal) << writer;
        EXPECT_EQ(outputOf("sqlite3", {path, "SELECT group_concat(Name) FROM Items"}), "Anna\n");
    };
    {
        Peer holder({"hold", path});
        ASSERT_EQ(holder.nextLine(), "open");
        refusals("a database open in another program");
    }
    {
        // A journal that a writer left when it died shows that the file is in use as well.
        writeTextFile(path + "-journal", "");
        const auto removing = qScopeGuard([&] { QFile::remove(path + "-journal"); });
        EXPECT_EQ(errorOf([&] { database.backupTo(path); }).description(),
                  "The backup cannot replace a database open in another program " + path);
    }
    // Once nobody has it open, it is an older backup, which a backup may replace.
    database.backupTo(link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(outputOf("sqlite3", {path, "SELECT group_concat(Name) FROM Items"}), "Bert\n");
}

TEST(Sharing, ABackupCutOffLeavesNothingThatOutlivesTheNextBackup)
{
    const QString path = newLargeItemsFile("shared.mdb", "item ", 6000);
    const QString folder = homePath("backups");
    ASSERT_TRUE(QDir().mkpath(folder));
    // This program has backed up into the folder before the other one is killed there.
    Connection database(path);
    database.backupTo(folder + "/earlier.mdb");
    {
        Peer backer({"backup", path, folder + "/cut.mdb"});
        ASSERT_EQ(backer.nextLine(), "ready");
        backer.send("go");
        while (!backer.ended() && filesIn(folder).size() < 2) {
        }
        backer.kill();
    }
    // The copy had begun, so that something of it was left behind.
    ASSERT_GT(filesIn(folder).size(), 1);
    ASSERT_FALSE(filesIn(folder).contains("cut.mdb"));

    // A file of the user's that looks a little like one of ours stays.
    const QString own = folder + "/.notes.mdb.0123456789abcdef.tmp";
    writeTextFile(own, "mine");
    database.backupTo(folder + "/whole.mdb");
    EXPECT_THAT(filesIn(folder), testing::ElementsAre(".notes.mdb.0123456789abcdef.tmp", "earlier.mdb", "whole.mdb"));
}

TEST(Sharing, ABackupIsNeverReadableByMoreUsersThanTheDatabase)
{
    const QString path = newItemsFile("shared.mdb", {"Anna"});
    Connection database(path);
    const mode_t umaskBefore = umask(0);
    for (const mode_t mode : {0600, 0640, 0664}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
        const QString copy = homePath(QString("copy%1.mdb").arg(mode, 0, 8));
        database.backupTo(copy);
        EXPECT_EQ(permissionsOf(copy), mode);
        // Replacing a backup that was readable by all.
        ASSERT_EQ(chmod(QFile::encodeName(copy).constData(), 0666), 0);
        database.backupTo(copy);
        EXPECT_EQ(permissionsOf(copy), mode);
    }
    umask(umaskBefore);
}
