#pragma once

#include "ZuduComponents/records/RecurrenceRule.h"
#include "ZuduComponents/records/SubRecord.h"
#include "platform/base/Clock.h"

/// The English name of a weekday index, 0 for Monday; no text for an index out of range.
QString GetDayName(int index);
/// The English name of a month index, 0 for January; no text for an index out of range.
QString GetMonthName(int index);

/// The stored form of the rule by which an event, task or alarm repeats; RecurrenceRule explains the parameters.
///
/// A new rule ends at once, with a count of 1 and the present as its end date: whoever fills it sets both.
class CRecurrence final : public SubRecord {
public:
    static const RecordTable table;

    CRecurrence() : SubRecord(table) {}

    RECORD_PROPERTY(RecurrenceType, RType, REC_EMPTY)
    RECORD_PROPERTY(int, SubType)
    RECORD_PROPERTY(int, Options1)
    RECORD_PROPERTY(int, Options2)
    RECORD_PROPERTY(int, WeekNumber)
    RECORD_PROPERTY(int, OccurencesNo, 1)
    RECORD_PROPERTY(Date, EndDate, Clock::now())

    bool Monday() const { return occursOn(0); }
    bool Tuesday() const { return occursOn(1); }
    bool Wendsday() const { return occursOn(2); }
    bool Thursday() const { return occursOn(3); }
    bool Friday() const { return occursOn(4); }
    bool Saturday() const { return occursOn(5); }
    bool Sunday() const { return occursOn(6); }
    void SetMonday(bool occurs) { setOccursOn(0, occurs); }
    void SetTuesday(bool occurs) { setOccursOn(1, occurs); }
    void SetWendsday(bool occurs) { setOccursOn(2, occurs); }
    void SetThursday(bool occurs) { setOccursOn(3, occurs); }
    void SetFriday(bool occurs) { setOccursOn(4, occurs); }
    void SetSaturday(bool occurs) { setOccursOn(5, occurs); }
    void SetSunday(bool occurs) { setOccursOn(6, occurs); }
    /// The same flags by weekday index.
    bool occursOn(int weekday) const { return (mWeekdays & (1 << weekday)) != 0; }
    void setOccursOn(int weekday, bool occurs);

    /// All properties at once.
    RecurrenceRule rule() const;
    void setRule(const RecurrenceRule& rule);

    bool IsEmpty() const override { return mRType == REC_EMPTY; }
    /// See RecurrenceRule::next.
    Date NextOccuranceDate(Date reference) const { return rule().next(reference); }

private:
    FieldRows displayRows(const QStringList& captions) const override;

    int mWeekdays = 0;
    /// Has no meaning here, and is written back as it was read.
    int mMonth = 0;
};
