#include "zudu/frame/OpenDatabase.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Passwords.h"
#include "ZuduComponents/session/Schema.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/database/Connection.h"
#include "platform/database/Recordset.h"
#include "platform/jet/JetBytes.h"
#include "tests/ZuduComponents/session/Database9_1.h"
#include "tests/support/Home.h"
#include "tests/support/JetCopy.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Values.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

/// Why opening `path` failed, and a failure of the test when it opened.
QString refusal(CSession& session, const QString& path)
{
    try {
        OpenDatabase(session, path);
        ADD_FAILURE() << "opened " << qUtf8Printable(path);
    } catch (const Failure& failure) {
        return failure.description();
    }
    return {};
}

} // namespace

TEST(OpenDatabase, AFileThatCannotBeOpenedGivesItsOwnReason)
{
    QFile notes(homePath("notes.mdb"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Shopping: bread, milk, eggs.\n");
    notes.close();

    replaceFile(homePath("Budget.accdb"), laterAccessFile());

    const std::pair<QString, const char*> cases[] = {
        {homePath("missing.mdb"), "Could not find the database file"},
        {homePath("notes.mdb"), "Unrecognized database format"},
        {homePath("Budget.accdb"), "Access 2007 and later (.accdb), which cannot be read"},
        {homePath("Budget.accdb"), "save it as an Access 2002-2003 database (.mdb)"},
    };
    for (const auto& [path, reason] : cases) {
        CSession session;
        const QString why = refusal(session, path);
        EXPECT_THAT(why, HasText(reason));
        EXPECT_THAT(why, HasText("[OpenDatabase]"));
        EXPECT_FALSE(session.IsConnected());
    }
    EXPECT_THAT(errorOf([] { openBackup(homePath("Budget.accdb")); }).description(),
                HasText("Access 2007 and later (.accdb)"))
        << "restoring from it";
}

namespace {

/// A new database of ours whose information row says `version` and `type`.
QString databaseOf(const QString& version, const QString& type = "ZUDU")
{
    const QString path = homePath("data.mdb");
    QFile::remove(path);
    createDatabase(path, setting::DatabasePassword());
    Connection(path, setting::DatabasePassword())
        .execute("UPDATE _VersionInfo SET VI_Version = ?, VI_Type = ?", {version, type});
    return path;
}

QString versionOf(const QString& path)
{
    const Recordset row = Connection(path, setting::DatabasePassword()).query("SELECT VI_Version FROM _VersionInfo");
    return row.text(0);
}

const QString outOfDate = "appears to be out of date";

} // namespace

TEST(OpenDatabase, AnOldVersionIsUpdatedOnlyAfterOneQuestion)
{
    struct Case {
        const char* version;
        std::optional<QMessageBox::StandardButton> answer; ///< none: no question
        const char* versionAfter;
    };
    const Case cases[] = {
        {"9.3.3", QMessageBox::Ok, "9.3.4"},       {"9.3.3", QMessageBox::Cancel, "9.3.3"},
        {"9.2.1.", QMessageBox::Cancel, "9.2.1."}, {"9.1.7", QMessageBox::Cancel, "9.1.7"},
        {"9.2.1.5", std::nullopt, "9.2.1.5"},      {"9.3.2", std::nullopt, "9.3.2"},
        {"9.3.4", std::nullopt, "9.3.4"},          {"", std::nullopt, ""},
        {"9.3.0.", std::nullopt, "9.3.0."},
    };
    for (const auto& [version, answer, versionAfter] : cases) {
        const QString path = databaseOf(version);
        const QByteArray before = readFile(path);
        {
            ScriptedPrompts prompts;
            if (answer)
                prompts.expect(outOfDate, *answer);
            CSession session;
            if (answer == QMessageBox::Cancel) {
                // The program cannot work on a file that lacks what the update adds.
                EXPECT_EQ(refusal(session, path),
                          "The database was not updated. It has to be updated before it can be opened.");
                EXPECT_FALSE(session.IsConnected()) << version;
            } else {
                OpenDatabase(session, path);
                EXPECT_TRUE(session.IsConnected()) << version;
            }
            if (answer) {
                EXPECT_EQ(prompts.shown().at(0).title, "Kestrova - Database Update");
            }
        }
        EXPECT_EQ(versionOf(path), versionAfter) << version;
        if (answer == QMessageBox::Cancel) {
            EXPECT_EQ(readFile(path), before) << version;
        }
    }
}

TEST(OpenDatabase, TheTypeMustBeOursInAnyLetterCase)
{
    for (const char* type : {"zudu", "Zudu"}) {
        CSession session;
        OpenDatabase(session, databaseOf("9.3.4", type));
        EXPECT_TRUE(session.IsConnected()) << type;
    }

    CSession session;
    EXPECT_EQ(refusal(session, databaseOf("9.3.4", "ZUDUX")), "This is not an Zudu database");
    EXPECT_FALSE(session.IsConnected());
}

TEST(OpenDatabase, TheDatabasePasswordIsASetting)
{
    const QString path = databaseOf("9.3.4");
    setting::DatabasePassword.set("another password");
    CSession session;
    EXPECT_THROW(OpenDatabase(session, path), Failure);
    EXPECT_FALSE(session.IsConnected());

    setting::DatabasePassword.remove();
    OpenDatabase(session, path);
    EXPECT_TRUE(session.IsConnected());
}

TEST(OpenDatabase, AFailedUpdateStepLeavesTheSessionDisconnected)
{
    // A 9.2.7 file whose tasks table has gone cannot take the 9.3.0 step.
    const QString path = databaseOf("9.2.7");
    Connection(path, setting::DatabasePassword()).execute("DROP TABLE Tasks");
    ScriptedPrompts prompts;
    prompts.expect(outOfDate, QMessageBox::Ok);
    CSession session;
    EXPECT_THAT(refusal(session, path), HasText("no such table: Tasks"));
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(versionOf(path), "9.3.0");
}

namespace {

const QString earlierVersion = "was made by an earlier version of Kestrova";

/// An Access file as an earlier version kept our database, at `version`, whose administrator has the clear password
/// "Secret". Its conversion would be "NAME (converted).mdb".
QString earlierDatabase(const QString& name, const QString& version = "9.3.3",
                        const std::function<void(JetTable&)>& edit = {})
{
    const QString path = homePath(name + ".mdb");
    QFile::remove(path);
    return jetCopyOf(databaseOf(version), setting::DatabasePassword(), path, [&](JetTable& table) {
        if (table.name == "Users")
            table.rows.at(0).at(table.indexOf("USR_Password")) = QString("Secret");
        if (edit)
            edit(table);
    });
}

QString storedPassword(const QString& path)
{
    const Recordset row =
        Connection(path, setting::DatabasePassword()).query("SELECT USR_Password FROM Users WHERE USR_ID = 1");
    return row.text(0);
}

} // namespace

TEST(OpenDatabase, AnEarlierVersionsAccessFileIsConvertedOnceBesideItAndUpdated)
{
    const QString jet = earlierDatabase("old");
    const QByteArray jetBytes = readFile(jet);
    // Taken by another file, which stays as it is.
    writeTextFile(homePath("old (converted).mdb"), "Someone's notes");

    QString opened;
    {
        ScriptedPrompts prompts;
        prompts.expect(earlierVersion, QMessageBox::Ok);
        prompts.expect(outOfDate, QMessageBox::Ok);
        CSession session;
        opened = OpenDatabase(session, jet);
        EXPECT_TRUE(session.IsConnected());
        EXPECT_EQ(session.database().path(), opened);
    }
    EXPECT_EQ(opened, homePath("old (converted 2).mdb"));
    EXPECT_EQ(gstrOpenedDatabasePath, opened);
    EXPECT_EQ(versionOf(opened), "9.3.4");
    EXPECT_TRUE(isPasswordHash(storedPassword(opened)));
    EXPECT_TRUE(passwordMatches(storedPassword(opened), "Secret"));
    EXPECT_EQ(readFile(jet), jetBytes);
    EXPECT_EQ(readTextFile(homePath("old (converted).mdb")), "Someone's notes");

    // Once converted, the Access file leads to its conversion without a question.
    ScriptedPrompts prompts;
    CSession session;
    EXPECT_EQ(OpenDatabase(session, jet), opened);
    EXPECT_TRUE(session.IsConnected());
}

TEST(OpenDatabase, AVersion9_1AccessFileGoesUpTheWholeLadder)
{
    const QString source = homePath("9.1.mdb");
    createDatabase9_1(source);
    const QString jet = jetCopyOf(source, setting::DatabasePassword(), homePath("oldest.mdb"));
    ScriptedPrompts prompts;
    prompts.expect(earlierVersion, QMessageBox::Ok);
    prompts.expect(outOfDate, QMessageBox::Ok);
    CSession session;
    const QString opened = OpenDatabase(session, jet);
    EXPECT_TRUE(session.IsConnected());
    EXPECT_EQ(versionOf(opened), "9.3.4");
    EXPECT_TRUE(passwordMatches(storedPassword(opened), "Secret"));
    EXPECT_TRUE(isPasswordHash(storedPassword(opened)));
}

TEST(OpenDatabase, AnAccessFileThatIsNotConvertedIsNotOpened)
{
    const QString jet = earlierDatabase("kept", "9.3.4");
    ScriptedPrompts prompts;
    prompts.expect(earlierVersion, QMessageBox::Cancel);
    CSession session;
    EXPECT_THROW(OpenDatabase(session, jet), Failure);
    EXPECT_FALSE(session.IsConnected());
    EXPECT_FALSE(QFileInfo::exists(homePath("kept (converted).mdb")));
}

TEST(OpenDatabase, AnotherAccessFileIsRefused)
{
    const auto withoutVersion = [](JetTable& table) {
        if (table.name == "_VersionInfo")
            table.name = "VersionNotes";
    };
    const auto ofAnotherType = [](JetTable& table) {
        if (table.name == "_VersionInfo")
            table.rows.at(0).at(table.indexOf("VI_Type")) = QString("LEDGER");
    };
    const QString damaged = earlierDatabase("damaged");
    QFile(damaged).resize(QFileInfo(damaged).size() / jet::pageSize / 2 * jet::pageSize);
    JetCatalog locked(homePath("locked.mdb"), "another password");
    locked.append({"Notes", {{"Text", JetType::Memo}}, {{QString("private")}}});
    const std::pair<QString, const char*> cases[] = {
        {earlierDatabase("unversioned", "9.3.4", withoutVersion), "Could not check the database type"},
        {earlierDatabase("other", "9.3.4", ofAnotherType), "This is not an Zudu database"},
        {locked.path(), "Not a valid password"},
        {damaged, "is damaged"},
    };
    for (const auto& [path, reason] : cases) {
        ScriptedPrompts prompts;
        CSession session;
        EXPECT_THAT(refusal(session, path), HasText(reason));
        EXPECT_FALSE(session.IsConnected());
        EXPECT_EQ(QDir(homePath({})).entryList({"*converted*"}), QStringList()) << reason;
    }
}

TEST(OpenDatabase, TheProgramsOwnDatabaseIsItsUsersAloneAndAChosenOneKeepsItsPermissions)
{
    const auto modeOf = [](const QString& path) { return QFileInfo(path).permissions(); };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QFile::Permissions shared = owner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther;
    const mode_t umaskBefore = umask(022);

    EXPECT_EQ(chooseStartDatabase(), localDatabasePath());
    EXPECT_EQ(modeOf(localDatabasePath()), owner);
    EXPECT_EQ(modeOf(localDataFolder()), owner | QFile::ExeOwner | QFile::ExeUser);

    const QString chosen = homePath("shared.mdb");
    createDatabase(chosen, {});
    ASSERT_TRUE(QFile::setPermissions(chosen, shared));
    CSession session;
    OpenDatabase(session, chosen);
    session.database().backupTo(homePath("backup.mdb"));
    EXPECT_EQ(modeOf(chosen), shared);
    // Only what the umask allows.
    EXPECT_EQ(modeOf(homePath("backup.mdb")), (shared & ~QFile::WriteGroup) | QFile::WriteOwner);
    umask(umaskBefore);
}

TEST(OpenDatabase, ADatabaseOpenedLaterWhereTheSettingsFileLeadsIsSaidAndNotWrittenOver)
{
    const QString chosen = homePath("shared.mdb");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(config);
    setting::LastUserName.set("before");
    createDatabase(chosen, setting::DatabasePassword());
    const QByteArray before = readFile(chosen);

    // The settings file was read before it was made a link: to the database, or to where its journal goes.
    for (const QString& target : {chosen, chosen + "-journal"}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(config + "/Zudu.ini");
        ASSERT_TRUE(QFile::link(target, config + "/Zudu.ini"));
        ScriptedPrompts prompts;
        prompts.expect("The settings file " + config + "/Zudu.ini leads to the " +
                       (target == chosen ? "open database " : "journal of the open database ") + target);
        CSession session;
        OpenDatabase(session, chosen);
        setting::LastUserName.set("after");
        EXPECT_EQ(setting::LastUserName(), "after");
        session.DisconnectFromDatabase();
        EXPECT_EQ(readFile(chosen), before);
        EXPECT_FALSE(QFileInfo::exists(chosen + "-journal"));
    }
}
