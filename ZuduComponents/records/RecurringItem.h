#pragma once

#include "ZuduComponents/records/CNotification.h"
#include "ZuduComponents/records/CRecurrence.h"
#include "ZuduComponents/records/ItemRecord.h"

/// An event, task or alarm: an item with a start, which may repeat and may be announced by e-mail.
///
/// Both sub-records always exist. Save stores one that was changed, deletes one that was emptied, and sets its ID here.
class RecurringItem : public ItemRecord {
public:
    RECORD_PROPERTY(Date, StartDate)
    /// Below 1 for none.
    RECORD_PROPERTY(int, NotificationID)
    RECORD_PROPERTY(int, RecurrenceID)

    CNotification& Notification() { return mNotification; }
    const CNotification& Notification() const { return mNotification; }
    CRecurrence& Recurrence() { return mRecurrence; }
    const CRecurrence& Recurrence() const { return mRecurrence; }
    /// These two replace the sub-record whole, with its ID and flags. It is given the item's session.
    void SetNotification(const CNotification& notification);
    void SetRecurrence(const CRecurrence& recurrence);

protected:
    using ItemRecord::ItemRecord;

    Parts parts() override;
    void clearParts() override;

private:
    CNotification mNotification;
    CRecurrence mRecurrence;
};
