#include "ZuduComponents/records/ReminderItem.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/database/Connection.h"

Date reminderMoment(Date start, int reminder)
{
    if (start.isZero() || reminder < 0)
        return {};
    switch (reminder) {
    case REMINDER1MO:
    case REMINDER2MO:
    case REMINDER3MO:
    case REMINDER6MO:
        return start.addMonths(-reminder / REMINDER1MO);
    default:
        return reminder <= REMINDER2WK ? start.addMinutes(-reminder) : Date();
    }
}

ReminderItem::ReminderItem(const ItemTable& table) : RecurringItem(table)
{
    mStartDate = Clock::now();
}

bool ReminderItem::SeenByUser(Date occurrence, bool& show) const
{
    const SeenMarks marks = seenMarks();
    const QString sql =
        QString("SELECT 1 FROM %1 WHERE %2=? AND %3=? AND %4=?").arg(marks.table, marks.item, marks.user, marks.date);
    return session().trap(procedure("SeenByUser"), [&] {
        show = !session().database().hasRows(sql, {ID(), session().UserID(), occurrence});
    });
}

bool ReminderItem::MarkSeenByUser(Date occurrence) const
{
    const SeenMarks marks = seenMarks();
    const QString sql =
        QString("INSERT INTO %1 (%2,%3,%4) VALUES (?,?,?)").arg(marks.table, marks.item, marks.user, marks.date);
    return session().trap(procedure("MarkSeenByUser"), [&] {
        session().database().execute(sql, {ID(), session().UserID(), occurrence});
    });
}
