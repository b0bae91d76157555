#include "platform/base/StagedFile.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Set in the environment of the child that writes: the file it replaces, and the data folder of its parent.
constexpr char childVariable[] = "KESTROVA_WRITING_CHILD";

/// The child: begins to replace the file and stops for good half-way, to be killed there.
class WritingChild : public testing::Test {
    void TestBody() override
    {
        const QStringList task = qEnvironmentVariable(childVariable).split('\n');
        qputenv("XDG_DATA_HOME", QFile::encodeName(task.value(1)));
        // A killed child would leave its own home behind.
        QDir(homePath()).removeRecursively();
        replaceFile(task.value(0), [](QIODevice& file) {
            file.write("half");
            std::fputs("writing\n", stdout);
            std::fflush(stdout);
            for (;;)
                pause();
        });
    }
};

// Only the child has it, so that no ordinary run of the tests sees it.
const bool childRegistered = qEnvironmentVariableIsSet(childVariable) &&
                             (testing::RegisterTest("WritingChild", "StopsHalfWay", nullptr, nullptr, __FILE__,
                                                    __LINE__, []() -> testing::Test* { return new WritingChild; }),
                              true);

/// A child that is writing `target` until it is killed.
class Writer {
public:
    explicit Writer(const QString& target)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(childVariable, target + '\n' + qEnvironmentVariable("XDG_DATA_HOME"));
        mProcess.setProcessEnvironment(environment);
        mProcess.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WritingChild.*"});
        // Google Test has its say first.
        while (!mWriting && mProcess.waitForReadyRead(60'000)) {
            while (mProcess.canReadLine())
                mWriting = mWriting || mProcess.readLine() == "writing\n";
        }
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { kill(); }

    bool writing() const { return mWriting; }
    void kill()
    {
        mProcess.kill();
        mProcess.waitForFinished();
    }

private:
    QProcess mProcess;
    bool mWriting = false;
};

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

/// The records of folders, which are links to them.
QStringList recordsIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(StagedFile, WhatAKilledWriterLeftGoesAndWhatIsBeingWrittenStays)
{
    const QString folder = homePath("out");
    ASSERT_TRUE(QDir().mkpath(folder));
    // A killed process leaves its staged file, and the engine's journal of it, with no lock on them.
    const QString abandoned = folder + "/.list.csv.00112233445566aa" + StagedFile::suffix;
    writeTextFile(abandoned, "half");
    writeTextFile(abandoned + "-journal", "pages");
    writeTextFile(folder + "/.other.mdb.00112233445566bb" + StagedFile::suffix + "-journal", "orphan");
    // What the user made stays, even when it is much like ours.
    const QStringList own = {".list.csv.0123.kestrova-partial", "list.csv.00112233445566aa.tmp",
                             "notes" + QString(StagedFile::suffix)};
    for (const QString& name : own)
        writeTextFile(folder + '/' + name, "mine");

    // Links of our names, which another user could plant in a shared folder, are not followed.
    const QString theirs = homePath("theirs.txt");
    writeTextFile(theirs, "theirs");
    for (const QString& name : {".a.txt.00112233445566dd" + QString(StagedFile::suffix),
                                ".b.txt.00112233445566ee" + QString(StagedFile::suffix) + "-journal"})
        ASSERT_EQ(symlink(QFile::encodeName(theirs).constData(), QFile::encodeName(folder + '/' + name).constData()),
                  0);

    const StagedFile writing(folder + "/report.csv");
    StagedFile::removeLeftovers(folder);
    StagedFile::removeRecordedLeftovers();
    EXPECT_EQ(readTextFile(theirs), "theirs");
    QStringList expected = own + QStringList{QFileInfo(writing.path()).fileName(),
                                             ".a.txt.00112233445566dd" + QString(StagedFile::suffix)};
    expected.sort();
    EXPECT_EQ(filesIn(folder), expected);

    // The first file written into a folder clears it too.
    const QString other = homePath("other");
    ASSERT_TRUE(QDir().mkpath(other));
    QFile left(other + "/.list.csv.00112233445566cc" + StagedFile::suffix);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly) && left.write("half") == 4);
    left.close();
    writeTextFile(other + "/list.csv", "new");
    EXPECT_THAT(filesIn(other), ElementsAre("list.csv"));
    EXPECT_TRUE(QFile::exists(writing.path()));
}

TEST(StagedFile, AReplacedFileKeepsItsPermissionsAndItsLinks)
{
    const QString path = homePath("private.txt");
    writeTextFile(path, "old");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QString link = homePath("link.txt");
    ASSERT_TRUE(QFile::link(path, link));

    writeTextFile(link, "new");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readTextFile(path), "new");
    EXPECT_EQ(permissionsOf(path), 0600u);
    EXPECT_THAT(filesIn(homePath()), testing::Contains("link.txt"));
    EXPECT_EQ(errorOf([&] { createFile(link, "x"); }).number(), errorNumber::fileExists);
}

TEST(StagedFile, WhatKilledWritersLeftAnywhereGoesAtTheNextStartAndWhatIsBeingWrittenStays)
{
    const QString records = localDataFolder() + "/unfinished";
    QStringList folders;
    std::vector<std::unique_ptr<Writer>> writers;
    for (const char* name : {"a", "b", "c"}) {
        folders += homePath(name);
        ASSERT_TRUE(QDir().mkpath(folders.back()));
        writers.push_back(std::make_unique<Writer>(folders.back() + "/list.csv"));
        ASSERT_TRUE(writers.back()->writing());
    }
    // A record that names a file of the user's own is no reason to remove it.
    const QString own = homePath("a/.notes.txt.00112233445566aa.kestrova-partial.txt");
    writeTextFile(own, "mine");
    ASSERT_EQ(symlink(QFile::encodeName(own).constData(), QFile::encodeName(records + "/mine").constData()), 0);

    writers[0]->kill();
    writers[2]->kill();
    // The journal that the database engine may have left beside a staged database goes with it.
    const QString killed = folders[2] + '/' + filesIn(folders[2]).value(0);
    QFile journal(killed + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly) && journal.write("pages") == 5);
    journal.close();
    StagedFile::removeRecordedLeftovers();
    EXPECT_THAT(filesIn(folders[0]), ElementsAre(".notes.txt.00112233445566aa.kestrova-partial.txt"));
    EXPECT_THAT(filesIn(folders[1]), testing::SizeIs(1));
    EXPECT_THAT(filesIn(folders[2]), IsEmpty());
    EXPECT_THAT(recordsIn(records), testing::SizeIs(1));

    writers[1]->kill();
    StagedFile::removeRecordedLeftovers();
    EXPECT_THAT(filesIn(folders[1]), IsEmpty());
    EXPECT_THAT(recordsIn(records), IsEmpty());
    EXPECT_EQ(readTextFile(own), "mine");
}

TEST(StagedFile, AFolderHasOneRecordWhichAStartRemovesOnceNothingThereIsUnfinished)
{
    const QString records = localDataFolder() + "/unfinished";
    {
        const StagedFile dropped(homePath("dropped.txt"));
        EXPECT_THAT(recordsIn(records), testing::SizeIs(1));
    }
    for (const char* name : {"one.txt", "two.txt", "three.txt"})
        writeTextFile(homePath(name), "whole");
    ASSERT_TRUE(QDir().mkpath(homePath("other")));
    writeTextFile(homePath("other/four.txt"), "whole");
    EXPECT_THAT(recordsIn(records), testing::SizeIs(2));
    StagedFile::removeRecordedLeftovers();
    EXPECT_THAT(recordsIn(records), IsEmpty());
    EXPECT_EQ(QFileInfo(localDataFolder()).permissions() & 0x0077, 0);
}
