#include "platform/base/Files.h"
#include "platform/database/DatabaseError.h"
#include "tests/platform/database/Items.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Home.h"
#include "tests/support/Peer.h"
#include "tests/support/Values.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

constexpr std::chrono::milliseconds shortWait{100};

/// Whatever keeps a file bad while it lives, such as another program that holds a lock.
using Keeper = std::shared_ptr<void>;
/// Makes the file `path` bad in one way.
using Spoiler = std::function<Keeper(const QString& path)>;

Keeper cutTo(const QString& path, qint64 size)
{
    QFile(path).resize(size);
    return nullptr;
}

struct BadFile {
    const char* what;
    Spoiler spoil;
    int number;
    const char* text;
};

const BadFile badFiles[] = {
    {"missing",
     [](const QString& path) -> Keeper {
         QFile::remove(path);
         return nullptr;
     },
     errorNumber::fileNotFound, "Could not find the database file"},
    {"empty", [](const QString& path) { return cutTo(path, 0); }, errorNumber::badFileFormat, "empty"},
    {"cut within a page", [](const QString& path) { return cutTo(path, QFile(path).size() - 100); },
     databaseError::damaged, "damaged"},
    {"cut after its first page", [](const QString& path) { return cutTo(path, 4096); }, databaseError::damaged,
     "damaged"},
    {"a text file",
     [](const QString& path) -> Keeper {
         QFile::remove(path);
         createFile(path, QByteArray("Name;Phone\nAnna;555 0100\n").repeated(500));
         return nullptr;
     },
     errorNumber::badFileFormat, "Unrecognized database format"},
    {"read-only",
     [](const QString& path) -> Keeper {
         QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         return nullptr;
     },
     errorNumber::permissionDenied, "read-only"},
    {"in a write transaction of another program",
     [](const QString& path) -> Keeper {
         auto peer = std::make_shared<Peer>(QStringList{"lock", path});
         EXPECT_EQ(peer->nextLine(), "locked");
         return peer;
     },
     databaseError::locked, "locked by another user"},
};

} // namespace

TEST(Opening, ABadFileIsAClearErrorAndStaysAsItWas)
{
    for (const BadFile& bad : badFiles) {
        SCOPED_TRACE(bad.what);
        enterNewHome();
        // Big enough to have many pages.
        const QString path = newItemsFile("bad.mdb", QStringList(2000, QString(100, 'x')));
        const Keeper keeper = bad.spoil(path);
        const FolderSnapshot before = snapshotOf(homePath());

        const Error error = errorOf([&] { Connection(path, {}, Connection::ReadWrite, shortWait); });
        EXPECT_EQ(error.number(), bad.number);
        EXPECT_THAT(error.description(), HasText(bad.text));
        EXPECT_THAT(error.description(), HasText(path));
        EXPECT_EQ(snapshotOf(homePath()), before);
    }
}

TEST(Opening, AWrongPasswordIsRefusedAndChangesNothing)
{
    const QString path = newItemsFile("secret.mdb", {"Anna"}, "s3cret;Data Source=other.mdb");
    const FolderSnapshot before = snapshotOf(homePath());

    for (const char* guess : {"", "S3CRET;Data Source=other.mdb", "s3cret"}) {
        const Error error = errorOf([&] { Connection(path, guess); });
        EXPECT_EQ(error.number(), databaseError::wrongPassword) << guess;
        EXPECT_THAT(error.description(), HasText("Not a valid password"));
    }
    EXPECT_EQ(snapshotOf(homePath()), before);

    Connection database(path, "s3cret;Data Source=other.mdb");
    EXPECT_EQ(itemNames(database), QStringList{"Anna"});
}

TEST(Opening, AFileWithoutPasswordTakesAnyAndOpeningLeavesNoTrace)
{
    const QString path = newItemsFile("open.mdb", {"Anna"});
    const FolderSnapshot before = snapshotOf(homePath());
    {
        Connection database(path, "anything");
        Connection reader(path, {}, Connection::ReadOnly);
        EXPECT_EQ(itemNames(reader), QStringList{"Anna"});
    }
    EXPECT_EQ(snapshotOf(homePath()), before);
}

TEST(Opening, CreatingRefusesAnExistingFileAndLeavesNothingAfterAFailure)
{
    const QString path = newItemsFile("taken.mdb", {"Anna"});
    const QByteArray content = readFile(path);
    EXPECT_EQ(errorOf([&] { newItemsFile("taken.mdb"); }).number(), errorNumber::fileExists);
    EXPECT_EQ(readFile(path), content);

    QFile::remove(path);
    const FolderSnapshot before = snapshotOf(homePath());
    errorOf(
        [&] { Connection::create(path, {}, [](Connection& database) { database.execute("CREATE TABLE Broken ("); }); });
    EXPECT_EQ(snapshotOf(homePath()), before);
}

TEST(Opening, CreatingRefusesTheNamesOfAnOpenDatabasesSideFiles)
{
    const QString path = newItemsFile("open.mdb", {"Anna"});
    const Connection database(path);
    for (const QString& side : {path + "-journal", path + "-lock"}) {
        SCOPED_TRACE(side.toStdString());
        QFile::remove(side);
        const FolderSnapshot before = snapshotOf(homePath());
        EXPECT_THAT(errorOf([&] { newItemsFile(QFileInfo(side).fileName()); }).description().toStdString(),
                    testing::HasSubstr("cannot replace"));
        EXPECT_EQ(snapshotOf(homePath()), before);
    }
}

TEST(Opening, AFileWithAWriteAheadLogGoesBackToARollbackJournal)
{
    const QString path = newItemsFile("items.mdb", {"a"});
    Connection(path).execute("PRAGMA journal_mode = WAL");
    ASSERT_EQ(Connection(path, {}, Connection::ReadOnly).query("PRAGMA journal_mode").text(0), "wal");

    Connection database(path);
    EXPECT_EQ(database.query("PRAGMA journal_mode").text(0), "delete");
    EXPECT_EQ(itemNames(database), QStringList{"a"});
}
