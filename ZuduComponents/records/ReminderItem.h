#pragma once

#include "ZuduComponents/records/RecurringItem.h"

/// How long before its start an item is announced, in minutes. The last four stand for calendar months.
enum REMINDERTYPE : int {
    REMINDER0MIN = 0,
    REMINDER5MIN = 5,
    REMINDER10MIN = 10,
    REMINDER15MIN = 15,
    REMINDER30MIN = 30,
    REMINDER1HR = 60,
    REMINDER2HR = 120,
    REMINDER3HR = 180,
    REMINDER4HR = 240,
    REMINDER5HR = 300,
    REMINDER6HR = 360,
    REMINDER7HR = 420,
    REMINDER8HR = 480,
    REMINDER9HR = 540,
    REMINDER10HR = 600,
    REMINDER11HR = 660,
    REMINDER12HR = 720,
    REMINDER1DAY = 1440,
    REMINDER2DAY = 2880,
    REMINDER3DAY = 4320,
    REMINDER1WK = 10080,
    REMINDER2WK = 20160,
    REMINDER1MO = 43200,
    REMINDER2MO = 86400,
    REMINDER3MO = 129600,
    REMINDER6MO = 259200,
};

/// When the reminder of something that begins at `start` is due. The zero date when there is no start, when `reminder`
/// is negative, or when it is above two weeks and none of the months.
Date reminderMoment(Date start, int reminder);

/// An event or alarm: an item that each user is reminded of once for each occurrence.
class ReminderItem : public RecurringItem {
public:
    RECORD_PROPERTY(QString, Text)
    /// A REMINDERTYPE, or -1 for none.
    RECORD_PROPERTY(int, Reminder)

    /// Sets `show` to false when the session's user has seen the occurrence at exactly that time, else to true.
    bool SeenByUser(Date occurrence, bool& show) const;
    /// Checks no rights.
    bool MarkSeenByUser(Date occurrence) const;

    QString displayName() const override { return mText; }

protected:
    /// The table that says who has seen which occurrence, and its columns.
    struct SeenMarks {
        const char* table;
        const char* item;
        const char* user;
        const char* date;
    };

    explicit ReminderItem(const ItemTable& table);

    virtual SeenMarks seenMarks() const = 0;
};
