#include "ZuduComponents/records/CContact.h"
#include "platform/base/Files.h"
#include "platform/base/SettingsStore.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/Home.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

/// Every writer that a user's path reaches, as the library offers it: false, with the error, when it refused.
class ProtectedTargetsTest : public ExchangeTest {
protected:
    struct Outcome {
        bool written;
        QString error;
    };

    Outcome exportAs(EXPORT_FILE_FORMAT format, const QString& path) const
    {
        CZuduIO io;
        EXPECT_TRUE(io.Connect2Session(session));
        const bool written = io.ExportFolder2File(*folder("Contacts"), path, format);
        return {written, io.GetEntireErrorDesc()};
    }

    Outcome saveAsText(const QString& path) const
    {
        const bool written = contact->Save2File(path);
        return {written, session->GetEntireErrorDesc()};
    }

    Outcome backUp(const QString& path) const
    {
        try {
            database().backupTo(path);
            return {true, {}};
        } catch (const Error& error) {
            return {false, error.description()};
        }
    }

    /// What each protected file holds; an absent one as null.
    std::map<QString, std::optional<QByteArray>> contents() const
    {
        std::map<QString, std::optional<QByteArray>> files;
        for (const QString& path :
             {database().path(), database().path() + "-journal", database().path() + "-lock", settingsPath})
            files[path] = QFileInfo::exists(path) ? std::optional(readFile(path)) : std::nullopt;
        return files;
    }

    const std::shared_ptr<CContact> contact = addContact("Kept");
    const QString settingsPath = [] {
        SettingsStore settings("Zudu");
        settings.write("LastDatabase", "here");
        return settings.path();
    }();
};

TEST_F(ProtectedTargetsTest, NoWriterReplacesTheDatabaseItsSideFilesOrTheSettingsUnderAnyName)
{
    const QString database = this->database().path();
    const QString home = homePath();
    QDir().mkpath(homePath("sub"));
    ASSERT_EQ(symlink(QFile::encodeName(database).constData(), QFile::encodeName(homePath("link.mdb")).constData()), 0);
    ASSERT_EQ(symlink(QFile::encodeName(home).constData(), QFile::encodeName(homePath("here")).constData()), 0);
    ASSERT_EQ(link(QFile::encodeName(database).constData(), QFile::encodeName(homePath("hard.mdb")).constData()), 0);
    ASSERT_TRUE(QFileInfo::exists(database + "-lock"));
    ASSERT_FALSE(QFileInfo::exists(database + "-journal"));

    const struct {
        const char* spelling;
        QString path;
        const char* role;
    } spellings[] = {
        {"the same path", database, "the open database"},
        {"relative", QDir::current().relativeFilePath(database), "the open database"},
        {"through ..", homePath("sub/../") + QFileInfo(database).fileName(), "the open database"},
        {"a symbolic link", homePath("link.mdb"), "the open database"},
        {"a hard link", homePath("hard.mdb"), "the open database"},
        {"the journal", database + "-journal", "the journal of the open database"},
        {"the journal through a linked folder", homePath("here/sub/../") + QFileInfo(database).fileName() + "-journal",
         "the journal of the open database"},
        {"the lock file", database + "-lock", "the lock file of the open database"},
        {"the settings file", settingsPath, "the settings file"},
    };
    const struct {
        const char* writer;
        std::function<Outcome(const QString&)> write;
    } writers[] = {
        {"text", [&](const QString& path) { return exportAs(EXP_FORMAT_TEXT, path); }},
        {"CSV", [&](const QString& path) { return exportAs(EXP_FORMAT_CSV, path); }},
        {"HTML", [&](const QString& path) { return exportAs(EXP_FORMAT_HTML, path); }},
        {"XML", [&](const QString& path) { return exportAs(EXP_FORMAT_XML, path); }},
        {"Access", [&](const QString& path) { return exportAs(EXP_FORMAT_ACCESS, path); }},
        {"item text file", [&](const QString& path) { return saveAsText(path); }},
        {"backup", [&](const QString& path) { return backUp(path); }},
    };

    const auto before = contents();
    const QStringList files = QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const auto& [spelling, path, role] : spellings) {
        for (const auto& [writer, write] : writers) {
            const Outcome outcome = write(path);
            EXPECT_FALSE(outcome.written) << writer << ", " << spelling;
            EXPECT_TRUE(outcome.error.contains(QString(" cannot replace ") + role + " " + path))
                << writer << ", " << spelling << ": " << qUtf8Printable(outcome.error);
        }
    }
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files);
    EXPECT_TRUE(addContact("After"));
    EXPECT_TRUE(this->database().hasRows("SELECT 1 FROM Contacts WHERE CNT_LastName = 'Last Kept'"));
}

TEST_F(ProtectedTargetsTest, AFileOfTheSameNameElsewhereIsWritten)
{
    QDir().mkpath(homePath("elsewhere"));
    const QString path = homePath("elsewhere/") + QFileInfo(database().path()).fileName();
    EXPECT_TRUE(exportAs(EXP_FORMAT_CSV, path).written);
    EXPECT_TRUE(readTextFile(path).contains("Last Kept"));
}

} // namespace
