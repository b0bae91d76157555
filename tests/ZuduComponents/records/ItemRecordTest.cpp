// The record pattern as events show it: flags, saving with sub-records, reloading and the item text file.

#include "ZuduComponents/records/CEvent.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "tests/support/Home.h"
#include "tests/support/TestDatabase.h"

#include <QFileInfo>

#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ItemRecordTest : public DatabaseTest {
protected:
    std::shared_ptr<CEvent> newEvent(const QString& text = "Dentist")
    {
        auto event = session->require(session->CreateEvent());
        event->SetFolderID(calendar);
        event->SetText(text);
        event->SetStartDate(at("2024-05-15 10:00"));
        event->SetEndDate(at("2024-05-15 11:00"));
        return event;
    }

    /// A stored event with a notification and a weekly rule.
    std::shared_ptr<CEvent> storedEvent()
    {
        auto event = newEvent();
        event->Notification().SetSubject("Remember");
        event->Recurrence().SetRType(REC_WEEKLY);
        event->Recurrence().SetOptions1(1);
        event->Recurrence().SetMonday(true);
        EXPECT_TRUE(event->Save()) << qPrintable(session->GetEntireErrorDesc());
        return event;
    }

    /// Makes every statement on `table` of this connection fail, as a full disk or a broken file would.
    void breakWritesTo(const QString& table) const
    {
        for (const char* action : {"INSERT", "UPDATE", "DELETE"})
            database().executeScript(QString("CREATE TEMP TRIGGER break_%1_%2 BEFORE %2 ON %1 "
                                             "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")
                                         .arg(table, action));
    }
    void mendWritesTo(const QString& table) const
    {
        for (const char* action : {"INSERT", "UPDATE", "DELETE"})
            database().executeScript(QString("DROP TRIGGER break_%1_%2").arg(table, action));
    }

    const int calendar = folderID("Calendar");
};

} // namespace

TEST_F(ItemRecordTest, MarksItselfModifiedOnlyByAChange)
{
    auto event = newEvent();
    event->ResetFlagsX(false, false);
    event->SetText("Dentist");
    event->SetStartDate(at("2024-05-15 10:00"));
    event->SetID(99);
    event->SetSession(session);
    EXPECT_FALSE(event->IsModified());

    event->SetText("Doctor");
    event->SetText("Dentist");
    EXPECT_TRUE(event->IsModified());

    event->ResetFlagsX(false, false);
    event->Recurrence().SetOptions1(3);
    EXPECT_TRUE(event->IsModified()) << "a changed sub-record counts";
}

TEST_F(ItemRecordTest, InsertsANewItemEvenWhenNothingWasEntered)
{
    Clock::set(at("2024-05-01 12:00:30"));
    const auto event = session->require(session->CreateEvent());
    event->SetFolderID(calendar);
    event->ResetFlagsX(false, true);
    Clock::set(at("2024-05-02 08:15"));

    ASSERT_TRUE(event->Save()) << qPrintable(session->GetEntireErrorDesc());
    EXPECT_FALSE(event->IsNew());
    EXPECT_FALSE(event->IsModified());
    EXPECT_EQ(event->DateLastUpdate(), at("2024-05-02 08:15")) << "the editor must see its own save as current";
    EXPECT_THAT(rowsOf(QString("SELECT EVE_NotificationID, EVE_RecurrenceID, EVE_Type, EVE_DateLastUpdate FROM Events "
                               "WHERE EVE_ID=%1")
                           .arg(event->ID())),
                ElementsAre("0|0|E|2024-05-02 08:15:00"));
    EXPECT_EQ(rowCount("Notifications") + rowCount("Recurrences"), 0);
    EXPECT_EQ(rowCount("Folders WHERE FLD_ContentUpdated = '2024-05-02 08:15:00'"), 2) << "its folder and All Events";

    Clock::set(at("2024-05-03 09:00"));
    ASSERT_TRUE(event->Save());
    EXPECT_EQ(event->DateLastUpdate(), at("2024-05-02 08:15")) << "nothing was written";
}

TEST_F(ItemRecordTest, StoresTextsAsTyped)
{
    const auto event = newEvent("O'Brien's \"party\"");
    event->SetLocation("");
    ASSERT_TRUE(event->Save());
    EXPECT_THAT(rowsOf("SELECT EVE_Text, EVE_Location FROM Events"), ElementsAre("O'Brien's \"party\"|NULL"));

    event->SetText("");
    event->SetLocation("Room 1");
    ASSERT_TRUE(event->Save());
    EXPECT_THAT(rowsOf("SELECT EVE_Text, EVE_Location FROM Events"), ElementsAre("|Room 1"));
}

TEST_F(ItemRecordTest, DeletesAnEmptiedSubRecordAndInsertsItAgainWhenRefilled)
{
    const auto event = storedEvent();
    const int firstRule = event->RecurrenceID();

    event->Recurrence().SetRType(REC_EMPTY);
    ASSERT_TRUE(event->Save());
    EXPECT_EQ(event->RecurrenceID(), -1);
    EXPECT_EQ(event->Recurrence().ID(), 0);
    EXPECT_TRUE(event->Recurrence().IsNew());
    EXPECT_EQ(rowCount("Recurrences"), 0);
    EXPECT_THAT(rowsOf("SELECT EVE_RecurrenceID FROM Events"), ElementsAre("-1"));

    event->Recurrence().SetRType(REC_DAILY);
    ASSERT_TRUE(event->Save());
    EXPECT_GT(event->RecurrenceID(), firstRule);
    EXPECT_THAT(rowsOf("SELECT REC_ID, REC_Type FROM Recurrences"),
                ElementsAre(QString("%1|1").arg(event->RecurrenceID())));
    EXPECT_THAT(rowsOf("SELECT EVE_RecurrenceID FROM Events"), ElementsAre(QString::number(event->RecurrenceID())));
}

TEST_F(ItemRecordTest, SavesAChangedSubRecordOfAnUnchangedItem)
{
    const auto event = storedEvent();
    Clock::set(at("2030-01-01"));
    event->Notification().SetSubject("Bring the card");
    ASSERT_TRUE(event->Save());
    EXPECT_FALSE(event->IsModified());
    EXPECT_THAT(rowsOf("SELECT NTF_Subject FROM Notifications"), ElementsAre("Bring the card"));
    EXPECT_EQ(rowCount("Folders WHERE FLD_ContentUpdated = '2030-01-01 00:00:00'"), 2);
}

TEST_F(ItemRecordTest, LoadsNoSubRecordsFromAnotherItem)
{
    const auto first = storedEvent();
    const auto second = newEvent("Plain");
    ASSERT_TRUE(second->Save());

    const auto loaded = session->GetEvent(first->ID());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Notification().Subject(), "Remember");
    EXPECT_TRUE(loaded->Recurrence().Monday());
    loaded->SetID(second->ID());
    ASSERT_TRUE(loaded->Refresh());

    // A rule whose row has gone is as if there had never been one.
    database().execute("UPDATE Events SET EVE_RecurrenceID=?", {first->RecurrenceID()});
    database().execute("DELETE FROM Recurrences");
    ASSERT_TRUE(loaded->Refresh());

    for (const SubRecord* part : {static_cast<const SubRecord*>(&loaded->Notification()),
                                  static_cast<const SubRecord*>(&loaded->Recurrence())}) {
        EXPECT_EQ(part->ID(), 0);
        EXPECT_TRUE(part->IsNew());
        EXPECT_FALSE(part->IsModified());
        EXPECT_TRUE(part->IsEmpty());
    }
    EXPECT_EQ(loaded->Text(), "Plain");

    loaded->SetText("Plain, edited");
    ASSERT_TRUE(loaded->Save());
    EXPECT_THAT(rowsOf("SELECT NTF_Subject FROM Notifications"), ElementsAre("Remember"))
        << "the first event's notification is not rewritten";
}

TEST_F(ItemRecordTest, RefusesToSaveAnItemThatAnotherUserDeleted)
{
    const auto event = storedEvent();
    ASSERT_TRUE(otherSession()->DeleteEvent(event->ID()));

    event->SetText("Too late");
    event->Notification().SetSubject("Still remember");
    EXPECT_FALSE(event->Save());
    EXPECT_EQ(session->GetEntireErrorDesc(), "[CEvent.Save] Error: 103 - No event found");
    EXPECT_EQ(rowCount("Events") + rowCount("Notifications") + rowCount("Recurrences"), 0);
    EXPECT_TRUE(event->IsModified());

    EXPECT_FALSE(event->Refresh());
    EXPECT_EQ(session->GetEntireErrorDesc(), "[CEvent.Refresh] Error: 103 - No event found");
    EXPECT_EQ(event->Text(), "Too late");
}

TEST_F(ItemRecordTest, IsAsBeforeAfterAFailedSaveAndStoresEverythingOnTheRetry)
{
    const auto event = newEvent();
    event->Notification().SetSubject("Remember");
    event->Recurrence().SetRType(REC_DAILY);
    event->Recurrence().SetSubType(1);
    const int id = event->ID();
    breakWritesTo("Events");

    EXPECT_FALSE(event->Save());
    EXPECT_THAT(session->GetEntireErrorDesc(), HasText("[CEvent.Save]"));
    EXPECT_THAT(session->GetEntireErrorDesc(), HasText("the disk is full"));
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(rowCount("Notifications") + rowCount("Recurrences"), 0);
    EXPECT_EQ(event->ID(), id);
    EXPECT_EQ(event->NotificationID(), 0);
    EXPECT_EQ(event->Notification().ID(), 0);
    EXPECT_TRUE(event->Notification().IsNew());
    EXPECT_TRUE(event->Recurrence().IsModified());
    EXPECT_TRUE(event->DateLastUpdate().isZero());

    mendWritesTo("Events");
    ASSERT_TRUE(event->Save()) << qPrintable(session->GetEntireErrorDesc());
    const auto stored = session->GetEvent(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Notification().Subject(), "Remember");
    EXPECT_EQ(stored->Recurrence().RType(), REC_DAILY);
}

TEST_F(ItemRecordTest, KeepsTheCallersTransactionOpen)
{
    ASSERT_TRUE(session->BeginTransaction());
    const auto event = storedEvent();
    EXPECT_TRUE(session->TransactionStarted());
    ASSERT_TRUE(session->RollbackTransaction());
    EXPECT_EQ(rowCount("Events") + rowCount("Notifications") + rowCount("Recurrences"), 0);

    // A failure undoes only the item's own changes. The rolled-back event's IDs are drawn again, so it takes one that
    // was stored for good.
    const auto failing = storedEvent();
    const auto kept = newEvent("Kept");
    ASSERT_TRUE(session->BeginTransaction());
    ASSERT_TRUE(kept->Save());
    breakWritesTo("Recurrences");
    failing->SetText("Changed");
    failing->Recurrence().SetRType(REC_DAILY);
    EXPECT_FALSE(failing->Save());
    EXPECT_THAT(session->GetEntireErrorDesc(), HasText("[CRecurrence.Save]"));
    ASSERT_TRUE(session->CommitTransaction());
    EXPECT_THAT(rowsOf("SELECT EVE_Text FROM Events ORDER BY EVE_ID"), ElementsAre("Dentist", "Kept"));
    EXPECT_THAT(rowsOf("SELECT REC_Type FROM Recurrences"), ElementsAre(QString::number(REC_WEEKLY)));
}

TEST_F(ItemRecordTest, RefusesADataViewer)
{
    const auto event = newEvent();
    session->SetUserRights(userRight::dataViewer);
    EXPECT_FALSE(event->Save());
    EXPECT_EQ(session->GetEntireErrorDesc(), "[CEvent.Save] Error: 105 - You don't have rights to insert/edit data");
    EXPECT_EQ(rowCount("Events"), 0);
    EXPECT_TRUE(event->IsNew());
}

TEST_F(ItemRecordTest, WritesTheItemTextFile)
{
    const auto event = newEvent();
    event->SetReminder(-1);
    database().execute("INSERT INTO Categories (CAT_ID, CAT_Name) VALUES (7, 'Health')");
    event->SetCategoryID(7);
    event->Notification().SetEmail("me@example.org");
    event->Notification().SetSendingDate({});
    event->Recurrence().SetRType(REC_DAILY);
    event->Recurrence().SetOptions1(3);
    event->Recurrence().SetOccurencesNo(0);
    event->Recurrence().SetEndDate({});
    const QString path = homePath("event.txt");
    writeTextFile(path, "old content that is longer than the new one will be, by a good margin ......"
                        ".............................................................................."
                        "..............................................................................");

    ASSERT_TRUE(event->Save2File(path, "ignored", "ignored"));
    EXPECT_EQ(readTextFile(path), "Text: Dentist\r\n"
                                  "Start date: 5/15/2024 10:00:00 AM\r\n"
                                  "End date: 5/15/2024 11:00:00 AM\r\n"
                                  "Reminder (minutes): \r\n"
                                  "Category: Health\r\n"
                                  "Location: \r\n"
                                  "Date last updated: 12:00:00 AM\r\n"
                                  "Type: \r\n"
                                  "Notification\r\n"
                                  "Email to:me@example.org\r\n"
                                  "CC:\r\n"
                                  "BCC:\r\n"
                                  "Subject:\r\n"
                                  "Message:\r\n"
                                  "Status:Not sent\r\n"
                                  "Sending date\r\n"
                                  "Recurrence\r\n"
                                  "Type:Daily\r\n"
                                  "Sub type:Occur every 3 day(s)\r\n"
                                  "End type:No end\r\n");
    EXPECT_EQ(event->ToString(), readTextFile(path).section("Notification", 0, 0));

    EXPECT_FALSE(event->Save2File(homePath("missing/event.txt")));
    EXPECT_THAT(session->GetEntireErrorDesc(), HasText("[CEvent.Save2File]"));
}

TEST_F(ItemRecordTest, GivesNoRowsForAnUnknownMode)
{
    const auto rows = newEvent()->GetFieldsArray(FieldType(3));
    ASSERT_TRUE(rows);
    EXPECT_THAT(*rows, IsEmpty());
}

TEST_F(ItemRecordTest, AnItemSavedAsAFileIsForTheReadersOfItsDatabase)
{
    const mode_t umaskBefore = umask(022);
    ASSERT_EQ(chmod(QFile::encodeName(database().path()).constData(), 0600), 0);
    const QString path = homePath("event.txt");
    ASSERT_TRUE(newEvent()->Save2File(path));
    EXPECT_EQ(QFileInfo(path).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // One that was readable by all is replaced.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_TRUE(newEvent()->Save2File(path));
    EXPECT_EQ(QFileInfo(path).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    umask(umaskBefore);
}
