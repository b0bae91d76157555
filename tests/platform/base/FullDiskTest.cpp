// Every writer of whole files on a full disk, on a file that may grow no more, and the permissions of what it writes.

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/SettingsStore.h"
#include "platform/base/StagedFile.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Home.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/Values.h"

#include <QDir>
#include <QIODevice>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// More than a disk with `room` free holds, and more than a QFile writes in one piece.
const QByteArray large(256 * 1024, 'x');
constexpr qint64 room = 64 * 1024;

struct Writer {
    const char* name;
    std::function<void(const QString& path)> write;
};

const Writer writers[] = {
    {"one long write", [](const QString& path) { replaceFile(path, large); }},
    {"many short writes",
     [](const QString& path) {
         replaceFile(path, [](QIODevice& device) {
             for (int line = 0; line < 20'000; ++line)
                 device.write("a line of a long list\n");
         });
     }},
    {"a new file", [](const QString& path) { createFile(path, large, 0640); }},
    {"a new file written by parts",
     [](const QString& path) {
         StagedFile file(path);
         writeStaged(file, [](QIODevice& device) { device.write(large); });
         file.publishAsNew();
     }},
};

/// Runs every writer on `folder`, twice: on a new name and over a file that is there; each fails as a full disk
/// and leaves the folder as it was.
void expectFullDiskForEveryWriter(const QString& folder, const std::function<QStringList()>& files)
{
    const QString old = folder + "/old.txt";
    writeTextFile(old, "what was there");
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString path = folder + "/new.txt";
        const Error failure = errorOf([&] { writer.write(path); });
        EXPECT_EQ(failure.number(), errorNumber::diskFull);
        EXPECT_THAT(failure.description().toStdString(), HasSubstr(path.toStdString()));
        EXPECT_THAT(files(), ElementsAre("old.txt"));
        if (writer.name != std::string("a new file")) {
            EXPECT_EQ(errorOf([&] { writer.write(old); }).number(), errorNumber::diskFull);
            EXPECT_EQ(readTextFile(old), "what was there");
            EXPECT_THAT(files(), ElementsAre("old.txt"));
        }
    }
}

} // namespace

TEST(FullDisk, EveryWriterFailsOnAFullDiskAndLeavesNothing)
{
    const SmallDisk disk;
    SKIP_WITHOUT(disk);
    writeTextFile(disk.path("old.txt"), "what was there");
    disk.fill(room);
    expectFullDiskForEveryWriter(disk.path(), [&] { return disk.files(); });
}

TEST(FullDisk, EveryWriterFailsOnAFileGrownPastItsLimit)
{
    const QString folder = homePath("limited");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeTextFile(folder + "/old.txt", "what was there");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = room;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    expectFullDiskForEveryWriter(folder,
                                 [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
}

TEST(FullDisk, TheSettingsFileStaysWholeAndTheValueHoldsForThisProcess)
{
    const SmallDisk disk;
    SKIP_WITHOUT(disk);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
    SettingsStore settings("FullDisk");
    ASSERT_TRUE(settings.write("Short", "kept"));
    EXPECT_EQ(settings.failure(), std::nullopt);
    const QByteArray before = readFile(settings.path());
    const QString full = "There is not enough space on the disk for " + settings.path();
    // A value longer than the room left, then a short one once nothing is left, not even for the lock beside it.
    for (const auto& [free, value] :
         {std::pair(room, QString(int(room) * 2, 'v')), std::pair(qint64(0), QString("short"))}) {
        SCOPED_TRACE(free);
        disk.fill(free);
        EXPECT_FALSE(settings.write("Long", value));
        EXPECT_EQ(settings.failure(), full);
        EXPECT_EQ(readFile(settings.path()), before);
        EXPECT_EQ(settings.read("Long"), value);
        EXPECT_THAT(disk.files(), ElementsAre("FullDisk.ini"));
    }
    // With room again, a write succeeds, the failure is over, and what was not written before is written with it.
    ASSERT_TRUE(QFile::remove(disk.path(".filling")));
    EXPECT_TRUE(settings.write("Short", "written"));
    EXPECT_EQ(settings.failure(), std::nullopt);
    EXPECT_EQ(settings.read("Long"), "short");
    EXPECT_EQ(readTextFile(settings.path()), "[Settings]\nLong=short\nShort=written\n");
}

TEST(WrittenFiles, AreNeverExecutableNorMoreOpenThanTheUmaskAllows)
{
    struct Case {
        mode_t umask;
        mode_t wanted;
        mode_t given;
    };
    const Case cases[] = {{022, 0777, 0644}, {022, 0666, 0644}, {077, 0664, 0600}, {0, 0777, 0666}, {0, 0640, 0640}};
    const mode_t umaskBefore = umask(0);
    for (const auto& [mask, wanted, given] : cases) {
        SCOPED_TRACE(QString("%1 under umask %2").arg(wanted, 0, 8).arg(mask, 0, 8).toStdString());
        umask(mask);
        const QString created = homePath("created.txt");
        const QString replaced = homePath("replaced.txt");
        QFile::remove(created);
        createFile(created, "new", wanted);
        EXPECT_EQ(permissionsOf(created), given);
        replaceFile(replaced, "new", wanted);
        EXPECT_EQ(permissionsOf(replaced), given);
        // Without a mode, a replaced file keeps its permissions, but execute, and only what the umask allows.
        ASSERT_EQ(chmod(QFile::encodeName(replaced).constData(), wanted), 0);
        replaceFile(replaced, "again");
        EXPECT_EQ(permissionsOf(replaced), given);
        {
            StagedFile staged(homePath("staged.txt"), wanted);
            EXPECT_EQ(permissionsOf(staged.path()), given);
        }
    }
    umask(umaskBefore);
}
