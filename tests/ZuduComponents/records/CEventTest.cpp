// What events add to the record pattern, and the session's operations on events and sub-records.

#include "ZuduComponents/records/CEvent.h"

#include "tests/support/TestDatabase.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class CEventTest : public DatabaseTest {
protected:
    std::shared_ptr<CEvent> savedEvent(const QString& text)
    {
        auto event = session->require(session->CreateEvent());
        event->SetFolderID(folderID("Calendar"));
        event->SetText(text);
        EXPECT_TRUE(event->Save()) << qPrintable(session->GetEntireErrorDesc());
        return event;
    }

    int sequenceValue(int id) const
    {
        return database().queryInteger("SELECT SEQ_Value FROM Sequences WHERE SEQ_ID=?", {id}).value();
    }
};

} // namespace

TEST_F(CEventTest, IsOfTheUsersOwnKindUnlessToldOtherwise)
{
    const auto event = savedEvent("Lunch");
    EXPECT_EQ(event->EType(), "E");
    database().execute("INSERT INTO Events (EVE_ID, EVE_Type, EVE_LinkID) VALUES (90, NULL, NULL), (91, '', 5)");
    for (const int id : {90, 91}) {
        const auto loaded = session->GetEvent(id);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->EType(), "E");
        EXPECT_FALSE(loaded->IsModified());
    }
    EXPECT_EQ(session->GetEvent(90)->LinkID(), -1);

    event->SetEType("");
    event->SetText("Lunch, again");
    ASSERT_TRUE(event->Save());
    EXPECT_THAT(rowsOf(QString("SELECT EVE_Type FROM Events WHERE EVE_ID=%1").arg(event->ID())), ElementsAre("E"));
}

TEST_F(CEventTest, GivesTheMomentOfItsReminder)
{
    const struct {
        int reminder;
        const char* start;
        const char* expected;
    } cases[] = {
        {15, "2024-05-15 10:00", "5/15/2024 9:45:00 AM"},
        {0, "2024-05-15 10:00", "5/15/2024 10:00:00 AM"},
        {REMINDER2WK, "2024-05-15 10:00", "5/1/2024 10:00:00 AM"},
        {REMINDER1MO, "2024-05-31 08:00", "4/30/2024 8:00:00 AM"},
        {REMINDER6MO, "2024-08-31", "2/29/2024"},
        {-1, "2024-05-15 10:00", ""},
        {REMINDER2WK + 1, "2024-05-15 10:00", ""},
        {15, "1899-12-30", ""},
    };
    CEvent event;
    event.SetSession(session);
    for (const auto& test : cases) {
        event.SetReminder(test.reminder);
        event.SetStartDate(at(test.start));
        EXPECT_EQ(event.Field2String("EVE_Reminder"), test.expected) << test.reminder << " before " << test.start;
    }
    event.SetText("Text");
    EXPECT_EQ(event.Field2String("EVE_Text"), "Text");
    EXPECT_EQ(event.Field2String("EVE_TEXT"), "");
    EXPECT_EQ(event.Field2String("CAT_Name"), "");
}

TEST_F(CEventTest, IsEmptyWithoutTextPlaceDatesOrSubRecords)
{
    CEvent event;
    EXPECT_FALSE(event.IsEmpty()) << "a new event has dates";
    event.SetStartDate({});
    event.SetEndDate({});
    event.SetFolderID(4);
    event.SetReminder(15);
    event.SetEType("B");
    EXPECT_TRUE(event.IsEmpty());
    event.SetRecurrenceID(3);
    EXPECT_FALSE(event.IsEmpty());
}

TEST_F(CEventTest, RemembersWhichOccurrencesEachUserHasSeen)
{
    const auto event = savedEvent("Standup");
    const auto other = otherSession();
    other->SetUserID(2);
    const auto theirs = other->GetEvent(event->ID());
    ASSERT_TRUE(theirs->MarkSeenByUser(at("2024-05-15 10:00")));

    bool show = false;
    ASSERT_TRUE(event->SeenByUser(at("2024-05-15 10:00"), show));
    EXPECT_TRUE(show);
    ASSERT_TRUE(event->MarkSeenByUser(at("2024-05-15 10:00")));
    ASSERT_TRUE(event->SeenByUser(at("2024-05-15 10:00"), show));
    EXPECT_FALSE(show);
    ASSERT_TRUE(event->SeenByUser(at("2024-05-15 10:01"), show));
    EXPECT_TRUE(show) << "another time of the same day";
}

TEST_F(CEventTest, ClonesItsFieldsButNotItsSubRecords)
{
    const auto event = savedEvent("Series");
    event->Recurrence().SetRType(REC_DAILY);
    event->DisplayCol = 2;
    event->SetLocation("Hall");

    const auto copy = event->Clone();
    EXPECT_EQ(copy->ID(), event->ID());
    EXPECT_EQ(copy->Location(), "Hall");
    EXPECT_EQ(copy->Session(), session);
    EXPECT_EQ(copy->DisplayCol, 0);
    EXPECT_EQ(copy->Recurrence().RType(), REC_EMPTY);
    EXPECT_TRUE(copy->IsModified());
    EXPECT_FALSE(copy->IsNew());
}

TEST_F(CEventTest, FetchesCreatesAndListsEvents)
{
    session->RecordError("earlier", 1, "failure");
    EXPECT_FALSE(session->GetEvent(12345));
    EXPECT_FALSE(session->GetErrorFlag());
    EXPECT_FALSE(session->GetRecurrence(12345));
    EXPECT_FALSE(session->GetErrorFlag());

    const auto first = session->CreateEvent();
    const auto second = session->CreateEvent();
    EXPECT_EQ(second->ID(), first->ID() + 1);
    EXPECT_EQ(rowCount("Events"), 0);

    savedEvent("B");
    auto early = savedEvent("A");
    early->SetStartDate(at("2020-01-01"));
    ASSERT_TRUE(early->Save());
    CEvents events;
    ASSERT_TRUE(session->LoadEvents4Folder(events, folderID("Calendar")));
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events.ItemByIdx(1)->Text(), "A");

    EXPECT_FALSE(session->LoadEventsWithCriteria(events, "no such column = 1"));
    EXPECT_EQ(session->GetErrorProcedure(), "LoadEventsWithCriteria");
    EXPECT_EQ(events.Count(), 2) << "a rejected query leaves the collection alone";

    CTags tags;
    ASSERT_TRUE(session->LoadEventTagsWithCriteria(tags, "EVE_Text = ?", {"a"}));
    ASSERT_EQ(tags.Count(), 1);
    EXPECT_EQ(tags.ItemByIdx(1)->Text, "A");
}

TEST_F(CEventTest, DuplicatesAnEventWithNewRowsForEverything)
{
    const auto event = savedEvent("Original");
    event->Notification().SetSubject("Mail");
    ASSERT_TRUE(event->Save());
    const int events = sequenceValue(sequence::event);
    const int rules = sequenceValue(sequence::recurrence);
    const int mails = sequenceValue(sequence::notification);

    const auto copy = session->DuplicateEvent(event->ID());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ID(), events + 1);
    EXPECT_EQ(sequenceValue(sequence::recurrence), rules + 1);
    EXPECT_EQ(sequenceValue(sequence::notification), mails + 1);
    EXPECT_TRUE(copy->IsNew());
    EXPECT_TRUE(copy->IsModified());
    EXPECT_EQ(rowCount("Events"), 1);

    ASSERT_TRUE(copy->Save()) << qPrintable(session->GetEntireErrorDesc());
    EXPECT_THAT(rowsOf("SELECT NTF_Subject FROM Notifications"), ElementsAre("Mail", "Mail"));
    EXPECT_EQ(rowCount("Recurrences"), 0);
    EXPECT_THAT(rowsOf("SELECT EVE_Text, EVE_RecurrenceID FROM Events"),
                UnorderedElementsAre("Original|0", "Original|-1"));
    EXPECT_NE(copy->NotificationID(), event->NotificationID());
}

TEST_F(CEventTest, DeletesAnEventWithItsSubRecordsOrNotAtAll)
{
    auto event = savedEvent("Weekly");
    event->Recurrence().SetRType(REC_DAILY);
    event->Notification().SetSubject("Mail");
    ASSERT_TRUE(event->Save());

    database().executeScript("CREATE TEMP TRIGGER keep BEFORE DELETE ON Notifications "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(session->DeleteEvent(event->ID()));
    EXPECT_EQ(session->GetErrorProcedure(), "DeleteNotification");
    EXPECT_EQ(rowCount("Events") + rowCount("Recurrences") + rowCount("Notifications"), 3);
    EXPECT_FALSE(database().inTransaction());
    database().executeScript("DROP TRIGGER keep");

    ASSERT_TRUE(session->BeginTransaction());
    EXPECT_FALSE(session->DeleteEvent(event->ID()));
    EXPECT_EQ(session->GetErrorDescription(), "A transaction is already started.");
    EXPECT_TRUE(session->TransactionStarted());
    ASSERT_TRUE(session->RollbackTransaction());

    session->SetUserRights(userRight::dataViewer);
    EXPECT_FALSE(session->DeleteEvent(event->ID()));
    EXPECT_EQ(session->GetEntireErrorDesc(),
              "[CSession.DeleteEvent] Error: 105 - You don't have rights to insert/edit data");
    EXPECT_TRUE(session->DeleteNotification(-1)) << "the sub-records' deletes leave rights to their callers";
    session->SetAdministratorRights();

    event->MarkSeenByUser(at("2024-01-01"));
    ASSERT_TRUE(session->DeleteEvent(event->ID()));
    EXPECT_EQ(rowCount("Events") + rowCount("Recurrences") + rowCount("Notifications"), 0);
    EXPECT_EQ(rowCount("ViewedEvents"), 1) << "seen marks stay";
    EXPECT_TRUE(session->DeleteEvent(event->ID())) << "deleting nothing succeeds";
}

TEST_F(CEventTest, AStoredYearlyDayThatTheMonthLacksFallsOnItsLastDay)
{
    const auto event = savedEvent("Rent review");
    event->SetStartDate(at("2023-04-30 10:00"));
    event->SetEndDate(at("2023-04-30 11:00"));
    ASSERT_TRUE(event->Save());
    // As a file may hold them: 31 April and 30 February, with no end.
    const struct {
        int month;
        int day;
        std::vector<const char*> starts;
    } cases[] = {
        {3, 31, {"2024-04-30 10:00", "2025-04-30 10:00", "2026-04-30 10:00"}},
        {1, 30, {"2024-02-29 10:00", "2025-02-28 10:00", "2026-02-28 10:00"}},
    };
    for (const auto& c : cases) {
        event->Recurrence().setRule({.type = REC_YEARLY, .options1 = c.month, .options2 = c.day});
        ASSERT_TRUE(event->Save());
        const auto stored = session->GetEvent(event->ID());
        ASSERT_TRUE(stored);
        std::vector<Date> starts;
        for (const Occurrence& occurrence : Series(stored->Recurrence().rule(), stored->StartDate(), stored->EndDate())
                                                .touching(at("2024-01-01"), at("2026-12-31")))
            starts.push_back(occurrence.start);
        std::vector<Date> expected;
        for (const char* start : c.starts)
            expected.push_back(at(start));
        EXPECT_EQ(starts, expected) << c.day;
    }
}
