#include "ZuduComponents/records/RecurringItem.h"

void RecurringItem::SetNotification(const CNotification& notification)
{
    mNotification = notification;
    mNotification.SetSession(Session());
}

void RecurringItem::SetRecurrence(const CRecurrence& recurrence)
{
    mRecurrence = recurrence;
    mRecurrence.SetSession(Session());
}

ItemRecord::Parts RecurringItem::parts()
{
    return {{&mNotification, &mNotificationID}, {&mRecurrence, &mRecurrenceID}};
}

void RecurringItem::clearParts()
{
    SetNotification({});
    SetRecurrence({});
}
