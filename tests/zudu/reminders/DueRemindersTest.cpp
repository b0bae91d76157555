#include "zudu/reminders/DueReminders.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "tests/support/Values.h"

#include <memory>

namespace {

using testing::ElementsAreArray;

struct Case {
    const char* name;
    ReminderKind kind;
    Date start;
    int reminder;
    RecurrenceRule rule;
    Date now;
    std::vector<Date> due;
};

const RecurrenceRule daily{.type = REC_DAILY, .options1 = 1};
const RecurrenceRule monthlyOn31{.type = REC_MONTHLY, .options1 = 31, .options2 = 1};
constexpr auto anAlarm = ReminderKind::Alarm;
constexpr auto anEvent = ReminderKind::Event;

RecurrenceRule limitedTo(RecurrenceRule rule, int count)
{
    rule.count = count;
    return rule;
}

// Sunday 28 March 2027 and Sunday 31 October 2027 are the days on which the clocks of Europe change; the dates here
// are wall-clock times, so an hour that the clock skips or repeats is like any other.
const Case cases[] = {
    {"an alarm is due after its moment",
     anAlarm,
     at("2027-03-10 09:00"),
     0,
     {},
     at("2027-03-10 09:00:01"),
     {at("2027-03-10 09:00")}},
    {"but not at its moment", anAlarm, at("2027-03-10 09:00"), 0, {}, at("2027-03-10 09:00"), {}},
    {"and until the day ends",
     anAlarm,
     at("2027-03-10 09:00"),
     0,
     {},
     at("2027-03-10 23:59:59"),
     {at("2027-03-10 09:00")}},
    {"never on a later day", anAlarm, at("2027-03-10 09:00"), 0, {}, at("2027-03-11 00:00:30"), {}},
    {"a day ahead, from the same time",
     anAlarm,
     at("2027-03-11 09:00"),
     REMINDER1DAY,
     {},
     at("2027-03-10 09:30"),
     {at("2027-03-11 09:00")}},
    {"an hour ahead of 00:30 is due before midnight",
     anAlarm,
     at("2027-03-11 00:30"),
     REMINDER1HR,
     {},
     at("2027-03-10 23:45"),
     {at("2027-03-11 00:30")}},
    {"but not after it", anAlarm, at("2027-03-11 00:30"), REMINDER1HR, {}, at("2027-03-11 00:15"), {}},
    {"two weeks ahead of the 15th is the 1st",
     anEvent,
     at("2027-03-15 10:00"),
     REMINDER2WK,
     {},
     at("2027-03-01 10:01"),
     {at("2027-03-15 10:00")}},
    {"a month ahead of 31 March is the last of February",
     anEvent,
     at("2027-03-31 10:00"),
     REMINDER1MO,
     {},
     at("2027-02-28 10:01"),
     {at("2027-03-31 10:00")}},
    {"six months ahead of 31 August is the last of February",
     anAlarm,
     at("2027-08-31 10:00"),
     REMINDER6MO,
     {},
     at("2027-02-28 10:01"),
     {at("2027-08-31 10:00")}},
    {"and so is that of a series' occurrence on 31 August",
     anEvent,
     at("2026-01-31 10:00"),
     REMINDER6MO,
     monthlyOn31,
     at("2027-02-28 10:01"),
     {at("2027-08-31 10:00")}},
    {"a lead time off the scale announces nothing",
     anAlarm,
     at("2027-03-31 10:00"),
     30000,
     {},
     at("2027-03-10 10:01"),
     {}},
    {"an alarm without a reminder rings at its start",
     anAlarm,
     at("2027-03-10 09:00"),
     -1,
     {},
     at("2027-03-10 12:00"),
     {at("2027-03-10 09:00")}},
    {"an event without a reminder never does", anEvent, at("2027-03-10 09:00"), -1, {}, at("2027-03-10 12:00"), {}},
    {"nor when it repeats", anEvent, at("2027-03-01 09:00"), -1, daily, at("2027-03-10 12:00"), {}},
    {"a birthday is due all its day",
     anEvent,
     at("1990-03-10"),
     0,
     {.type = REC_YEARLY, .options1 = 2, .options2 = 10},
     at("2027-03-10 00:00:01"),
     {at("2027-03-10")}},
    {"a daily series gives today's occurrence",
     anAlarm,
     at("2026-07-01 08:00"),
     0,
     daily,
     at("2027-03-10 08:05"),
     {at("2027-03-10 08:00")}},
    {"its first is its own start",
     anAlarm,
     at("2027-03-10 08:00"),
     0,
     daily,
     at("2027-03-10 08:05"),
     {at("2027-03-10 08:00")}},
    {"a series counted to three has no fourth",
     anAlarm,
     at("2027-03-07 08:00"),
     0,
     limitedTo(daily, 3),
     at("2027-03-10 08:05"),
     {}},
    {"but a third",
     anAlarm,
     at("2027-03-08 08:00"),
     0,
     limitedTo(daily, 3),
     at("2027-03-10 08:05"),
     {at("2027-03-10 08:00")}},
    {"a series ended by its date gives nothing later",
     anAlarm,
     at("2027-03-01 08:00"),
     0,
     {.type = REC_DAILY, .options1 = 1, .endDate = at("2027-03-05")},
     at("2027-03-10 08:05"),
     {}},
    {"the hour that the clock skips is due when the clock has skipped it",
     anAlarm,
     at("2027-03-28 02:30"),
     0,
     {},
     at("2027-03-28 03:00:30"),
     {at("2027-03-28 02:30")}},
    {"so is a daily series' occurrence in it",
     anAlarm,
     at("2027-03-01 02:30"),
     0,
     daily,
     at("2027-03-28 03:00:30"),
     {at("2027-03-28 02:30")}},
    {"the hour that the clock repeats is due the first time round",
     anAlarm,
     at("2027-10-31 02:30"),
     0,
     {},
     at("2027-10-31 02:31"),
     {at("2027-10-31 02:30")}},
};

std::shared_ptr<ReminderItem> itemOf(const Case& test)
{
    std::shared_ptr<ReminderItem> item;
    if (test.kind == anAlarm)
        item = std::make_shared<CAlarm>();
    else
        item = std::make_shared<CEvent>();
    item->SetStartDate(test.start);
    item->SetReminder(test.reminder);
    if (test.rule.type != REC_EMPTY) {
        CRecurrence recurrence;
        recurrence.setRule(test.rule);
        item->SetRecurrence(recurrence);
        item->SetRecurrenceID(1);
    }
    return item;
}

std::vector<Date> startsOf(const std::vector<DueOccurrence>& due)
{
    std::vector<Date> starts;
    for (const DueOccurrence& occurrence : due)
        starts.push_back(occurrence.start);
    return starts;
}

} // namespace

TEST(DueReminders, FollowFromTheItemAndTheTime)
{
    for (const Case& test : cases)
        EXPECT_THAT(startsOf(dueOccurrences(*itemOf(test), test.kind, test.now)), ElementsAreArray(test.due))
            << test.name;
}

TEST(DueReminders, OnlyTheSeriesOwnStartOpensIt)
{
    const Case first{"", anAlarm, at("2027-03-10 08:00"), 0, daily, at("2027-03-10 08:05")};
    EXPECT_THAT(dueOccurrences(*itemOf(first), anAlarm, first.now),
                ElementsAreArray({DueOccurrence{at("2027-03-10 08:00"), true}}));

    const Case later{"", anAlarm, at("2027-03-09 08:00"), 0, daily, at("2027-03-10 08:05")};
    EXPECT_THAT(dueOccurrences(*itemOf(later), anAlarm, later.now),
                ElementsAreArray({DueOccurrence{at("2027-03-10 08:00"), false}}));

    const Case single{"", anAlarm, at("2027-03-10 08:00"), 0, {}, at("2027-03-10 08:05")};
    EXPECT_THAT(dueOccurrences(*itemOf(single), anAlarm, single.now),
                ElementsAreArray({DueOccurrence{at("2027-03-10 08:00"), false}}));
}

TEST(DueReminders, TheHorizonIsTheEndOfTheMonthSixMonthsAhead)
{
    EXPECT_EQ(reminderHorizon(at("2027-02-28 10:00")), at("2027-08-31 23:59:59"));
    EXPECT_EQ(reminderHorizon(at("2027-08-31 10:00")), at("2028-02-29 23:59:59"));
}
