// Backups and new databases on a full disk, and the permissions of a backup.

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/database/Connection.h"
#include "tests/platform/database/Items.h"
#include "tests/support/Home.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/Values.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {

using testing::ElementsAre;

} // namespace

TEST(FullDisk, ABackupOrANewDatabaseFailsAndLeavesNeitherFileNorJournal)
{
    const QString path = newItemsFile("items.mdb", {"Anna"});
    Connection database(path);
    database.execute("INSERT INTO Items (Name, Content) SELECT 'Filler', randomblob(200000)");
    const SmallDisk disk;
    SKIP_WITHOUT(disk);
    writeTextFile(disk.path("old.mdb"), "an older backup");
    disk.fill(64 * 1024);

    const auto filled = [](Connection& created) {
        created.execute("CREATE TABLE Filler (Content BLOB)");
        created.execute("INSERT INTO Filler VALUES (randomblob(200000))");
    };
    const struct {
        const char* name;
        std::function<void(const QString&)> write;
    } writers[] = {{"a backup", [&](const QString& target) { database.backupTo(target); }},
                   {"a new database", [&](const QString& target) { Connection::create(target, {}, filled); }}};
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString target = disk.path("new.mdb");
        const Error failure = errorOf([&] { writer.write(target); });
        EXPECT_EQ(failure.number(), errorNumber::diskFull);
        EXPECT_EQ(failure.description(), "There is not enough space on the disk for " + target);
        EXPECT_THAT(disk.files(), ElementsAre("old.mdb"));
    }
    EXPECT_EQ(errorOf([&] { database.backupTo(disk.path("old.mdb")); }).number(), errorNumber::diskFull);
    EXPECT_EQ(readTextFile(disk.path("old.mdb")), "an older backup");
    EXPECT_THAT(disk.files(), ElementsAre("old.mdb"));
}

TEST(Sharing, ABackupOfADatabaseOpenToAllIsNeitherExecutableNorMoreOpenThanTheUmaskAllows)
{
    const QString path = newItemsFile("open.mdb", {"Anna"});
    Connection database(path);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0777), 0);
    const mode_t umaskBefore = umask(022);
    database.backupTo(homePath("backup.mdb"));
    umask(umaskBefore);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(homePath("backup.mdb")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}
