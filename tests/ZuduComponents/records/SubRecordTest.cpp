// Sub-records as rows of their own, and as lines of an item's text file.

#include "ZuduComponents/records/CAttachement.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNotification.h"
#include "ZuduComponents/records/CRecurrence.h"
#include "platform/base/Clock.h"
#include "tests/support/TestDatabase.h"

#include <QTextStream>

using testing::ElementsAre;

namespace {

template <typename Kind>
QString linesOf(const Kind& record)
{
    QString text;
    QTextStream file(&text);
    EXPECT_TRUE(record.Save2File(file));
    file.flush();
    return text;
}

CRecurrence ruleOf(RecurrenceType type, int subType, int options1, int options2, int weekNumber = 0)
{
    CRecurrence rule;
    rule.SetRType(type);
    rule.SetSubType(subType);
    rule.SetOptions1(options1);
    rule.SetOptions2(options2);
    rule.SetWeekNumber(weekNumber);
    rule.SetOccurencesNo(0);
    rule.SetEndDate({});
    return rule;
}

class SubRecordTest : public DatabaseTest {};

} // namespace

TEST_F(SubRecordTest, DescribesARuleInWords)
{
    CRecurrence mondaysAndFridays = ruleOf(REC_WEEKLY, 0, 2, 0);
    mondaysAndFridays.SetMonday(true);
    mondaysAndFridays.SetFriday(true);
    CRecurrence ending = ruleOf(REC_DAILY, 1, 0, 0);
    ending.SetEndDate(at("2024-12-31 10:00"));
    ending.SetOccurencesNo(5);
    CRecurrence counted = ruleOf(REC_DAILY, 1, 0, 0);
    counted.SetOccurencesNo(5);
    CRecurrence unlimited = ruleOf(REC_DAILY, 1, 0, 0);
    unlimited.SetOccurencesNo(-1);

    const struct {
        const char* what;
        CRecurrence rule;
        const char* lines;
    } cases[] = {
        {"weekly", mondaysAndFridays,
         "Type:Weekly\r\nOccur every:2week(s)\r\nOccur in the following days:Monday Friday \r\nEnd type:No end\r\n"},
        {"monthly by day", ruleOf(REC_MONTHLY, 0, 10, 2),
         "Type:Monthly\r\nSub type:Specified day\r\nDay:10\r\nMonth interval:2\r\nEnd type:No end\r\n"},
        {"monthly by weekday", ruleOf(REC_MONTHLY, 1, 2, 1, 4),
         "Type:Monthly\r\nSub type:Specified weeks\r\nDay order:Last\r\nDay:Wendsday\r\nMonth interval:1\r\n"
         "End type:No end\r\n"},
        {"yearly by day", ruleOf(REC_YEARLY, 0, 11, 24),
         "Type:Yearly\r\nSub type:Specified day\r\nMonth:December\r\nDay:24\r\nEnd type:No end\r\n"},
        {"yearly by weekday", ruleOf(REC_YEARLY, 1, 0, 3, 9),
         "Type:Yearly\r\nSub type:Specified week\r\nDay order:\r\nDay:Monday\r\nMonth:April\r\nEnd type:No end\r\n"},
        {"an end date wins over a count", ending, "Type:Daily\r\nSub type:Every day\r\nEnd on:12/31/2024\r\n"},
        {"a count", counted, "Type:Daily\r\nSub type:Every day\r\nOccurrences number:5\r\n"},
        {"a negative count is no limit", unlimited, "Type:Daily\r\nSub type:Every day\r\nEnd type:No end\r\n"},
        {"an unknown kind", ruleOf(RecurrenceType(7), 0, 0, 0), "End type:No end\r\n"},
    };
    for (auto test : cases) {
        test.rule.SetSession(session);
        EXPECT_EQ(linesOf(test.rule), test.lines) << test.what;
    }
}

TEST_F(SubRecordTest, StartsAsAnEmptyRuleThatEndsOnTheDayItWasMade)
{
    Clock::set(at("2024-03-05 14:00"));
    CRecurrence rule;
    rule.SetSession(session);
    EXPECT_TRUE(rule.IsEmpty());
    EXPECT_FALSE(rule.IsModified());
    EXPECT_EQ(linesOf(rule), "Type:Empty\r\n");
    rule.SetRType(REC_DAILY);
    EXPECT_EQ(linesOf(rule), "Type:Daily\r\nSub type:Occur every 0 day(s)\r\nEnd on:3/5/2024\r\n");
}

TEST_F(SubRecordTest, WritesBackWhatItDoesNotUnderstand)
{
    database().execute("INSERT INTO Recurrences (REC_ID, REC_Type, REC_Day, REC_Month, REC_EndDate) "
                       "VALUES (5, 2, 129, 7, NULL)");
    const auto rule = session->GetRecurrence(5);
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->Monday());
    EXPECT_TRUE(rule->EndDate().isZero());
    rule->SetMonday(false);
    rule->SetSunday(true);
    ASSERT_TRUE(rule->Save());
    EXPECT_THAT(rowsOf("SELECT REC_Day, REC_Month, REC_OccurencesNo FROM Recurrences"), ElementsAre("192|7|0"));
}

TEST_F(SubRecordTest, StoresANotificationOnlyForMoreThanItsKind)
{
    CNotification notification;
    notification.SetSession(session);
    EXPECT_TRUE(notification.IsEmpty());
    EXPECT_TRUE(notification.SendingDate().isZero()) << "nothing was sent";
    notification.SetNType(NT_EVENTS);
    EXPECT_FALSE(notification.IsModified());
    ASSERT_TRUE(notification.Save());
    EXPECT_EQ(rowCount("Notifications"), 0);
    EXPECT_TRUE(notification.IsNew()) << "nothing was stored";

    notification.SetSubject("Meeting");
    ASSERT_TRUE(notification.Save());
    EXPECT_EQ(notification.ID(), 1);
    EXPECT_THAT(rowsOf("SELECT NTF_ID, NTF_Subject, NTF_Email, NTF_Type, NTF_SendingDate FROM Notifications"),
                ElementsAre("1|Meeting|NULL|1|1899-12-30 00:00:00"));

    notification.SetNType(NT_TASKS);
    ASSERT_TRUE(notification.Save());
    EXPECT_THAT(rowsOf("SELECT NTF_Type FROM Notifications"), ElementsAre("1"));
    notification.SetStatus(NS_SENTOK);
    ASSERT_TRUE(notification.Save());
    EXPECT_THAT(rowsOf("SELECT NTF_Type, NTF_Status FROM Notifications"), ElementsAre("2|1"));
}

TEST_F(SubRecordTest, ShowsANotificationsStatusByName)
{
    CNotification notification;
    notification.SetSession(session);
    notification.SetSendingDate({});
    notification.SetStatus(NS_INACTIVE);
    EXPECT_EQ(linesOf(notification), "Email to:\r\nCC:\r\nBCC:\r\nSubject:\r\nMessage:\r\nStatus:Inactive\r\n"
                                     "Sending date\r\n");
    notification.SetStatus(NotificationStatus(9));
    EXPECT_THAT(linesOf(notification), HasText("Status:\r\n"));
}

TEST_F(SubRecordTest, ReportsAnIDThatCannotBeDrawnAsAFailureOfItsOwnSave)
{
    database().executeScript("CREATE TEMP TRIGGER no_ids BEFORE UPDATE ON Sequences "
                             "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    CNotification notification;
    notification.SetSubject("Meeting");
    CRecurrence rule;
    rule.SetRType(REC_DAILY);
    CAttachement attachement;
    attachement.SetName("Bell");
    const struct {
        Record* record;
        const char* procedure;
    } cases[] = {
        {&notification, "CNotification.Save"},
        {&rule, "CRecurrence.Save"},
        {&attachement, "CAttachement.Save"},
    };
    for (const auto& test : cases) {
        test.record->SetSession(session);
        EXPECT_FALSE(test.record->Save());
        EXPECT_EQ(session->GetErrorProcedure(), test.procedure);
        EXPECT_THAT(session->GetErrorDescription(), HasText("the disk is full"));
        EXPECT_EQ(test.record->ID(), 0);
        EXPECT_TRUE(test.record->IsNew() && test.record->IsModified());
    }

    CEvent event;
    event.SetSession(session);
    event.SetID(5);
    event.Notification().SetSubject("Meeting");
    EXPECT_FALSE(event.Save());
    EXPECT_EQ(session->GetErrorProcedure(), "CNotification.Save");
    EXPECT_EQ(rowCount("Events") + rowCount("Notifications"), 0);
}
