#include "ZuduComponents/records/RecurrenceRule.h"

#include "tests/support/Values.h"

#include <climits>
#include <random>

namespace {

RecurrenceRule everyDays(int interval)
{
    return {.type = REC_DAILY, .options1 = interval};
}

RecurrenceRule weekly(int interval, int weekdays)
{
    return {.type = REC_WEEKLY, .options1 = interval, .weekdays = weekdays};
}

RecurrenceRule monthly(int day, int interval)
{
    return {.type = REC_MONTHLY, .options1 = day, .options2 = interval};
}

RecurrenceRule yearly(int month, int day)
{
    return {.type = REC_YEARLY, .options1 = month - 1, .options2 = day};
}

bool isNthWeekday(const RecurrenceRule& rule, QDate day)
{
    const bool inWeek =
        rule.weekNumber == 4 ? day.addDays(7).month() != day.month() : (day.day() - 1) / 7 == rule.weekNumber;
    return inWeek && day.dayOfWeek() - 1 == rule.options1;
}

/// The plain meaning of a rule: does a series begun on `first` repeat on `day`?
bool repeatsOn(const RecurrenceRule& rule, QDate first, QDate day)
{
    const auto weeks = first.addDays(1 - first.dayOfWeek()).daysTo(day) / 7;
    const int months = (day.year() - first.year()) * 12 + day.month() - first.month();
    switch (rule.type) {
    case REC_DAILY:
        return rule.subType != 0 || first.daysTo(day) % rule.options1 == 0;
    case REC_WEEKLY:
        return weeks % rule.options1 == 0 && (rule.weekdays & 1 << (day.dayOfWeek() - 1)) != 0;
    case REC_MONTHLY:
        return months % rule.options2 == 0 &&
               (rule.subType == 0 ? day.day() == rule.options1 : isNthWeekday(rule, day));
    default:
        if (rule.subType != 0)
            return day.month() == rule.options2 + 1 && isNthWeekday(rule, day);
        const QDate month(day.year(), rule.options1 + 1, 1);
        return day == month.addDays(std::min(rule.options2, month.daysInMonth()) - 1);
    }
}

std::vector<Occurrence> dayByDay(const RecurrenceRule& rule, Occurrence first, int days)
{
    std::vector<Occurrence> all{first};
    for (int shift = 1; shift <= days; ++shift) {
        const Date start = first.start.addDays(shift);
        if ((rule.count > 0 && std::ssize(all) == rule.count) || (!rule.endDate.isZero() && start > rule.endDate))
            break;
        if (repeatsOn(rule, first.start.toQDate(), start.toQDate()))
            all.push_back({start, first.end.addDays(shift)});
    }
    return all;
}

class Dice {
public:
    int roll(int low, int high) { return std::uniform_int_distribution(low, high)(mEngine); }
    Date after(Date origin, int days) { return origin.addMinutes(30 * roll(0, days * 48)); }

    RecurrenceRule rule(Date start)
    {
        RecurrenceRule rule{.type = RecurrenceType(roll(1, 4)), .subType = roll(0, 1), .options1 = roll(1, 9)};
        const int dayOfMonth = roll(0, 1) ? roll(1, 31) : roll(28, 31);
        if (rule.type == REC_MONTHLY) {
            rule.options1 = rule.subType ? roll(0, 6) : dayOfMonth;
            rule.options2 = roll(1, 13);
        } else if (rule.type == REC_YEARLY) {
            rule.options1 = rule.subType ? roll(0, 6) : roll(0, 11);
            rule.options2 = rule.subType ? roll(0, 11) : dayOfMonth;
        }
        rule.weekNumber = roll(0, 4);
        rule.weekdays = roll(0, 255);
        rule.count = roll(0, 1) ? roll(-1, 40) : 0;
        rule.endDate = roll(0, 3) == 0 ? after(start, 1500) : Date();
        return rule;
    }

private:
    std::mt19937 mEngine{1};
};

} // namespace

TEST(RecurrenceRule, GivesTheNextOccurrence)
{
    const RecurrenceRule lastFriday{.type = REC_MONTHLY, .subType = 1, .options1 = 4, .options2 = 1, .weekNumber = 4};
    const RecurrenceRule firstMondayOfApril{.type = REC_YEARLY, .subType = 1, .options1 = 0, .options2 = 3};
    const RecurrenceRule untilNewYearsEve{.type = REC_DAILY, .subType = 1, .endDate = at("2024-12-31")};
    const struct {
        const char* what;
        RecurrenceRule rule;
        const char* reference;
        const char* expected;
    } cases[] = {
        {"every third day", everyDays(3), "2024-01-10 09:30", "2024-01-13 09:30"},
        {"the reference's week is active", weekly(2, 0b1001), "2024-01-03 10:00", "2024-01-04 10:00"},
        {"inactive weeks are skipped", weekly(2, 0b1), "2024-01-03", "2024-01-15"},
        {"short months are skipped", monthly(31, 1), "2024-04-15 08:00", "2024-05-31 08:00"},
        {"months count by the calendar", monthly(30, 3), "2025-01-30", "2025-04-30"},
        {"a monthly day keeps the time", monthly(10, 2), "2024-01-10 08:00", "2024-03-10 08:00"},
        {"a leap day falls on the last of February", yearly(2, 29), "2024-02-29 07:00", "2025-02-28 07:00"},
        {"a leap day once a year", yearly(2, 29), "2025-02-28", "2026-02-28"},
        {"31 February", yearly(2, 31), "2024-01-01", "2024-02-29"},
        {"the last weekday", lastFriday, "2024-01-01", "2024-01-26"},
        {"the time of day is kept", yearly(3, 15), "2024-02-10 09:30", "2024-03-15 09:30"},
        {"a leap day in a leap year", yearly(2, 29), "2027-02-28", "2028-02-29"},
        {"31 April is the last of April", yearly(4, 31), "2024-04-01", "2024-04-30"},
        {"and never in May", yearly(4, 31), "2024-04-30 08:00", "2025-04-30 08:00"},
        {"30 February", yearly(2, 30), "2025-01-15", "2025-02-28"},
        {"31 June", yearly(6, 31), "2024-06-30", "2025-06-30"},
        {"31 December is there", yearly(12, 31), "2024-12-30", "2024-12-31"},
        {"a day that no month has is the last too", yearly(1, 35), "2024-01-15", "2024-01-31"},
        {"a weekday of a month", firstMondayOfApril, "2024-04-02", "2025-04-07"},
        {"no rule", {}, "2024-01-01", nullptr},
        {"no interval", everyDays(0), "2024-01-01", nullptr},
        {"a negative interval", everyDays(-2), "2024-01-01", nullptr},
        {"no weekly interval", weekly(0, 0b1111111), "2024-01-01", nullptr},
        {"no monthly interval", monthly(10, 0), "2024-01-01", nullptr},
        {"no weekday", weekly(1, 0b1000'0000), "2024-01-01", nullptr},
        {"a day that never comes", monthly(31, 12), "2024-04-01", nullptr},
        {"the end date has a time", untilNewYearsEve, "2024-12-30 10:00", nullptr},
        {"the calendar ends", everyDays(1), "9999-12-31", nullptr},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.rule.next(at(test.reference)), test.expected ? at(test.expected) : Date()) << test.what;
}

TEST(RecurrenceRule, AgreesWithADayByDayWalkOnRandomRules)
{
    constexpr int days = 2000;
    Dice dice;
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        const Date start =
            dice.after(at(round % 10 ? "2019-01-01" : "1896-01-01"), 1500).addSeconds(round % 10 ? 0 : 1);
        const Occurrence first{start, dice.after(start, 3)};
        const RecurrenceRule rule = dice.rule(start);
        const auto all = dayByDay(rule, first, days);
        for (size_t i = 1; i < all.size(); ++i)
            ASSERT_EQ(rule.next(all[i - 1].start), all[i].start);

        const Series series(rule, first.start, first.end);
        ASSERT_EQ(series.touching(start, start.addDays(days)), all);
        for (int probe = 0; probe < 10; ++probe) {
            const Date from = dice.after(start.addDays(-10), probe < 5 ? 60 : days - 50);
            const Date to = dice.after(from, 40);
            auto expected = all;
            std::erase_if(expected, [&](Occurrence each) { return each.end < from || each.start > to; });
            ASSERT_EQ(series.touching(from, to), expected);
        }
    }
}

TEST(RecurrenceRule, OnlyEverMovesForwardOnGarbage)
{
    const Date start = at("2024-01-31 08:00");
    const int values[] = {INT_MIN, -13, -1, 0, 1, 12, 32, 400, INT_MAX};
    for (int type = -1; type <= 5; ++type) {
        for (const int first : values) {
            for (const int second : values) {
                for (const int subType : {0, 1}) {
                    const RecurrenceRule rule{RecurrenceType(type), subType, first, second, second, first, second};
                    const Date next = rule.next(start);
                    EXPECT_TRUE(next.isZero() || start.daysTo(next) > 0);
                    EXPECT_LE(Series(rule, start, Date()).touching(start, start.addDays(99)).size(), 100U);
                }
            }
        }
    }
}
