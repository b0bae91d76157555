#include "ZuduComponents/records/CRecurrence.h"

#include "ZuduComponents/session/Sequences.h"
#include "platform/base/DateFormat.h"

#include <QLocale>

namespace {

QString orderName(int weekNumber)
{
    return QStringList{"First", "Second", "Third", "Fourth", "Last"}.value(weekNumber);
}

QString flaggedDays(const CRecurrence& recurrence)
{
    QString days;
    for (int weekday = 0; weekday < 7; ++weekday) {
        if (recurrence.occursOn(weekday))
            days += GetDayName(weekday) + ' ';
    }
    return days;
}

FieldRows patternRows(const CRecurrence& recurrence)
{
    const bool isFirstVariant = recurrence.SubType() == 0;
    const QString first = QString::number(recurrence.Options1());
    const QString second = QString::number(recurrence.Options2());
    const FieldRow order{"Day order:", orderName(recurrence.WeekNumber())};
    const FieldRow weekday{"Day:", GetDayName(recurrence.Options1())};

    switch (recurrence.RType()) {
    case REC_EMPTY:
        return {{"Type:", "Empty"}};
    case REC_DAILY:
        return {{"Type:", "Daily"},
                {"Sub type:", isFirstVariant ? QString("Occur every %1 day(s)").arg(first) : "Every day"}};
    case REC_WEEKLY:
        return {{"Type:", "Weekly"},
                {"Occur every:", first + "week(s)"},
                {"Occur in the following days:", flaggedDays(recurrence)}};
    case REC_MONTHLY:
        if (isFirstVariant)
            return {{"Type:", "Monthly"}, {"Sub type:", "Specified day"}, {"Day:", first}, {"Month interval:", second}};
        return {{"Type:", "Monthly"}, {"Sub type:", "Specified weeks"}, order, weekday, {"Month interval:", second}};
    case REC_YEARLY:
        if (isFirstVariant) {
            const FieldRow month{"Month:", GetMonthName(recurrence.Options1())};
            return {{"Type:", "Yearly"}, {"Sub type:", "Specified day"}, month, {"Day:", second}};
        }
        const FieldRow month{"Month:", GetMonthName(recurrence.Options2())};
        return {{"Type:", "Yearly"}, {"Sub type:", "Specified week"}, order, weekday, month};
    }
    return {};
}

FieldRow endRow(const CRecurrence& recurrence)
{
    if (!recurrence.EndDate().isZero())
        return {"End on:", formatDate(recurrence.EndDate(), DateFormat::ShortDate)};
    if (recurrence.OccurencesNo() > 0)
        return {"Occurrences number:", QString::number(recurrence.OccurencesNo())};
    return {"End type:", "No end"};
}

} // namespace

QString GetDayName(int index)
{
    return QStringList{"Monday", "Tuesday", "Wendsday", "Thursday", "Friday", "Saturday", "Sunday"}.value(index);
}

QString GetMonthName(int index)
{
    return index >= 0 && index < 12 ? QLocale::c().monthName(index + 1) : QString();
}

const RecordTable CRecurrence::table{
    "CRecurrence",
    "Recurrences",
    {"REC_ID", sequence::recurrence, RecordTable::OnFirstSave},
    {
        {"REC_OccurencesNo", &CRecurrence::mOccurencesNo},
        {"REC_Options1", &CRecurrence::mOptions1},
        {"REC_Options2", &CRecurrence::mOptions2},
        {"REC_SubType", &CRecurrence::mSubType},
        {"REC_Type", &CRecurrence::mRType},
        {"REC_EndDate", &CRecurrence::mEndDate},
        {"REC_Day", &CRecurrence::mWeekdays},
        {"REC_Month", &CRecurrence::mMonth},
        {"REC_WeekNumber", &CRecurrence::mWeekNumber},
    },
};

void CRecurrence::setOccursOn(int weekday, bool occurs)
{
    const int bit = 1 << weekday;
    assign(mWeekdays, occurs ? mWeekdays | bit : mWeekdays & ~bit);
}

RecurrenceRule CRecurrence::rule() const
{
    return {RType(), mSubType, mOptions1, mOptions2, mWeekNumber, mWeekdays, mOccurencesNo, mEndDate};
}

void CRecurrence::setRule(const RecurrenceRule& rule)
{
    SetRType(rule.type);
    SetSubType(rule.subType);
    SetOptions1(rule.options1);
    SetOptions2(rule.options2);
    SetWeekNumber(rule.weekNumber);
    assign(mWeekdays, rule.weekdays);
    SetOccurencesNo(rule.count);
    SetEndDate(rule.endDate);
}

FieldRows CRecurrence::displayRows(const QStringList&) const
{
    FieldRows rows = patternRows(*this);
    if (!IsEmpty())
        rows.push_back(endRow(*this));
    return rows;
}
