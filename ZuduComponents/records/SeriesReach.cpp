#include "ZuduComponents/records/SeriesReach.h"

#include "ZuduComponents/records/RecurrenceRule.h"

#include <QStringList>

#include <limits>

namespace {

constexpr int monthsPerYear = 12;
/// No year is longer. A yearly series of n occurrences repeats in the n - 1 years after its start's, or in the year
/// of its start and n - 2 after it, so that it has ended n of these after its start. (Not n - 1: the first Monday of
/// March may come a year and six days after a start on another first Monday.)
constexpr qint64 secondsPerLongYear = 366LL * 24 * 60 * 60;

/// The integer columns of a rule that the reasons read.
const char* const ruleColumns[] = {"REC_Type",     "REC_SubType",    "REC_Options1",
                                   "REC_Options2", "REC_WeekNumber", "REC_OccurencesNo"};

/// Whether every integer column of the rule holds what a record reads as it is: Null, which it reads as 0, or a whole
/// number that fits an int. Tested once, so that the reasons can compare the columns as they are.
QString isReadAsStored()
{
    QStringList tests;
    for (const char* const column : ruleColumns)
        tests << QString("typeof(ifnull(%1, 0)) = 'integer' AND ifnull(%1, 0) BETWEEN %2 AND %3")
                     .arg(column)
                     .arg(std::numeric_limits<int>::min())
                     .arg(std::numeric_limits<int>::max());
    return tests.join(" AND ");
}

/// A column of the rule as a record reads it, where isReadAsStored holds.
QString asRead(const char* column)
{
    return QString("ifnull(%1, 0)").arg(column);
}

/// SQL text with its values, written from left to right, so that the values follow their question marks.
class Writer {
public:
    Writer& operator<<(const QString& text)
    {
        sql += text;
        return *this;
    }

    Writer& operator<<(const Value& value)
    {
        sql += '?';
        values.push_back(value);
        return *this;
    }

    /// Seconds since the zero date, as Date counts them: 0 for Null or an empty text, Null for a text in another form.
    Writer& secondsOf(const QString& column)
    {
        return *this << QString("iif(ifnull(%1, '') = '', 0, unixepoch(%1) + ").arg(column)
                     << Value(Date().secondsTo(Date::of(1970, 1, 1))) << QString(")");
    }

    QString sql;
    Values values;
};

/// For an occurrence that starts in the given month of some year: the longest that it may last and still end before
/// `from`, being no later than `to`. Negative where such an occurrence can start within the range.
qint64 longestMissing(int monthIndex, Date from, Date to)
{
    const Date lastMonth = to.startOfMonth();
    const int back = ((lastMonth.month() - 1 - monthIndex) % monthsPerYear + monthsPerYear) % monthsPerYear;
    return lastMonth.addMonths(1 - back).secondsTo(from);
}

} // namespace

SqlCondition repetitionsMayTouch(const SeriesColumns& columns, Date from, Date to)
{
    const QString& id = columns.recurrenceID;
    // Over a range that every month meets, such as a year, no yearly rule is ruled out, and the other reasons rule out
    // too few series to pay for reading every rule.
    bool meetsEveryMonth = true;
    for (int index = 0; index < monthsPerYear; ++index)
        meetsEveryMonth = meetsEveryMonth && longestMissing(index, from, to) < 0;
    if (meetsEveryMonth)
        return {id + " > 0", {}};

    const QString type = asRead("REC_Type");
    const QString subType = asRead("REC_SubType");
    const QString options1 = asRead("REC_Options1");
    const QString options2 = asRead("REC_Options2");
    const QString count = asRead("REC_OccurencesNo");
    // Where the values keep every occurrence of a yearly rule in one month, and each year has one.
    const QString onDay =
        QString("%1 = 0 AND %2 BETWEEN 0 AND 11 AND %3 BETWEEN 1 AND 31").arg(subType, options1, options2);
    const QString onWeekday = QString("%1 <> 0 AND %2 BETWEEN 0 AND 11").arg(subType, options2);
    const QString everyYear =
        QString("(%1) OR (%2 AND %3 BETWEEN 0 AND 4)").arg(onDay, onWeekday, asRead("REC_WeekNumber"));
    const QString month = QString("CASE WHEN %1 THEN %2 WHEN %3 THEN %4 END").arg(onDay, options1, onWeekday, options2);
    const QString isYearly = QString("%1 = %2").arg(type).arg(int(REC_YEARLY));

    Writer sql;
    // The dates are read only where a cheaper test leaves the answer open: reading them takes most of the time.
    const auto duration = [&] {
        sql << QString("iif(%1 = %2, 0, max(").arg(columns.end, columns.start);
        sql.secondsOf(columns.end) << QString(" - ");
        sql.secondsOf(columns.start) << QString(", 0))");
    };

    sql << QString("%1 > 0 AND (typeof(%1) <> 'integer' OR %1 > %2 OR EXISTS (SELECT 1 FROM Recurrences WHERE REC_ID = "
                   "%1 AND NOT ifnull(")
               .arg(id)
               .arg(std::numeric_limits<int>::max())
        << isReadAsStored() << QString(" AND (");
    // Each reason is true only where the values it reads rule every repetition out, and Null where it cannot tell.
    sql << QString("(%1 NOT BETWEEN %2 AND %3)").arg(type).arg(int(REC_DAILY)).arg(int(REC_YEARLY));
    sql << QString(" OR (%1 = 1)").arg(count);

    sql << QString(" OR (%1 AND ").arg(isYearly);
    duration();
    sql << QString(" <= CASE %1").arg(month);
    for (int index = 0; index < monthsPerYear; ++index)
        sql << QString(" WHEN %1 THEN ").arg(index) << Value(longestMissing(index, from, to));
    sql << QString(" END)");

    sql << QString(" OR (%1 AND %2 > 1 AND (%3) AND ").arg(isYearly, count, everyYear);
    sql.secondsOf(columns.start) << QString(" + %1 * ").arg(count) << Value(secondsPerLongYear) << QString(" + ");
    duration();
    sql << QString(" <= ") << Value(from.seconds()) << QString(")");

    sql << QString(" OR (REC_EndDate <> ") << Value(Date()) << QString(" AND ");
    sql.secondsOf("REC_EndDate") << QString(" <> 0 AND ");
    sql.secondsOf("REC_EndDate") << QString(" + ");
    duration();
    sql << QString(" < ") << Value(from.seconds()) << QString(")");

    sql << QString("), 0)))");
    return {sql.sql, sql.values};
}
