#include "zudu/frame/OpenDatabase.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Schema.h"
#include "platform/database/Connection.h"
#include "platform/database/Recordset.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Values.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Settings.h"

#include <QFile>

TEST(OpenDatabase, AFileThatCannotBeOpenedGivesItsOwnReason)
{
    QFile notes(homePath("notes.mdb"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Shopping: bread, milk, eggs.\n");
    notes.close();

    const std::pair<QString, const char*> cases[] = {
        {homePath("missing.mdb"), "Could not find the database file"},
        {homePath("notes.mdb"), "Unrecognized database format"},
    };
    for (const auto& [path, reason] : cases) {
        CSession session;
        try {
            OpenDatabase(session, path);
            ADD_FAILURE() << "opened " << qUtf8Printable(path);
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.description(), HasText(reason));
            EXPECT_THAT(failure.description(), HasText("[OpenDatabase]"));
        }
        EXPECT_FALSE(session.IsConnected());
    }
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
        {
            ScriptedPrompts prompts;
            if (answer)
                prompts.expect(outOfDate, *answer);
            CSession session;
            OpenDatabase(session, path);
            EXPECT_TRUE(session.IsConnected()) << version;
            if (answer) {
                EXPECT_EQ(prompts.shown().at(0).title, "Kestrova - Database Update");
            }
        }
        EXPECT_EQ(versionOf(path), versionAfter) << version;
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
    try {
        OpenDatabase(session, databaseOf("9.3.4", "ZUDUX"));
        ADD_FAILURE() << "opened a file of another type";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description(), "This is not an Zudu database");
    }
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
    try {
        OpenDatabase(session, path);
        ADD_FAILURE() << "opened a file that could not be updated";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.description(), HasText("no such table: Tasks"));
    }
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(versionOf(path), "9.3.0");
}
