#include "ZuduComponents/records/CAlarm.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "platform/base/Files.h"
#include "tests/ZuduComponents/records/ItemTest.h"
#include "tests/support/Home.h"

#include <QFile>

namespace {

class AlarmTest : public ItemTest {
protected:
    std::shared_ptr<CAlarm> newAlarm(const QString& text) const
    {
        auto alarm = session->require(session->CreateAlarm());
        alarm->SetFolderID(folderID("Alarms"));
        alarm->SetText(text);
        alarm->SetStartDate(at("2024-05-31 10:00"));
        return alarm;
    }

    /// An alarm that plays a sound file, saved.
    std::shared_ptr<CAlarm> alarmWithSound(const QByteArray& sound) const
    {
        const QString path = homePath("bell.wav");
        writeFile(path, sound);
        auto alarm = newAlarm("Tea");
        alarm->Attachement().SetName("bell.wav");
        alarm->Attachement().SetDocType("wav");
        alarm->Attachement().SetFileName(path);
        EXPECT_TRUE(alarm->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
        return alarm;
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(content);
    }

    QByteArray storedSound(int attachementID) const
    {
        return database().query("SELECT ATC_Content FROM Attachements WHERE ATC_ID = ?", {attachementID}).bytes(0);
    }
};

TEST(AlarmReminder, TheReminderDateCountsMinutesOrCalendarMonths)
{
    struct Case {
        const char* name;
        const char* start;
        int reminder;
        const char* due; ///< empty for none
    };
    const Case cases[] = {
        {"a quarter of an hour", "2024-05-31 10:00", REMINDER15MIN, "2024-05-31 09:45"},
        {"at the start", "2024-05-31 10:00", REMINDER0MIN, "2024-05-31 10:00"},
        {"a week", "2024-05-31 10:00", REMINDER1WK, "2024-05-24 10:00"},
        {"two weeks", "2024-05-31 10:00", REMINDER2WK, "2024-05-17 10:00"},
        {"a month from a longer one", "2024-05-31 10:00", REMINDER1MO, "2024-04-30 10:00"},
        {"six months", "2024-08-31 10:00", REMINDER6MO, "2024-02-29 10:00"},
        {"between two weeks and a month", "2024-05-31 10:00", 30000, nullptr},
        {"none", "2024-05-31 10:00", -1, nullptr},
    };
    for (const Case& c : cases) {
        CAlarm alarm;
        alarm.SetStartDate(at(c.start));
        alarm.SetReminder(c.reminder);
        EXPECT_EQ(alarm.Field2String("ALA_REMINDERDATE"), c.due ? formatDate(at(c.due)) : QString()) << c.name;
    }

    CAlarm undated;
    undated.SetStartDate({});
    EXPECT_EQ(undated.Field2String("ALA_ReminderDate"), "");
}

TEST_F(AlarmTest, ListCellsTakeTheirKeysInAnyCase)
{
    const auto alarm = newAlarm("Tea");
    alarm->SetReminder(REMINDER5MIN);
    alarm->SetCategoryID(insertCategory("Home"));
    struct Case {
        const char* key;
        QString text;
    };
    const Case cases[] = {
        {"ALA_TEXT", "Tea"},  {"ala_text", "Tea"},  {"ALA_StartDate", formatDate(at("2024-05-31 10:00"))},
        {"ALA_Reminder", ""}, {"cat_name", "Home"}, {"ALA_FolderID", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alarm->Field2String(c.key), c.text) << c.key;
}

TEST_F(AlarmTest, AnUntouchedAlarmIsOneRowAndDueNow)
{
    Clock::set(at("2024-05-01 08:00"));
    const auto alarm = session->CreateAlarm();
    EXPECT_EQ(alarm->StartDate(), at("2024-05-01 08:00"));
    EXPECT_TRUE(alarm->Notification().SendingDate().isZero()) << "nothing was sent";
    EXPECT_EQ(alarm->Notification().NType(), NT_ALARMS);
    EXPECT_FALSE(alarm->IsEmpty());

    ASSERT_TRUE(alarm->Save());
    EXPECT_THAT(rowsOf("SELECT ALA_NotificationID, ALA_RecurrenceID, ALA_AttachementID, ALA_StartDate FROM Alarms"),
                testing::ElementsAre("0|0|0|2024-05-01 08:00:00"));
    EXPECT_EQ(rowCount("Notifications") + rowCount("Recurrences") + rowCount("Attachements"), 0);

    alarm->Notification().SetSubject("Tea time");
    ASSERT_TRUE(alarm->Save());
    EXPECT_THAT(rowsOf("SELECT ALA_NotificationID, NTF_Type FROM Alarms JOIN Notifications ON NTF_ID = "
                       "ALA_NotificationID"),
                testing::ElementsAre(QString("%1|3").arg(alarm->NotificationID())));
}

TEST_F(AlarmTest, ADuplicateTakesTheStoredSoundWhateverBecameOfTheFile)
{
    const auto original = alarmWithSound("ding");
    QFile::remove(original->Attachement().FileName());

    const auto copy = session->DuplicateAlarm(original->ID());
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
    EXPECT_NE(copy->AttachementID(), original->AttachementID());
    EXPECT_EQ(storedSound(copy->AttachementID()), "ding");

    writeFile(original->Attachement().FileName(), "dong");
    const auto second = session->DuplicateAlarm(original->ID());
    ASSERT_TRUE(second->Save());
    EXPECT_EQ(storedSound(second->AttachementID()), "ding");

    const QString other = homePath("gong.wav");
    writeFile(other, "gong");
    const auto third = session->DuplicateAlarm(original->ID());
    third->Attachement().SetFileName(other);
    ASSERT_TRUE(third->Save());
    EXPECT_EQ(storedSound(third->AttachementID()), "gong");
    EXPECT_EQ(storedSound(original->AttachementID()), "ding");
}

TEST_F(AlarmTest, EachUserSeesEachOccurrenceOnce)
{
    const auto alarm = newAlarm("Tea");
    ASSERT_TRUE(alarm->Save());
    const auto other = otherSession();
    other->SetUserID(2);
    ASSERT_TRUE(other->GetAlarm(alarm->ID())->MarkSeenByUser(alarm->StartDate()));

    bool show = false;
    ASSERT_TRUE(alarm->SeenByUser(alarm->StartDate(), show));
    EXPECT_TRUE(show);

    ASSERT_TRUE(alarm->MarkSeenByUser(alarm->StartDate()));
    ASSERT_TRUE(alarm->SeenByUser(alarm->StartDate(), show));
    EXPECT_FALSE(show);
    ASSERT_TRUE(alarm->SeenByUser(alarm->StartDate().addDays(1), show));
    EXPECT_TRUE(show);
}

TEST_F(AlarmTest, TheTextFileListsTheAlarmAndThenItsParts)
{
    const auto alarm = alarmWithSound("ding");
    deleteFolder("Alarms");
    EXPECT_THAT(alarm->ToString(), HasText("Text: Tea\r\nFolder: \r\nCategory: \r\nStart date: "));

    const QString path = homePath("tea.txt");
    ASSERT_TRUE(alarm->Save2File(path));
    const QString text = readTextFile(path);
    EXPECT_TRUE(text.startsWith(alarm->ToString() + "Notification\r\n")) << qUtf8Printable(text);
    const auto recurrence = text.indexOf("\r\nRecurrence\r\n");
    const auto attachement = text.indexOf("\r\nAttachement\r\n");
    EXPECT_GT(recurrence, 0);
    EXPECT_GT(attachement, recurrence);
    EXPECT_THAT(text.mid(attachement), HasText("bell.wav"));
}

TEST_F(AlarmTest, RefreshingAnAlarmThatIsGoneKeepsIt)
{
    const auto alarm = newAlarm("Tea");
    ASSERT_TRUE(alarm->Save());
    ASSERT_TRUE(otherSession()->DeleteAlarm(alarm->ID()));

    EXPECT_FALSE(alarm->Refresh());
    EXPECT_EQ(session->GetErrorCode(), 100);
    EXPECT_EQ(session->GetErrorDescription(), "No alarm found");
    EXPECT_EQ(session->GetErrorProcedure(), "CAlarm.Refresh");
    EXPECT_EQ(alarm->Text(), "Tea");
}

TEST_F(AlarmTest, DeletingAnAlarmTakesItsPartsButNotWhoSawIt)
{
    const auto alarm = alarmWithSound("ding");
    alarm->Notification().SetSubject("Tea time");
    alarm->Recurrence().setRule({.type = REC_DAILY, .options1 = 1});
    ASSERT_TRUE(alarm->Save());
    ASSERT_TRUE(alarm->MarkSeenByUser(alarm->StartDate()));

    EXPECT_TRUE(session->DeleteAlarm(alarm->ID()));
    EXPECT_EQ(rowCount("Alarms") + rowCount("Notifications") + rowCount("Recurrences") + rowCount("Attachements"), 0);
    EXPECT_EQ(rowCount("ViewedAlarms"), 1);
}

TEST_F(AlarmTest, AClonedAlarmHasItsOwnEmptyParts)
{
    const auto alarm = alarmWithSound("ding");
    const auto clone = alarm->Clone();
    EXPECT_EQ(clone->ID(), alarm->ID());
    EXPECT_EQ(clone->Text(), "Tea");
    EXPECT_EQ(clone->AttachementID(), alarm->AttachementID());
    EXPECT_EQ(clone->Attachement().FileName(), "");
    EXPECT_EQ(clone->IsModified(), alarm->IsModified());
    EXPECT_EQ(clone->IsNew(), alarm->IsNew());
}

} // namespace
