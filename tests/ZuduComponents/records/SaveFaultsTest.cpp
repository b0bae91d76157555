// Saving when the process dies, the disk is full or another program holds the file.

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CPhoneLog.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CUser.h"
#include "platform/database/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

/// Set in the environment of the child that saves events into the file that it names.
constexpr char childVariable[] = "KESTROVA_SAVING_CHILD";

/// Makes a new event whose notification and rule tell which event they belong to.
std::shared_ptr<CEvent> numberedEvent(CSession& session, int number)
{
    auto event = session.require(session.CreateEvent());
    event->SetFolderID(session.protectedFolderID("All Events"));
    // Long enough to spread each save over several pages of the file.
    event->SetText(QString("Event %1 ").arg(number) + QString(20'000, 'x'));
    event->Notification().SetSubject(QString::number(number));
    event->Recurrence().SetRType(REC_DAILY);
    event->Recurrence().SetOptions1(number);
    return event;
}

/// The child: saves events until it is killed, and says so after each.
class SavingChild : public testing::Test {
    void TestBody() override
    {
        const auto session = openSession(qEnvironmentVariable(childVariable));
        for (int number = 1;; ++number) {
            if (!numberedEvent(*session, number)->Save())
                FAIL() << qPrintable(session->GetEntireErrorDesc());
            std::fputs("saved\n", stdout);
            std::fflush(stdout);
        }
    }
};

// Only the child has it, so that no ordinary run of the tests sees it.
const bool childRegistered = qEnvironmentVariableIsSet(childVariable) &&
                             (testing::RegisterTest("SavingChild", "SavesUntilKilled", nullptr, nullptr, __FILE__,
                                                    __LINE__, []() -> testing::Test* { return new SavingChild; }),
                              true);

class SaveFaultsTest : public DatabaseTest {
protected:
    /// Starts the child, lets it save `count` events and kills it.
    void killChildAfter(int count) const
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(childVariable, database().path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SavingChild.*"});
        for (int saved = 0; saved < count;) {
            ASSERT_TRUE(child.waitForReadyRead(60'000)) << child.readAllStandardError().constData();
            while (child.canReadLine())
                saved += child.readLine() == "saved\n" ? 1 : 0;
        }
        child.kill();
        child.waitForFinished();
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
    }

    /// Each event together with its sub-records, or the sub-records of an event that is not there.
    QStringList brokenItems() const
    {
        return rowsOf("SELECT EVE_ID, ifnull(NTF_Subject, 'no notification'), ifnull(REC_Options1, 'no rule') "
                      "FROM Events LEFT JOIN Notifications ON NTF_ID = EVE_NotificationID "
                      "LEFT JOIN Recurrences ON REC_ID = EVE_RecurrenceID "
                      "WHERE NTF_Subject IS NOT REC_Options1 OR EVE_Text NOT LIKE 'Event ' || NTF_Subject || ' x%' "
                      "UNION ALL SELECT 'orphan', NTF_ID, '' FROM Notifications "
                      "WHERE NTF_ID NOT IN (SELECT EVE_NotificationID FROM Events) "
                      "UNION ALL SELECT 'orphan', '', REC_ID FROM Recurrences "
                      "WHERE REC_ID NOT IN (SELECT EVE_RecurrenceID FROM Events)");
    }
};

} // namespace

TEST_F(SaveFaultsTest, KeepsEachItemWholeWhenTheProcessIsKilled)
{
    for (const int count : {3, 8, 13}) {
        killChildAfter(count);
        const auto reopened = openSession(database().path());
        EXPECT_NO_THROW(reopened->database().checkIntegrity());
        EXPECT_GE(rowCount("Events"), count);
        EXPECT_THAT(brokenItems(), testing::IsEmpty());
    }
}

TEST_F(SaveFaultsTest, SavesOnceTheDiskHasRoomAgain)
{
    const auto event = numberedEvent(*session, 1);
    event->SetText(event->Text().repeated(10));
    const int pages = database().queryInteger("PRAGMA page_count").value();
    database().executeScript(QString("PRAGMA max_page_count = %1").arg(pages));

    EXPECT_FALSE(event->Save());
    EXPECT_EQ(session->GetErrorProcedure(), "CEvent.Save");
    EXPECT_FALSE(database().inTransaction());
    EXPECT_TRUE(event->IsNew());
    EXPECT_EQ(rowCount("Events") + rowCount("Notifications") + rowCount("Recurrences"), 0);

    database().executeScript("PRAGMA max_page_count = 1073741823");
    ASSERT_TRUE(event->Save()) << qPrintable(session->GetEntireErrorDesc());
    EXPECT_EQ(rowCount("Events"), 1);
    EXPECT_THAT(brokenItems(), testing::IsEmpty());
}

TEST_F(SaveFaultsTest, SavesOnceAnotherProgramHasLetGoOfTheFile)
{
    const auto event = numberedEvent(*session, 1);
    const auto other = otherSession();
    other->database().begin();
    other->database().execute("UPDATE Folders SET FLD_Description = 'busy' WHERE FLD_ID = 1");
    database().setBusyTimeout(10ms);

    EXPECT_FALSE(event->Save());
    EXPECT_EQ(session->GetErrorProcedure(), "CEvent.Save");
    EXPECT_FALSE(database().inTransaction());
    EXPECT_TRUE(event->IsModified());

    other->database().commit();
    ASSERT_TRUE(event->Save()) << qPrintable(session->GetEntireErrorDesc());
    EXPECT_EQ(rowCount("Events"), 1);
    EXPECT_THAT(brokenItems(), testing::IsEmpty());
}

TEST_F(SaveFaultsTest, ASaveWhoseCommitFailedLeavesTheRecordAsItWas)
{
    // A new item of the folder, stored as it is; its ID.
    const auto storedIn = [&](const auto& item, const char* folder) {
        item->SetFolderID(folderID(folder));
        session->require(item->Save());
        return item->ID();
    };
    // Each kind of record, stored and read again, with a text column that the test changes.
    const struct {
        const char* column;
        std::function<std::shared_ptr<Record>()> make;
        std::function<std::shared_ptr<Record>(int id)> read;
    } kinds[] = {
        {"FLD_Description", [&] { return session->GetFolder(addFolder("Work", FT_CONTACTS)); },
         [&](int id) { return session->GetFolder(id); }},
        {"CAT_Name", [&] { return session->GetCategory(addCategory("Clients")); },
         [&](int id) { return session->GetCategory(id); }},
        {"USR_FullName",
         [&] {
             auto user = std::make_shared<CUser>();
             user->SetSession(session);
             user->SetName("anna");
             session->require(user->Save());
             return session->GetUser(user->ID());
         },
         [&](int id) { return session->GetUser(id); }},
        {"CNT_Phone", [&] { return session->GetContact(addContact({.last = "Miller"})->ID()); },
         [&](int id) { return session->GetContact(id); }},
        {"TSK_Name", [&] { return session->GetTask(storedIn(session->require(session->CreateTask()), "Tasks")); },
         [&](int id) { return session->GetTask(id); }},
        {"NOT_Text", [&] { return session->GetNote(addNote("Plans")); }, [&](int id) { return session->GetNote(id); }},
        {"EVE_Text",
         [&] {
             const auto event = numberedEvent(*session, 1);
             session->require(event->Save());
             return session->GetEvent(event->ID());
         },
         [&](int id) { return session->GetEvent(id); }},
        {"ALA_Text", [&] { return session->GetAlarm(storedIn(session->require(session->CreateAlarm()), "Alarms")); },
         [&](int id) { return session->GetAlarm(id); }},
        {"PL_Notes",
         [&] {
             const auto call = session->require(session->CreatePhoneLog());
             call->SetContactID(addContact({.last = "Caller"})->ID());
             session->require(call->Save());
             return session->GetPhoneLog(call->ID());
         },
         [&](int id) { return session->GetPhoneLog(id); }},
    };
    database().setBusyTimeout(10ms);
    const auto other = otherSession();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.column);
        const std::shared_ptr<Record> record = kind.make();
        ASSERT_TRUE(record) << qPrintable(session->GetEntireErrorDesc());
        const RecordTable& table = record->recordTable();
        const auto field = std::ranges::find(table.fields, QString(kind.column), &RecordField::column);
        ASSERT_NE(field, table.fields.end());
        record->setValue(*field, QString("changed"));

        {
            // A reader holds the file, so the write goes through and only the commit fails.
            const Transaction reading(other->database(), Connection::ToRead);
            other->database().queryInteger("SELECT count(*) FROM Folders");
            EXPECT_FALSE(record->Save());
        }
        EXPECT_FALSE(database().inTransaction());
        EXPECT_TRUE(record->IsModified());
        EXPECT_FALSE(record->rowChanged());

        // Nobody else wrote meanwhile, so the same save goes through now.
        ASSERT_TRUE(record->Save()) << qPrintable(session->GetEntireErrorDesc());
        EXPECT_EQ(record->value(*field), kind.read(record->ID())->value(*field));
        EXPECT_EQ(std::get<QString>(record->value(*field)), "changed");
    }
}
