#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CSession.h"
#include "tests/support/TestDatabase.h"
#include "tests/zudu/calendar/Entries.h"
#include "zudu/calendar/DayExpansion.h"

#include <optional>
#include <random>
#include <tuple>
#include <vector>

namespace {

constexpr int wednesdays = 1 << 2;
constexpr int thursdays = 1 << 3;

RecurrenceRule weekly(int weekdays, int count = 0)
{
    return {.type = REC_WEEKLY, .options1 = 1, .weekdays = weekdays, .count = count};
}

const RecurrenceRule daily{.type = REC_DAILY, .options1 = 1};

struct EventCase {
    const char* name;
    const char* kind;
    Date start;
    Date end;
    RecurrenceRule rule;
    Date day;
    /// The start of the entry in each list; none for no entry.
    std::optional<Date> wholeDay;
    std::optional<Date> timed;
};

const Date thursday = wednesday.addDays(1);

// Wednesday 13 March 2024 is the day D of most cases.
const EventCase eventCases[] = {
    {"an event over the whole day",
     "E",
     at("2024-03-12 10:00"),
     at("2024-03-14 10:00"),
     {},
     wednesday,
     at("2024-03-12 10:00"),
     {}},
    {"an own event from midnight to midnight", "E", wednesday, thursday, {}, wednesday, wednesday, {}},
    {"an own event from midnight to 01:00", "E", wednesday, onWednesday("01:00"), {}, wednesday, {}, wednesday},
    {"an own event without duration at midnight", "E", wednesday, wednesday, {}, wednesday, {}, wednesday},
    {"a night, on its second day",
     "E",
     at("2024-03-12 22:00"),
     onWednesday("02:00"),
     {},
     wednesday,
     {},
     at("2024-03-12 22:00")},
    {"a night, on its first day",
     "E",
     at("2024-03-12 22:00"),
     onWednesday("02:00"),
     {},
     at("2024-03-12"),
     {},
     at("2024-03-12 22:00")},
    {"an event that ends at the next midnight, on the next day",
     "E",
     onWednesday("10:00"),
     thursday,
     {},
     thursday,
     {},
     {}},
    {"an event that starts at the next midnight", "E", thursday, thursday.addSeconds(3600), {}, wednesday, {}, {}},
    {"an end before the start",
     "E",
     onWednesday("10:00"),
     onWednesday("09:00"),
     {},
     wednesday,
     {},
     onWednesday("10:00")},
    {"a birthday without duration", "B", wednesday, wednesday, {}, wednesday, wednesday, {}},
    {"a birthday until later that day is listed once",
     "B",
     wednesday,
     onWednesday("10:00"),
     {},
     wednesday,
     wednesday,
     {}},
    {"a due date from 09:00 to the next midnight, on its day",
     "T",
     onWednesday("09:00"),
     thursday,
     {},
     wednesday,
     {},
     onWednesday("09:00")},
    {"a due date from 09:00 to the next midnight, on the next day",
     "T",
     onWednesday("09:00"),
     thursday,
     {},
     thursday,
     {},
     {}},
    {"a series on its stored dates, whatever its rule",
     "E",
     onWednesday("09:00"),
     onWednesday("10:00"),
     weekly(thursdays),
     wednesday,
     {},
     onWednesday("09:00")},
    {"a weekly series on a later day",
     "E",
     at("2024-02-28 09:00"),
     at("2024-02-28 10:00"),
     weekly(wednesdays),
     wednesday,
     {},
     onWednesday("09:00")},
    {"a series of one occurrence",
     "E",
     at("2024-03-06 09:00"),
     at("2024-03-06 10:00"),
     weekly(wednesdays, 1),
     wednesday,
     {},
     {}},
    {"the third occurrence of three",
     "E",
     at("2024-02-28 09:00"),
     at("2024-02-28 10:00"),
     weekly(wednesdays, 3),
     wednesday,
     {},
     onWednesday("09:00")},
    {"after the third occurrence of three",
     "E",
     at("2024-02-28 09:00"),
     at("2024-02-28 10:00"),
     weekly(wednesdays, 3),
     wednesday.addDays(7),
     {},
     {}},
    {"an occurrence at the next midnight",
     "E",
     at("2024-03-07 00:00"),
     at("2024-03-07 01:00"),
     weekly(thursdays),
     wednesday,
     {},
     {}},
    {"the earliest of overlapping occurrences", "E", at("2024-03-10 12:00"), at("2024-03-12 12:00"), daily, wednesday,
     at("2024-03-12 12:00"), at("2024-03-11 12:00")},
    {"a weekly birthday on a later day",
     "B",
     at("2024-02-28"),
     at("2024-02-28"),
     weekly(wednesdays),
     wednesday,
     wednesday,
     {}},
    {"a rule that never matches", "E", at("2024-03-06 09:00"), at("2024-03-06 10:00"), weekly(0), wednesday, {}, {}},
};

class ExpansionTest : public DatabaseTest {
protected:
    int addEvent(const EventCase& test)
    {
        const auto event = session->CreateEvent();
        event->SetText(test.name);
        event->SetEType(test.kind);
        event->SetStartDate(test.start);
        event->SetEndDate(test.end);
        event->SetFolderID(folderID("Calendar"));
        event->Recurrence().setRule(test.rule);
        EXPECT_TRUE(event->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
        return event->ID();
    }

    int addTask(Date due, const RecurrenceRule& rule)
    {
        const auto task = session->CreateTask();
        task->SetName("Report");
        task->SetDueDate(due);
        task->SetFolderID(folderID("Tasks"));
        task->Recurrence().setRule(rule);
        EXPECT_TRUE(task->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
        return task->ID();
    }
};

std::optional<Date> onlyStart(const CalendarEntries& entries, const EventCase& test)
{
    if (entries.empty())
        return {};
    EXPECT_EQ(entries.size(), 1U);
    // An occurrence lasts as long as the stored event.
    EXPECT_EQ(entries.front().start.secondsTo(entries.front().end), test.start.secondsTo(test.end));
    return entries.front().start;
}

TEST_F(ExpansionTest, ListsEachEventOnItsDays)
{
    for (const EventCase& test : eventCases) {
        SCOPED_TRACE(test.name);
        const int id = addEvent(test);
        const std::vector<DayEntries> days = loadDays(*session, folderID("Calendar"), test.day, test.day);
        ASSERT_EQ(days.size(), 1U);
        EXPECT_EQ(days.front().day, test.day);
        EXPECT_EQ(onlyStart(days.front().wholeDay, test), test.wholeDay);
        EXPECT_EQ(onlyStart(days.front().timed, test), test.timed);
        for (const CalendarEntries* list : {&days.front().wholeDay, &days.front().timed}) {
            for (const CalendarEntry& entry : *list)
                EXPECT_EQ(entry.id, id);
        }
        ASSERT_TRUE(session->DeleteEvent(id));
    }
}

TEST_F(ExpansionTest, ARangeListsWhatItsSingleDaysList)
{
    for (const EventCase& test : eventCases)
        addEvent(test);
    const Date first = at("2024-02-26");
    const Date last = at("2024-03-24");
    const std::vector<DayEntries> range = loadDays(*session, folderID("Calendar"), first, last);
    ASSERT_EQ(range.size(), size_t(first.daysTo(last) + 1));
    for (const DayEntries& entries : range) {
        SCOPED_TRACE(qPrintable(entries.day.toStored()));
        const DayEntries single = loadDays(*session, folderID("Calendar"), entries.day, entries.day).front();
        const auto starts = [](const CalendarEntries& list) {
            std::vector<std::pair<int, Date>> found;
            for (const CalendarEntry& entry : list)
                found.emplace_back(entry.id, entry.start);
            return found;
        };
        EXPECT_EQ(starts(entries.wholeDay), starts(single.wholeDay));
        EXPECT_EQ(starts(entries.timed), starts(single.timed));
    }
    EXPECT_TRUE(loadDays(*session, folderID("Calendar"), last, first).empty());
}

/// What a list of entries shows, in the order the views draw it.
std::vector<std::tuple<int, Date, Date>> shownOf(const CalendarEntries& entries)
{
    std::vector<std::tuple<int, Date, Date>> shown;
    for (const CalendarEntry& entry : sortedByStart(entries))
        shown.emplace_back(entry.id, entry.start, entry.end);
    return shown;
}

/// Single events, series and contacts' dates scattered over two folders around 2024, the same on every run: short
/// and long, at midnight or not, some without an end or ending before they start, and series of every type that
/// began years before or run out early, among them yearly ones on every kind of day that a stored rule may name.
void addRandomEvents(CSession& session, const std::vector<int>& folders)
{
    std::mt19937 random(20240313);
    const auto pick = [&](int below) { return int(random() % unsigned(below)); };
    const Date base = at("2022-01-01");
    const int minutes[] = {0,  0, 15, 90, 24 * 60, 25 * 60, 3 * 24 * 60, 40 * 24 * 60, 200 * 24 * 60, 380 * 24 * 60,
                           -60};
    const char* const kinds[] = {"E", "E", "E", "B", "A", "T"};
    const auto yearly = [](int month, int day) {
        return RecurrenceRule{.type = REC_YEARLY, .options1 = month, .options2 = day};
    };
    const auto yearlyOnWeekday = [](int weekday, int month, int week) {
        return RecurrenceRule{
            .type = REC_YEARLY, .subType = 1, .options1 = weekday, .options2 = month, .weekNumber = week};
    };
    const auto ending = [](RecurrenceRule rule, Date end) {
        rule.endDate = end;
        return rule;
    };
    const auto counted = [](RecurrenceRule rule, int count) {
        rule.count = count;
        return rule;
    };
    const RecurrenceRule rules[] = {
        {.type = REC_DAILY, .options1 = 1},
        {.type = REC_DAILY, .options1 = 3, .count = 20},
        {.type = REC_DAILY, .options1 = 2, .count = 1},
        {.type = REC_DAILY, .options1 = 1, .endDate = at("2023-12-31 12:00")},
        {.type = REC_WEEKLY, .options1 = 1, .weekdays = 0b0101010},
        {.type = REC_WEEKLY, .options1 = 2, .weekdays = 1 << 5, .endDate = at("2024-04-01")},
        {.type = REC_MONTHLY, .options1 = 31, .options2 = 1},
        {.type = REC_MONTHLY, .subType = 1, .options1 = 5, .options2 = 2, .weekNumber = 4},
        {.type = REC_MONTHLY, .options1 = 30, .options2 = 1, .endDate = at("2024-01-30 08:00")},
        {.type = RecurrenceType(7), .options1 = 1, .options2 = 1},
        yearly(2, 29),
        yearly(1, 29),
        yearly(3, 31),
        yearly(5, 0),
        yearly(6, -3),
        yearly(13, 10),
        yearly(-1, 5),
        yearly(11, 31),
        yearly(0, 1),
        yearly(4, 40),
        counted(yearly(0, 15), 4),
        counted(yearly(11, 31), 2),
        counted(yearly(2, 12), 12),
        ending(yearly(2, 1), at("2023-03-10")),
        ending(yearly(1, 29), at("2024-02-29 12:00")),
        yearlyOnWeekday(5, 10, 1),
        yearlyOnWeekday(0, 0, RecurrenceRule::lastWeek),
        yearlyOnWeekday(2, 11, RecurrenceRule::lastWeek),
        yearlyOnWeekday(9, 3, 0),
        yearlyOnWeekday(1, 12, 2),
        yearlyOnWeekday(1, 4, 7),
        counted(yearlyOnWeekday(6, 10, 1), 3),
        counted(yearlyOnWeekday(3, 1, 3), 9),
        ending(yearlyOnWeekday(4, 1, 3), at("2023-02-20")),
        {.type = REC_YEARLY, .subType = 2, .options1 = 0, .options2 = 8, .weekNumber = 0},
    };
    ASSERT_TRUE(session.BeginTransaction());
    for (int index = 0; index < 900; ++index) {
        const auto event = session.CreateEvent();
        const bool isSeries = index % 3 == 0;
        // Series begin up to ten years back; single events fall within three years.
        const Date start = isSeries ? base.addDays(-pick(3650)).addSeconds(60 * pick(4) * 360)
                                    : base.addDays(pick(3 * 365)).addSeconds(pick(2) * 60 * 15 * pick(96));
        const int length = minutes[pick(std::size(minutes))];
        event->SetText("Event " + QString::number(index));
        event->SetEType(kinds[pick(std::size(kinds))]);
        event->SetStartDate(start);
        event->SetEndDate(index % 37 == 1 ? Date() : start.addSeconds(60 * length));
        event->SetFolderID(folders[pick(int(folders.size()))]);
        if (isSeries)
            event->Recurrence().setRule(rules[pick(std::size(rules))]);
        ASSERT_TRUE(event->Save()) << qUtf8Printable(session.GetEntireErrorDesc());
    }
    // Values that the program never writes, which the records read as whole numbers or as Null.
    const char* const odd[] = {
        "UPDATE Recurrences SET REC_Options2 = REC_Options2 + 0.5 WHERE REC_ID % 11 = 1",
        "UPDATE Recurrences SET REC_Options1 = REC_Options1 || 'th' WHERE REC_ID % 11 = 2",
        "UPDATE Recurrences SET REC_Type = REC_Type + 4294967296 WHERE REC_ID % 11 = 3",
        "UPDATE Recurrences SET REC_SubType = NULL, REC_OccurencesNo = NULL WHERE REC_ID % 11 = 4",
        "UPDATE Recurrences SET REC_EndDate = NULL, REC_Type = REC_Type + 0.5 WHERE REC_ID % 11 = 5",
        "UPDATE Recurrences SET REC_SubType = REC_SubType + 0.25 WHERE REC_ID % 11 = 7",
        "UPDATE Recurrences SET REC_EndDate = substr(REC_EndDate, 1, 10) WHERE REC_ID % 11 = 6",
        "UPDATE Events SET EVE_EndDate = substr(EVE_EndDate, 1, 16) WHERE EVE_ID % 13 = 7",
        "UPDATE Events SET EVE_EndDate = NULL WHERE EVE_ID % 13 = 8",
    };
    for (const char* const statement : odd)
        session.database().execute(statement);
    // The one repetition of a yearly series on the first Monday of March falls on 7 March 2022, a year and six days
    // after its start.
    const auto firstMonday = session.CreateEvent();
    firstMonday->SetText("First Monday of March, twice");
    firstMonday->SetStartDate(at("2021-03-01 09:00"));
    firstMonday->SetEndDate(at("2021-03-01 10:00"));
    firstMonday->SetFolderID(folders.front());
    firstMonday->Recurrence().setRule(counted(yearlyOnWeekday(0, 2, 0), 2));
    ASSERT_TRUE(firstMonday->Save()) << qUtf8Printable(session.GetEntireErrorDesc());
    ASSERT_TRUE(session.CommitTransaction());
}

TEST_F(ExpansionTest, TheDaysOfARangeListWhatTheWholeFolderGives)
{
    const std::vector<int> folders{folderID("Calendar"), folderID("Birthdays")};
    addRandomEvents(*session, folders);
    struct Range {
        const char* name;
        Date first;
        Date last;
    };
    const Range ranges[] = {
        {"a day", at("2024-03-13"), at("2024-03-13")},
        {"a week", at("2023-07-03"), at("2023-07-09")},
        {"the grid of a month", at("2024-01-29"), at("2024-03-10")},
        {"a leap day", at("2024-02-29"), at("2024-02-29")},
        {"a year", at("2023-01-01"), at("2023-12-31")},
        {"a week before every single event", at("2021-06-07"), at("2021-06-13")},
        {"a month after every single event", at("2025-03-01"), at("2025-03-31")},
        {"a week over the new year", at("2023-12-28"), at("2024-01-03")},
        {"the first days of a month", at("2024-05-01"), at("2024-05-02")},
        {"the last day of April", at("2024-04-30"), at("2024-04-30")},
        {"the first day of a year", at("2024-01-01"), at("2024-01-01")},
        {"the last day of a year", at("2023-12-31"), at("2023-12-31")},
        {"from the end of one month to the start of the next", at("2023-09-30"), at("2023-10-01")},
        {"eleven months over a year end", at("2023-11-15"), at("2024-10-14")},
        {"the days after the first Monday of March", at("2022-03-05"), at("2022-03-10")},
    };
    const struct {
        const char* name;
        int folder;
    } shown[] = {{"one folder", folders[0]}, {"All Events", folderID("All Events")}, {"every folder", everyFolder}};
    for (const auto& [folderName, folder] : shown) {
        CEvents whole;
        ASSERT_TRUE(folder == folders[0] ? session->LoadEvents4Folder(whole, folder)
                                         : session->LoadEventsWithCriteria(whole));
        for (const Range& range : ranges) {
            SCOPED_TRACE(std::string(folderName) + ", " + range.name);
            const std::vector<DayEntries> expected = expandEvents(range.first, range.last, whole);
            const std::vector<DayEntries> loaded = loadDays(*session, folder, range.first, range.last);
            ASSERT_EQ(loaded.size(), expected.size());
            size_t entries = 0;
            for (size_t index = 0; index < loaded.size(); ++index) {
                EXPECT_EQ(loaded[index].day, expected[index].day);
                EXPECT_EQ(shownOf(loaded[index].wholeDay), shownOf(expected[index].wholeDay))
                    << qPrintable(expected[index].day.toStored());
                EXPECT_EQ(shownOf(loaded[index].timed), shownOf(expected[index].timed))
                    << qPrintable(expected[index].day.toStored());
                entries += expected[index].wholeDay.size() + expected[index].timed.size();
            }
            // The series reach into every range, so none of the comparisons is between two empty calendars.
            EXPECT_GT(entries, 0U);
        }
    }
}

TEST_F(ExpansionTest, ListsTheTasksDueOnADay)
{
    struct Case {
        const char* name;
        Date due;
        RecurrenceRule rule;
        std::optional<Date> listed;
    };
    const Case cases[] = {
        {"a single task due later that day", onWednesday("17:00"), {}, onWednesday("17:00")},
        {"a single task due the day before", at("2024-03-12 17:00"), {}, {}},
        {"a series on its stored due date", onWednesday("08:00"), weekly(wednesdays), onWednesday("08:00")},
        {"a series on a later due date", at("2024-03-06 08:00"), weekly(wednesdays), onWednesday("08:00")},
        {"a series after its last due date", at("2024-03-06 08:00"), weekly(wednesdays, 1), {}},
        {"a task without a due date", Date(), {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int id = addTask(test.due, test.rule);
        CTasks tasks;
        ASSERT_TRUE(session->LoadTasks4Folder(tasks, folderID("Tasks")));
        const CTasks due = ExpandTasksForDay(wednesday, tasks);
        if (test.listed) {
            ASSERT_EQ(due.Count(), 1);
            EXPECT_EQ(due.ItemByIdx(1)->ID(), id);
            EXPECT_EQ(due.ItemByIdx(1)->DueDate(), *test.listed);
            EXPECT_EQ(tasks.ItemByIdx(1)->DueDate(), test.due) << "the stored task is unchanged";
        } else {
            EXPECT_EQ(due.Count(), 0);
        }
        ASSERT_TRUE(session->DeleteTask(id));
    }
}

} // namespace
