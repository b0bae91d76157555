#include "ZuduComponents/records/RecurrenceRule.h"

#include <algorithm>
#include <bit>

namespace {

/// Days since the zero day, wide enough for any interval that a stored rule may hold.
using Day = qint64;

constexpr int daysPerWeek = 7;
constexpr int monthsPerYear = 12;
constexpr int lastYear = 9999;
constexpr Day lastDay = 2'958'465; // 31 December of lastYear
/// A monthly rule that finds no day in this long never will: day 31 of every twelfth month from April, say.
constexpr int monthsSearched = 1000;

Date dateOf(Day day)
{
    return Date().addDays(day);
}

/// Months since January of the year 0.
qint64 monthOf(Day day)
{
    const QDate date = dateOf(day).toQDate();
    return qint64(date.year()) * monthsPerYear + date.month() - 1;
}

Day mondayOf(Day day)
{
    return day - dateOf(day).weekday();
}

qint64 roundUp(qint64 value, qint64 step)
{
    return (value + step - 1) / step * step;
}

qint64 dailyInterval(const RecurrenceRule& rule)
{
    return rule.subType == 0 ? rule.options1 : 1;
}

/// The flagged weekdays from Monday up to and including `lastWeekday`.
int flaggedUpTo(const RecurrenceRule& rule, int lastWeekday)
{
    return std::popcount(unsigned(rule.weekdays) & ((2U << lastWeekday) - 1));
}

std::optional<Day> dailyFrom(const RecurrenceRule& rule, Day origin, Day from)
{
    const qint64 interval = dailyInterval(rule);
    if (interval < 1)
        return {};
    return origin + roundUp(from - origin, interval);
}

std::optional<Day> weeklyFrom(const RecurrenceRule& rule, Day origin, Day from)
{
    if (rule.options1 < 1 || flaggedUpTo(rule, daysPerWeek - 1) == 0)
        return {};
    const qint64 period = qint64(rule.options1) * daysPerWeek;
    for (Day monday = mondayOf(origin) + roundUp(mondayOf(from) - mondayOf(origin), period);; monday += period) {
        for (int weekday = 0; weekday < daysPerWeek; ++weekday) {
            if ((rule.weekdays >> weekday & 1) != 0 && monday + weekday >= from)
                return monday + weekday;
        }
    }
}

/// The rule's "second Tuesday" or "last Friday" of a month. An unknown weekday index matches every day of that week.
std::optional<Day> weekdayInMonth(const RecurrenceRule& rule, Date month, Day from)
{
    if (rule.weekNumber < 0 || rule.weekNumber > RecurrenceRule::lastWeek)
        return {};
    const bool isLast = rule.weekNumber == RecurrenceRule::lastWeek;
    const Day first = month.dayNumber() + (isLast ? month.daysInMonth() - daysPerWeek : rule.weekNumber * daysPerWeek);
    const bool anyWeekday = rule.options1 < 0 || rule.options1 >= daysPerWeek;
    for (Day day = std::max(first, from); day < first + daysPerWeek; ++day) {
        if (anyWeekday || dateOf(day).weekday() == rule.options1)
            return day;
    }
    return {};
}

std::optional<Day> numberedDayInMonth(const RecurrenceRule& rule, Date month, Day from)
{
    const Day day = Day(month.dayNumber()) + rule.options1 - 1;
    if (rule.options1 < 1 || rule.options1 > month.daysInMonth() || day < from)
        return {};
    return day;
}

std::optional<Day> monthlyFrom(const RecurrenceRule& rule, Day origin, Day from)
{
    if (rule.options2 < 1)
        return {};
    const auto dayInMonth = rule.subType == 0 ? numberedDayInMonth : weekdayInMonth;
    const qint64 firstMonth = monthOf(origin) + roundUp(monthOf(from) - monthOf(origin), rule.options2);
    const qint64 lastMonth = std::min(firstMonth + monthsSearched, monthOf(lastDay));
    for (qint64 month = firstMonth; month <= lastMonth; month += rule.options2) {
        const Date start = Date::of(int(month / monthsPerYear), int(month % monthsPerYear) + 1, 1);
        if (const auto day = dayInMonth(rule, start, from))
            return day;
    }
    return {};
}

/// A day that the month lacks (31 April, 29 February of a common year, or a number that no month has, which older
/// files may hold) is the month's last, as the recurrence page shows it.
std::optional<Day> numberedDayInYear(const RecurrenceRule& rule, int year, Day from)
{
    const Date month = Date::of(year, rule.options1 % monthsPerYear + 1, 1);
    const Day day = Day(month.dayNumber()) - 1 + std::min(rule.options2, month.daysInMonth());
    return day >= from ? std::optional(day) : std::nullopt;
}

std::optional<Day> weekdayInYear(const RecurrenceRule& rule, int year, Day from)
{
    if (rule.options2 < 0 || rule.options2 >= monthsPerYear)
        return {};
    return weekdayInMonth(rule, Date::of(year, rule.options2 + 1, 1), from);
}

std::optional<Day> yearlyFrom(const RecurrenceRule& rule, Day from)
{
    const auto dayInYear = rule.subType == 0 ? numberedDayInYear : weekdayInYear;
    // Rolling over can carry one year's day into a neighbouring year.
    const int thisYear = dateOf(from).year();
    for (int year = thisYear - 1; year <= std::min(thisYear + 2, lastYear); ++year) {
        if (const auto day = dayInYear(rule, year, from))
            return day;
    }
    return {};
}

std::optional<Day> matchingDayFrom(const RecurrenceRule& rule, Day origin, Day from)
{
    switch (rule.type) {
    case REC_DAILY:
        return dailyFrom(rule, origin, from);
    case REC_WEEKLY:
        return weeklyFrom(rule, origin, from);
    case REC_MONTHLY:
        return monthlyFrom(rule, origin, from);
    case REC_YEARLY:
        return yearlyFrom(rule, from);
    default:
        return {};
    }
}

/// The month or year of `day`, counted in steps of the rule from that of `origin`. Nothing when the rule may miss some
/// of them, such as the 31st of a monthly rule.
std::optional<qint64> periodOf(const RecurrenceRule& rule, Day origin, Day day)
{
    const bool isWeekOfMonth = rule.weekNumber >= 0 && rule.weekNumber <= RecurrenceRule::lastWeek;
    const bool isMonthIndex = rule.options2 >= 0 && rule.options2 < monthsPerYear;
    switch (rule.type) {
    case REC_MONTHLY:
        if (rule.subType == 0 ? rule.options1 < 1 || rule.options1 > 28 : !isWeekOfMonth)
            return {};
        return (monthOf(day) - monthOf(origin)) / rule.options2;
    case REC_YEARLY:
        // A day from 1 to 31 stays within its month, so that every year has it once.
        if (rule.subType == 0
                ? rule.options1 < 0 || rule.options1 >= monthsPerYear || rule.options2 < 1 || rule.options2 > 31
                : !isWeekOfMonth || !isMonthIndex)
            return {};
        return dateOf(day).year() - dateOf(origin).year();
    default:
        return {};
    }
}

/// The first repetition, on day `from` or later, of a series that starts at `origin`.
std::optional<Date> repetitionFrom(const RecurrenceRule& rule, Date origin, Day from)
{
    from = std::max(from, Day(origin.dayNumber()) + 1);
    const auto day = from <= lastDay ? matchingDayFrom(rule, origin.dayNumber(), from) : std::nullopt;
    if (!day || *day > lastDay)
        return {};
    const Date repetition = dateOf(*day).withTimeOf(origin);
    if (!rule.endDate.isZero() && repetition > rule.endDate)
        return {};
    return repetition;
}

} // namespace

Date RecurrenceRule::next(Date reference) const
{
    return repetitionFrom(*this, reference, reference.dayNumber()).value_or(Date());
}

Series::Series(const RecurrenceRule& rule, Date start, Date end) : mRule(rule), mFirst{start, end} {}

std::optional<Occurrence> Series::firstFrom(Date moment) const
{
    if (moment <= mFirst.start)
        return mFirst;
    const bool isPastToday = moment.secondOfDay() > mFirst.start.secondOfDay();
    const auto start = repetitionFrom(mRule, mFirst.start, moment.dayNumber() + (isPastToday ? 1 : 0));
    if (!start || !isWithinCount(*start))
        return {};
    return Occurrence{*start, mFirst.end.addDays(mFirst.start.daysTo(*start))};
}

std::vector<Occurrence> Series::touching(Date from, Date to) const
{
    const qint64 duration = std::max<qint64>(mFirst.start.secondsTo(mFirst.end), 0);
    std::vector<Occurrence> found;
    for (auto occurrence = firstFrom(from.addSeconds(-duration)); occurrence && occurrence->start <= to;
         occurrence = firstFrom(occurrence->start.addSeconds(1)))
        found.push_back(*occurrence);
    return found;
}

bool Series::isWithinCount(Date repetition) const
{
    if (mRule.count <= 0)
        return true;
    const Date start = mFirst.start;
    if (mRule.type == REC_DAILY)
        return start.daysTo(repetition) / dailyInterval(mRule) < mRule.count;
    if (mRule.type == REC_WEEKLY) {
        const qint64 weeks = (mondayOf(repetition.dayNumber()) - mondayOf(start.dayNumber())) / daysPerWeek;
        const qint64 repetitions = weeks / mRule.options1 * flaggedUpTo(mRule, daysPerWeek - 1) +
                                   flaggedUpTo(mRule, repetition.weekday()) - flaggedUpTo(mRule, start.weekday());
        return repetitions < mRule.count;
    }
    // Where each due month or year holds one repetition, they are counted from the first repetition's.
    const auto first = repetitionFrom(mRule, start, start.dayNumber() + 1);
    const auto period = periodOf(mRule, start.dayNumber(), repetition.dayNumber());
    if (first && period)
        return *period - *periodOf(mRule, start.dayNumber(), first->dayNumber()) + 1 < mRule.count;

    std::optional<Date> reached = start;
    for (int counted = 1; counted < mRule.count && reached && *reached < repetition; ++counted)
        reached = repetitionFrom(mRule, start, reached->dayNumber() + 1);
    return reached == repetition;
}
