#pragma once

#include "ZuduComponents/records/ReminderItem.h"

/// An entry of the calendar. A new one starts and ends at the present, and has no reminder.
///
/// For Field2String, "EVE_Reminder" is the moment of the reminder.
class CEvent final : public ReminderItem {
public:
    static const ItemTable table;

    CEvent();

    RECORD_PROPERTY(QString, Location)
    RECORD_PROPERTY(Date, EndDate)
    /// The contact whom it concerns; below 1 for none.
    RECORD_PROPERTY(int, ContactID)
    /// "E" for the user's own event, which an empty text also becomes when saved or loaded; "B" and "A" for the
    /// birthday and anniversary of the contact LinkID; "T" for the due date of the task LinkID.
    RECORD_PROPERTY(QString, EType)
    RECORD_PROPERTY(int, LinkID)

    /// Where a calendar view has put the entry. Neither stored nor cloned.
    int DisplayCol = 0;
    int DisplayRow1 = 0;
    int DisplayRow2 = 0;

    /// Copies the event into `target`, or into a new one, without its sub-records.
    std::shared_ptr<CEvent> Clone(std::shared_ptr<CEvent> target = {}) const { return cloneInto(std::move(target)); }

    FieldValue listValue(const QString& key) const override;
    const RecordField* listedField(const QString& key) const override;

private:
    void loaded() override;
    void store() override;
    Undo checkpoint() override { return checkpointOf(*this); }
    int overviewFolderID() const override;
    SeenMarks seenMarks() const override { return {"ViewedEvents", "VE_EventID", "VE_UserID", "VE_Date"}; }

    void defaultType();
};
