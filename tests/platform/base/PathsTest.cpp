#include "platform/base/Paths.h"

#include "platform/base/Files.h"
#include "tests/support/Home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

namespace {

const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

TEST(PrivateTemporaryFolder, IsTheUsersAloneUnderANameOfItsOwnAndComesBackWhenRemoved)
{
    const QString folder = privateTemporaryFolder();
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.absolutePath(), QDir::tempPath());
    EXPECT_EQ(QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);
    EXPECT_EQ(privateTemporaryFolder(), folder) << "one folder for the process";

    ASSERT_TRUE(QDir(folder).removeRecursively());
    const QString again = privateTemporaryFolder();
    EXPECT_TRUE(QFileInfo(again).isDir());
    EXPECT_NE(again, folder);

    enterNewHome();
    EXPECT_EQ(QFileInfo(privateTemporaryFolder()).absolutePath(), QDir::tempPath())
        << "it follows the temporary folder";
}

TEST(PrivateTemporaryFolderDeathTest, GoesWithWhatItHoldsWhenTheProcessEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test again from the start, in a home of its own that goes when it ends; it works in the
    // parent's.
    if (!qEnvironmentVariableIsSet("KESTROVA_PARENT_HOME"))
        qputenv("KESTROVA_PARENT_HOME", QFile::encodeName(homePath()));
    const QDir parent(QFile::decodeName(qgetenv("KESTROVA_PARENT_HOME")));
    const auto endAfterUse = [&] {
        parent.mkpath("shared");
        qputenv("TMPDIR", QFile::encodeName(parent.filePath("shared")));
        const QString folder = privateTemporaryFolder();
        writeTextFile(folder + "/zudu1.wav", "RIFF");
        writeTextFile(parent.filePath("folder.txt"), folder);
        std::exit(0);
    };
    EXPECT_EXIT(endAfterUse(), testing::ExitedWithCode(0), "");
    qunsetenv("KESTROVA_PARENT_HOME");
    const QString folder = readTextFile(parent.filePath("folder.txt"));
    EXPECT_TRUE(folder.startsWith(parent.filePath("shared/")));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(PrivateTemporaryFolderDeathTest, WhatAKilledProgramLeftGoesWhenTheNextOneMakesItsFolder)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // As above, the child runs this test again from the start and works in the parent's home.
    if (!qEnvironmentVariableIsSet("KESTROVA_PARENT_HOME"))
        qputenv("KESTROVA_PARENT_HOME", QFile::encodeName(homePath()));
    const QDir parent(QFile::decodeName(qgetenv("KESTROVA_PARENT_HOME")));
    const QString shared = parent.filePath("shared");
    const auto useShared = [&] {
        parent.mkpath("shared");
        qputenv("TMPDIR", QFile::encodeName(shared));
    };
    const auto killedAfterUse = [&] {
        useShared();
        const QString folder = privateTemporaryFolder();
        writeTextFile(folder + "/zudu1.wav", "RIFF");
        writeTextFile(parent.filePath("killed.txt"), folder);
        raise(SIGKILL);
    };

    useShared();
    ASSERT_TRUE(QDir(shared).mkpath("kestrova-notes")) << "a folder of that name that is not one of ours";
    const QString inUse = privateTemporaryFolder();
    writeTextFile(inUse + "/zudu1.wav", "RIFF");
    EXPECT_EXIT(killedAfterUse(), testing::KilledBySignal(SIGKILL), "");
    qunsetenv("KESTROVA_PARENT_HOME");
    const QString left = readTextFile(parent.filePath("killed.txt"));
    ASSERT_TRUE(left.startsWith(shared + '/'));
    ASSERT_TRUE(QFileInfo::exists(left + "/zudu1.wav")) << "nothing could remove it";
    EXPECT_TRUE(QFileInfo::exists(inUse + "/zudu1.wav")) << "the killed program left a folder in use alone";

    ASSERT_TRUE(QDir(inUse).removeRecursively());
    const QString next = privateTemporaryFolder();
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo(next).isDir());
    EXPECT_TRUE(QFileInfo(shared + "/kestrova-notes").isDir());
}

} // namespace
