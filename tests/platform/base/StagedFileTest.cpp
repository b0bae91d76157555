#include "platform/base/StagedFile.h"

#include "platform/base/Files.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

using testing::ElementsAre;

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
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

    const StagedFile writing(folder + "/report.csv");
    StagedFile::removeLeftovers(folder);
    QStringList expected = own + QStringList{QFileInfo(writing.path()).fileName()};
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
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_THAT(filesIn(homePath()), testing::Contains("link.txt"));
    EXPECT_EQ(errorOf([&] { createFile(link, "x"); }).number(), errorNumber::fileExists);
}
