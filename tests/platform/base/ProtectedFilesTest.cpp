#include "platform/base/ProtectedFiles.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/SettingsStore.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

void makeLink(const QString& target, const QString& link)
{
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

void makeHardLink(const QString& target, const QString& link)
{
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

class ProtectedFilesTest : public testing::Test {
protected:
    ProtectedFilesTest() { makeLink(homePath("data"), homePath("linked")); }

    const QString kept = [] {
        QDir().mkpath(homePath("data/sub"));
        writeTextFile(homePath("data/kept.db"), "kept");
        return homePath("data/kept.db");
    }();
    /// Not there yet.
    const QString side = homePath("data/kept.db-side");
    const ProtectedFiles protection{{{kept, "the kept file"}, {side, "its side file"}}};
};

TEST_F(ProtectedFilesTest, KnowsAFileByWhatItIsAndAnAbsentOneByItsFolderAndName)
{
    makeLink(kept, homePath("link.db"));
    makeLink(homePath("link.db"), homePath("chain.db"));
    makeLink(side, homePath("to-side"));
    makeHardLink(kept, homePath("hard.db"));
    const QString relative = QDir::current().relativeFilePath(kept);
    ASSERT_TRUE(QDir::isRelativePath(relative));
    const int opened = open(QFile::encodeName(kept).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    const auto closing = qScopeGuard([opened] { close(opened); });

    const struct {
        const char* spelling;
        QString path;
        std::optional<QString> role;
    } cases[] = {
        {"as given", kept, "the kept file"},
        {"relative", relative, "the kept file"},
        {"through ..", homePath("data/sub/../kept.db"), "the kept file"},
        {"through a folder's link", homePath("linked/kept.db"), "the kept file"},
        {"a link", homePath("link.db"), "the kept file"},
        {"a link to a link", homePath("chain.db"), "the kept file"},
        {"a hard link", homePath("hard.db"), "the kept file"},
        {"doubled slashes", homePath("data//sub/..//kept.db"), "the kept file"},
        {"an open descriptor of the process", QString("/proc/self/fd/%1").arg(opened), "the kept file"},
        {"a folder's name of the process", "/proc/self/cwd/" + relative, "the kept file"},
        {"an absent side file", side, "its side file"},
        {"an absent side file through a folder's link", homePath("linked/sub/../kept.db-side"), "its side file"},
        {"a link to an absent side file", homePath("to-side"), "its side file"},
        {"the same name elsewhere", homePath("data/sub/kept.db"), std::nullopt},
        {"a neighbour", homePath("data/kept.db2"), std::nullopt},
        {"the folder", homePath("data"), std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& [spelling, path, role] : cases)
        EXPECT_EQ(ProtectedFiles::roleAt(path), role) << spelling;

    // A file is no folder: such a name reaches nothing that could be written.
    EXPECT_THROW(writeTextFile(kept + '/', "other"), Error);
    EXPECT_THROW(createFile(kept + '/', "other"), Error);
    EXPECT_EQ(readFile(kept), "kept");
    EXPECT_EQ(QDir(homePath("data")).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.db"});
}

TEST_F(ProtectedFilesTest, TheWritersRefuseAndWriteNothing)
{
    makeHardLink(kept, homePath("hard.db"));
    const struct {
        const char* writer;
        std::function<void(const QString&)> write;
    } writers[] = {
        {"replaceFile", [](const QString& path) { writeTextFile(path, "other"); }},
        {"createFile", [](const QString& path) { createFile(path, "other"); }},
    };
    for (const auto& [writer, write] : writers) {
        for (const QString& path : {homePath("hard.db"), homePath("linked/kept.db-side")}) {
            try {
                write(path);
                ADD_FAILURE() << writer << " wrote " << qUtf8Printable(path);
            } catch (const Error& error) {
                EXPECT_EQ(error.number(), errorNumber::invalidArgument);
                EXPECT_EQ(error.description().section(' ', 0, 3), "The file cannot replace") << writer;
                EXPECT_TRUE(error.description().endsWith(' ' + path)) << writer;
            }
        }
        EXPECT_EQ(readFile(kept), "kept") << writer;
        EXPECT_FALSE(QFileInfo::exists(side)) << writer;
        EXPECT_EQ(QDir(homePath("data")).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.db"}) << writer;
    }
}

TEST_F(ProtectedFilesTest, APathThatTurnsIntoALinkWhileBeingWrittenDoesNotReachTheFile)
{
    // Another program puts a link to the protected file in place of an ordinary one, and back, over and over.
    const QString path = homePath("report.html");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray plain = QFile::encodeName(homePath("plain.tmp"));
    const QByteArray linked = QFile::encodeName(homePath("linked.tmp"));
    writeTextFile(path, "report");
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        while (!done) {
            symlink(QFile::encodeName(kept).constData(), linked.constData());
            rename(linked.constData(), name.constData());
            close(open(plain.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            rename(plain.constData(), name.constData());
        }
    });
    QElapsedTimer time;
    time.start();
    while (time.elapsed() < 1000 && readFile(kept) == "kept") {
        try {
            writeTextFile(path, "other");
        } catch (const Error&) {
            // Refused, or the name was gone for a moment.
        }
    }
    done = true;
    swapper.join();
    EXPECT_EQ(readFile(kept), "kept");
}

TEST_F(ProtectedFilesTest, AFileIsFreeOnceItsProtectionEnds)
{
    const QString other = homePath("data/other.db");
    {
        const ProtectedFiles more{{{other, "another"}}};
        EXPECT_EQ(ProtectedFiles::roleAt(other), "another");
    }
    EXPECT_EQ(ProtectedFiles::roleAt(other), std::nullopt);
    EXPECT_EQ(ProtectedFiles::roleAt(kept), "the kept file");
    writeTextFile(other, "free");
    EXPECT_EQ(readFile(other), "free");
}

TEST(ProtectedSettings, TheSettingsFileIsProtectedOnceRead)
{
    SettingsStore settings("Zudu");
    ASSERT_TRUE(settings.write("Key", "value"));
    const QByteArray before = readFile(settings.path());
    EXPECT_THROW(writeTextFile(settings.path(), "other"), Error);
    EXPECT_EQ(readFile(settings.path()), before);
    EXPECT_EQ(ProtectedFiles::roleAt(settings.path()), "the settings file");
}

} // namespace
