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
#include <QStandardPaths>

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
    makeLink("../kept.db", homePath("data/sub/up.db"));
    makeLink("../kept.db-side", homePath("data/sub/up.db-side"));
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
        {"a relative link, read from its own folder", homePath("data/sub/up.db"), "the kept file"},
        {"a relative link in a folder reached through a link", homePath("linked/sub/up.db"), "the kept file"},
        {"a relative link to an absent side file", homePath("data/sub/up.db-side"), "its side file"},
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

TEST_F(ProtectedFilesTest, AWriteThroughLinksReachesTheFileThatTheSystemReachesAndNothingElse)
{
    // A chain of links, the last one relative.
    writeTextFile(homePath("final.csv"), "older");
    makeLink("final.csv", homePath("link2"));
    makeLink(homePath("link2"), homePath("link1"));
    // A relative link in a folder named through a link: ".." is the parent of the real folder, not of the link.
    QDir().mkpath(homePath("real/inner"));
    makeLink(homePath("real/inner"), homePath("alias"));
    makeLink("../target.txt", homePath("real/inner/relative"));
    writeTextFile(homePath("real/target.txt"), "older");
    writeTextFile(homePath("target.txt"), "never named");
    // A link that leads to nowhere yet, in another folder.
    makeLink("../real/made.txt", homePath("data/dangling"));

    const struct {
        const char* spelling;
        QString path;
        QString reached;
    } cases[] = {
        {"a chain of links", homePath("link1"), homePath("final.csv")},
        {"a relative link in a linked folder", homePath("alias/relative"), homePath("real/target.txt")},
        {"a link to nowhere", homePath("data/dangling"), homePath("real/made.txt")},
    };
    for (const auto& [spelling, path, reached] : cases) {
        EXPECT_EQ(reachedPath(path), reached) << spelling;
        writeTextFile(path, "new");
        EXPECT_EQ(readFile(reached), "new") << spelling;
    }
    EXPECT_EQ(readFile(homePath("target.txt")), "never named");
    for (const char* link : {"link1", "link2", "alias", "alias/relative", "data/dangling"})
        EXPECT_TRUE(QFileInfo(homePath(link)).isSymLink()) << link;
    for (const char* folder : {"", "real", "real/inner"})
        EXPECT_EQ(QDir(homePath(folder)).entryList({".*partial*"}, QDir::Files | QDir::Hidden), QStringList())
            << folder;
}

TEST_F(ProtectedFilesTest, LinksThatTheSystemWouldNotFollowToTheEndAreNoFileToWrite)
{
    // A loop, and a chain one link longer than the system follows: opening either name fails, so no link of theirs
    // may become the file.
    makeLink(homePath("round2"), homePath("round1"));
    makeLink(homePath("round1"), homePath("round2"));
    writeTextFile(homePath("end.txt"), "end");
    QString chain = homePath("end.txt");
    QStringList links{homePath("round1"), homePath("round2")};
    for (int hop = 0; hop <= 40; ++hop) {
        links.append(homePath("chain" + QString::number(hop)));
        makeLink(chain, links.last());
        chain = links.last();
    }
    ASSERT_LT(open(QFile::encodeName(chain).constData(), O_RDONLY | O_CLOEXEC), 0);
    ASSERT_EQ(errno, ELOOP);

    for (const QString& path : {homePath("round1"), chain}) {
        for (const auto& write : std::initializer_list<std::function<void()>>{[&] { writeTextFile(path, "other"); },
                                                                              [&] { createFile(path, "other"); }}) {
            try {
                write();
                ADD_FAILURE() << "wrote " << qUtf8Printable(path);
            } catch (const Error& error) {
                EXPECT_EQ(error.description(), "Too many symbolic links: " + path);
            }
        }
    }
    for (const QString& link : links)
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << qUtf8Printable(link);
    EXPECT_EQ(readFile(homePath("end.txt")), "end");
    EXPECT_EQ(QDir(homePath()).entryList({".*partial*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ProtectedFilesTest, TheFileWritersReplaceNoDatabaseOpenOrNot)
{
    QByteArray database("SQLite format 3");
    database.append('\0');
    database.append(QByteArray(4080, 'x'));
    const QString path = homePath("closed.db");
    replaceFile(path, database);
    makeLink(path, homePath("to-closed"));
    for (const QString& spelling : {path, homePath("to-closed")}) {
        try {
            writeTextFile(spelling, "export");
            ADD_FAILURE() << "wrote " << qUtf8Printable(spelling);
        } catch (const Error& error) {
            EXPECT_EQ(error.description(), "The file cannot replace the database " + spelling);
        }
    }
    EXPECT_EQ(readFile(path), database);
    // Not a database: a text that begins alike, and an empty file.
    for (const QByteArray& other : {QByteArray("SQLite format 3 is a text"), QByteArray()}) {
        ASSERT_TRUE(QFile::remove(path));
        replaceFile(path, other);
        EXPECT_FALSE(isDatabaseFile(path)) << other.constData();
        writeTextFile(path, "export");
        EXPECT_EQ(readFile(path), "export");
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

TEST(ProtectedSettings, ALinkedSettingsFileIsWrittenWhereItLeadsUnlessThatIsProtected)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(config);
    QDir().mkpath(homePath("kept"));
    QByteArray database("SQLite format 3");
    database.append('\0');
    writeTextFile(homePath("kept/open.db"), "open");
    QDir().mkpath(homePath("kept/inner"));
    makeLink(homePath("kept/inner"), homePath("alias"));
    makeLink("../through.ini", homePath("kept/inner/through.ini"));
    replaceFile(homePath("kept/closed.db"), database);
    const ProtectedFiles open{{{homePath("kept/open.db"), "the open database"},
                               {homePath("kept/open.db-journal"), "the journal of the open database"}}};

    const struct {
        const char* application;
        QString target;
        std::optional<QString> role;
    } cases[] = {
        {"Own", "../kept/own.ini", std::nullopt},
        // Through a linked folder, whose ".." is the real folder's parent.
        {"Through", "../alias/through.ini", std::nullopt},
        {"Open", "../kept/open.db", "the open database"},
        {"Journal", homePath("kept/open.db-journal"), "the journal of the open database"},
        {"Closed", "../kept/closed.db", "a database"},
    };
    for (const auto& [application, target, role] : cases) {
        const QString link = config + '/' + application + ".ini";
        makeLink(target, link);
        SettingsStore settings(application);
        EXPECT_EQ(settings.write("Key", "value"), !role) << application;
        EXPECT_EQ(settings.read("Key"), "value") << application;
        if (role) {
            ASSERT_TRUE(settings.refusal()) << application;
            EXPECT_THAT(settings.refusal()->toStdString(), testing::HasSubstr(" leads to " + role->toStdString()));
        } else {
            EXPECT_EQ(settings.refusal(), std::nullopt) << application;
            EXPECT_TRUE(
                readTextFile(homePath("kept/" + settings.path().section('/', -1).toLower())).contains("Key=value"))
                << application;
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << application;
    }
    EXPECT_EQ(readFile(homePath("kept/open.db")), "open");
    EXPECT_EQ(readFile(homePath("kept/closed.db")), database);
    EXPECT_FALSE(QFileInfo::exists(homePath("through.ini")));
    EXPECT_FALSE(QFileInfo::exists(homePath("kept/open.db-journal")));
}

} // namespace
