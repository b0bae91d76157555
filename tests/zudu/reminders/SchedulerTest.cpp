#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "platform/base/Clock.h"
#include "platform/desktop/MailDelivery.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/reminders/ReminderScheduler.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const Date today = at("2027-03-10");

class Scheduler : public DatabaseTest {
protected:
    /// What was announced, as "A12 2027-03-10 09:00:00" for alarm 12, one tick after the other.
    QStringList announced;

    ReminderScheduler scheduler{hooks()};

    ReminderScheduler::Hooks hooks(ReminderScheduler::Hooks base = {})
    {
        base.announce = [this](ReminderKind kind, const ReminderScheduler::ItemPtr& item, Date start) {
            announced << QString("%1%2 %3")
                             .arg(kind == ReminderKind::Alarm ? 'A' : 'E')
                             .arg(item->ID())
                             .arg(start.toStored());
        };
        return base;
    }

    /// Both ticks at `now`, for the session's user; what they announced.
    QStringList tickAt(Date now, const std::shared_ptr<CSession>& user = {}) const
    {
        return tickWith(scheduler, now, user);
    }

    QStringList tickWith(const ReminderScheduler& ticking, Date now, const std::shared_ptr<CSession>& user = {}) const
    {
        Clock::set(now);
        const qsizetype before = announced.size();
        ticking.tick(ReminderKind::Alarm, user ? user : session, now);
        ticking.tick(ReminderKind::Event, user ? user : session, now);
        return announced.mid(before);
    }

    template <typename Item>
    std::shared_ptr<Item> saved(std::shared_ptr<Item> item, Date start, int reminder, RecurrenceRule rule = {}) const
    {
        item->SetText("Call the plumber");
        item->SetStartDate(start);
        item->SetReminder(reminder);
        if (rule.type != REC_EMPTY) {
            CRecurrence recurrence;
            recurrence.setRule(rule);
            recurrence.SetOccurencesNo(rule.count);
            recurrence.SetEndDate(rule.endDate);
            item->SetRecurrence(recurrence);
        }
        return session->require(item->Save()) ? item : nullptr;
    }

    std::shared_ptr<CAlarm> addAlarm(Date start, int reminder = 0, RecurrenceRule rule = {}) const
    {
        auto alarm = session->require(session->CreateAlarm());
        alarm->SetFolderID(folderID("Alarms"));
        return saved(alarm, start, reminder, rule);
    }

    std::shared_ptr<CEvent> addEvent(Date start, int reminder = 0, RecurrenceRule rule = {}) const
    {
        auto event = session->require(session->CreateEvent());
        event->SetFolderID(folderID("Calendar"));
        event->SetEndDate(start.addSeconds(3600));
        return saved(event, start, reminder, rule);
    }

    std::shared_ptr<CSession> userSession(int userID) const
    {
        auto user = otherSession();
        user->SetUserID(userID);
        return user;
    }

    static QString a(int id, const char* start) { return QString("A%1 %2").arg(id).arg(at(start).toStored()); }
    static QString e(int id, const char* start) { return QString("E%1 %2").arg(id).arg(at(start).toStored()); }
};

const RecurrenceRule daily{.type = REC_DAILY, .options1 = 1};

} // namespace

TEST_F(Scheduler, EachUserIsRemindedOnceOfEachOccurrenceAlsoAfterARestart)
{
    const int once = addAlarm(at("2027-03-10 09:00"))->ID();
    const int series = addAlarm(at("2027-03-01 09:00"), 0, daily)->ID();

    EXPECT_THAT(tickAt(at("2027-03-10 08:59")), IsEmpty());
    EXPECT_THAT(tickAt(at("2027-03-10 09:01")),
                ElementsAre(a(once, "2027-03-10 09:00"), a(series, "2027-03-10 09:00")));
    EXPECT_THAT(tickAt(at("2027-03-10 09:02")), IsEmpty()) << "seen";

    // Another program on the file, or this one started again: the marks are in the file.
    const ReminderScheduler restarted{hooks()};
    EXPECT_THAT(tickWith(restarted, at("2027-03-10 15:00"), openSession(database().path())), IsEmpty());
    EXPECT_THAT(tickWith(restarted, at("2027-03-10 15:00"), userSession(2)),
                ElementsAre(a(once, "2027-03-10 09:00"), a(series, "2027-03-10 09:00")))
        << "each user has marks of their own";

    EXPECT_THAT(tickAt(at("2027-03-11 09:01")), ElementsAre(a(series, "2027-03-11 09:00"))) << "the next occurrence";
    EXPECT_THAT(tickAt(at("2027-03-12 09:01"), userSession(3)), ElementsAre(a(series, "2027-03-12 09:00")))
        << "what was due while the user was away is gone";
    EXPECT_EQ(rowCount("ViewedAlarms"), 6);
}

TEST_F(Scheduler, TheClockMayCrossMidnightOrJump)
{
    const int night = addEvent(at("2027-03-11 00:30"), REMINDER1HR)->ID();
    const int birthday = addEvent(at("1990-03-11"), 0, {.type = REC_YEARLY, .options1 = 2, .options2 = 11})->ID();
    const int skipped = addAlarm(at("2027-03-28 02:30"))->ID();

    EXPECT_THAT(tickAt(at("2027-03-10 23:29")), IsEmpty());
    EXPECT_THAT(tickAt(at("2027-03-10 23:31")), ElementsAre(e(night, "2027-03-11 00:30")));
    EXPECT_THAT(tickAt(at("2027-03-11 00:00:30")), ElementsAre(e(birthday, "2027-03-11")));
    EXPECT_THAT(tickAt(at("2027-03-11 00:40")), IsEmpty());
    // A clock set back an hour shows nothing twice.
    EXPECT_THAT(tickAt(at("2027-03-10 23:40")), IsEmpty());

    // The clocks go forward from 02:00 to 03:00; the next tick comes at 03:00 by the clock.
    EXPECT_THAT(tickAt(at("2027-03-28 01:59")), IsEmpty());
    EXPECT_THAT(tickAt(at("2027-03-28 03:00:10")), ElementsAre(a(skipped, "2027-03-28 02:30")));
}

TEST_F(Scheduler, WhatAnotherProgramWritesOrANewMonthBringsIsSeenAtTheNextTick)
{
    const int moved = addAlarm(at("2027-03-10 12:00"))->ID();
    EXPECT_THAT(tickAt(at("2027-03-10 09:01")), IsEmpty());

    const auto other = otherSession();
    other->database().execute("UPDATE Alarms SET ALA_StartDate = ? WHERE ALA_ID = ?", {at("2027-03-10 09:00"), moved});
    EXPECT_THAT(tickAt(at("2027-03-10 09:02")), ElementsAre(a(moved, "2027-03-10 09:00")));

    // Nothing is written between these two ticks; the later one looks half a year ahead from April.
    const int october = addAlarm(at("2027-10-01 10:00"), REMINDER6MO)->ID();
    EXPECT_THAT(tickAt(at("2027-03-31 23:59")), IsEmpty());
    EXPECT_THAT(tickAt(at("2027-04-01 10:01")), ElementsAre(a(october, "2027-10-01 10:00")));
}

TEST_F(Scheduler, AnItemIsDueAsFarAheadAsItsLeadTimeReaches)
{
    const int twoWeeks = addEvent(at("2027-03-24 23:00"), REMINDER2WK)->ID();
    addEvent(at("2027-03-25 00:30"), REMINDER2WK);
    const int month = addEvent(at("2027-04-10 22:00"), REMINDER1MO)->ID();
    const int sixMonths = addEvent(at("2027-09-10 21:00"), REMINDER6MO)->ID();
    addEvent(at("2027-04-09 22:00"), REMINDER2WK + 1);
    const int alarmTwoWeeks = addAlarm(at("2027-03-24 22:30"), REMINDER2WK)->ID();
    const int atItsStart = addAlarm(at("2027-03-10 22:15"), -1)->ID();
    addAlarm(at("2027-03-11 00:15"), -1);

    EXPECT_THAT(tickAt(at("2027-03-10 23:30")),
                testing::UnorderedElementsAre(a(alarmTwoWeeks, "2027-03-24 22:30"), a(atItsStart, "2027-03-10 22:15"),
                                              e(twoWeeks, "2027-03-24 23:00"), e(month, "2027-04-10 22:00"),
                                              e(sixMonths, "2027-09-10 21:00")));
}

TEST_F(Scheduler, ANullRecurrenceIsNone)
{
    const int alarm = addAlarm(at("2027-03-10 09:00"))->ID();
    const int event = addEvent(at("2027-03-10 10:00"), REMINDER15MIN)->ID();
    database().execute("UPDATE Alarms SET ALA_RecurrenceID = NULL");
    database().execute("UPDATE Events SET EVE_RecurrenceID = NULL");

    EXPECT_THAT(tickAt(at("2027-03-10 10:00")),
                ElementsAre(a(alarm, "2027-03-10 09:00"), e(event, "2027-03-10 10:00")));
}

TEST_F(Scheduler, NothingIsAnnouncedWithoutAUser)
{
    addAlarm(at("2027-03-10 09:00"));
    const auto nobody = otherSession();
    nobody->SetUserID(-1);
    const auto disconnected = otherSession();
    disconnected->DisconnectFromDatabase();

    EXPECT_THAT(tickAt(at("2027-03-10 10:00"), nobody), IsEmpty());
    EXPECT_THAT(tickAt(at("2027-03-10 10:00"), disconnected), IsEmpty());
    scheduler.tick(ReminderKind::Alarm, nullptr, at("2027-03-10 10:00"));
    EXPECT_THAT(tickAt(at("2027-03-10 10:00"), userSession(0)), testing::SizeIs(1)) << "a file without users";
}

TEST_F(Scheduler, AnOccurrenceIsMarkedOnlyOnceItsPopUpWasShown)
{
    const int alarm = addAlarm(at("2027-03-10 09:00"))->ID();
    ReminderScheduler::Hooks failing = hooks();
    failing.announce = [](ReminderKind, const ReminderScheduler::ItemPtr&, Date) { throw Failure("no display"); };

    Clock::set(at("2027-03-10 09:01"));
    EXPECT_EQ(
        errorOf([&] { ReminderScheduler(failing).tick(ReminderKind::Alarm, session, Clock::now()); }).description(),
        "no display");
    EXPECT_EQ(rowCount("ViewedAlarms"), 0);
    EXPECT_THAT(tickAt(at("2027-03-10 09:02")), ElementsAre(a(alarm, "2027-03-10 09:00")));
}

TEST_F(Scheduler, ALoadThatFailsEndsTheTickWithTheSessionsError)
{
    database().execute("DROP TABLE Alarms");
    Clock::set(at("2027-03-10 09:01"));
    EXPECT_TRUE(errorOf([&] { scheduler.tick(ReminderKind::Alarm, session, Clock::now()); })
                    .description()
                    .startsWith("[LoadAlarmsWithCriteria] Error: "));
}

namespace {

std::shared_ptr<CAlarm> withNotification(std::shared_ptr<CAlarm> alarm, const QString& to, NotificationStatus status,
                                         Date sent)
{
    CNotification& notification = alarm->Notification();
    notification.SetEmail(to);
    notification.SetSubject("Plumber");
    notification.SetMessage("Call him.");
    notification.SetStatus(status);
    notification.SetSendingDate(sent);
    EXPECT_TRUE(alarm->Save());
    return alarm;
}

} // namespace

TEST_F(Scheduler, TheMailGoesOutForEveryAnnouncedOccurrenceAndItsStatusSaysHowItWent)
{
    const RecordingSendmail sendmail;
    const auto inactive = withNotification(addAlarm(at("2027-03-10 09:00")), "a@x.org", NS_INACTIVE, {});
    const auto nobody = withNotification(addAlarm(at("2027-03-10 09:00")), "", NS_NOTSENT, {});
    const auto series = addAlarm(at("2027-03-10 09:00"), 0, daily);
    withNotification(series, "b@x.org", NS_SENTOK, at("2027-03-10 09:00"));

    EXPECT_THAT(tickAt(at("2027-03-10 09:30")), testing::SizeIs(3));
    MailDelivery::waitForAll();
    // The series' first mail had gone out for this start already.
    ASSERT_EQ(sendmail.messages().size(), 1);
    EXPECT_THAT(sendmail.messages()[0].recipients, ElementsAre("a@x.org"));
    EXPECT_THAT(rowsOf("SELECT NTF_Status, NTF_SendingDate FROM Notifications ORDER BY NTF_ID"),
                ElementsAre("1|2027-03-10 09:30:00", "1|2027-03-10 09:30:00", "1|2027-03-10 09:00:00"));

    EXPECT_THAT(tickAt(at("2027-03-11 09:30")), testing::SizeIs(1));
    MailDelivery::waitForAll();
    EXPECT_EQ(sendmail.messages().size(), 2) << "the series' later occurrences";
}

TEST_F(Scheduler, AMailThatFailsOrHangsNeverHoldsUpThePopUp)
{
    const struct {
        const char* name;
        const char* sendmail;
        const char* error;
    } cases[] = {
        {"missing", nullptr, "no sendmail program is installed"},
        {"failing", "exit 75", "sendmail failed"},
        {"hanging", "sleep 60", "sendmail did not answer in time"},
    };
    for (const auto& test : cases) {
        const auto fresh = newSession(homePath(QString(test.name) + ".mdb"));
        std::optional<RecordingSendmail> sendmail;
        if (test.sendmail)
            sendmail.emplace(test.sendmail);
        ScriptedPrompts prompts;
        prompts.expect(test.error);

        ReminderScheduler::Hooks quick = hooks();
        quick.send = [](const MailMessage& mail, ReminderScheduler::MailDone done) {
            MailDelivery::start(
                mail,
                [done](const std::optional<Error>& failure) {
                    guarded(nullptr, "CreateEmailMessage",
                            [&] { done(failure ? std::optional(failure->text("CreateEmailMessage")) : std::nullopt); });
                },
                std::chrono::milliseconds(300));
        };
        auto alarm = fresh->require(fresh->CreateAlarm());
        alarm->SetFolderID(
            fresh->database().queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Name='Alarms'").value());
        alarm->SetText("Water the plants");
        alarm->SetStartDate(at("2027-03-10 09:00"));
        alarm->SetReminder(0);
        withNotification(alarm, "a@x.org", NS_NOTSENT, {});

        const qsizetype before = announced.size();
        Clock::set(at("2027-03-10 09:30"));
        ReminderScheduler(quick).tick(ReminderKind::Alarm, fresh, Clock::now());
        EXPECT_EQ(announced.size(), before + 1) << test.name << ": the pop-up comes at once";
        EXPECT_THAT(::rowsOf(fresh->database(), "SELECT NTF_Status FROM Notifications"), ElementsAre("0"))
            << test.name << ": not sent while sendmail has not answered";
        MailDelivery::waitForAll();
        EXPECT_THAT(::rowsOf(fresh->database(), "SELECT NTF_Status, NTF_SendingDate FROM Notifications"),
                    ElementsAre("2|2027-03-10 09:30:00"))
            << test.name;
    }
}

TEST_F(Scheduler, TheMailsOutcomeIsRecordedAloneAndAlsoOnceTheFileWasLetGo)
{
    const RecordingSendmail sendmail;
    const ScriptedPrompts noErrorBox;
    const auto edited = withNotification(addAlarm(at("2027-03-10 09:00")), "a@x.org", NS_NOTSENT, {});
    const auto deleted = withNotification(addAlarm(at("2027-03-10 09:00")), "b@x.org", NS_NOTSENT, {});
    EXPECT_THAT(tickAt(at("2027-03-10 09:30")), testing::SizeIs(2));

    // Before sendmail answers, another program changes one notification and deletes the other, and this one lets go
    // of the file, as it does when it ends or opens other data.
    const auto other = otherSession();
    other->database().execute("UPDATE Notifications SET NTF_Subject = 'Plumber at ten' WHERE NTF_ID = ?",
                              {edited->NotificationID()});
    other->database().execute("DELETE FROM Notifications WHERE NTF_ID = ?", {deleted->NotificationID()});
    session->DisconnectFromDatabase();
    Clock::set(at("2027-03-10 09:31"));
    MailDelivery::waitForAll();

    EXPECT_EQ(sendmail.messages().size(), 2);
    EXPECT_THAT(
        ::rowsOf(other->database(), "SELECT NTF_ID, NTF_Subject, NTF_Status, NTF_SendingDate FROM Notifications"),
        ElementsAre(QString("%1|Plumber at ten|1|2027-03-10 09:31:00").arg(edited->NotificationID())));
}
