#pragma once

#include "ZuduComponents/records/CAttachement.h"
#include "ZuduComponents/records/ReminderItem.h"

/// A text that pops up at a set time, perhaps with a sound. A new one is due at the present.
///
/// Field2String takes its keys in any letter case, and also answers to "ALA_ReminderDate".
class CAlarm final : public ReminderItem {
public:
    static const ItemTable table;

    CAlarm();

    /// Below 1 for none.
    RECORD_PROPERTY(int, AttachementID)

    CAttachement& Attachement() { return mAttachement; }
    const CAttachement& Attachement() const { return mAttachement; }
    void SetAttachement(const CAttachement& attachement);

    /// Copies the alarm into `target`, or into a new one, without its sub-records.
    std::shared_ptr<CAlarm> Clone(std::shared_ptr<CAlarm> target = {}) const { return cloneInto(std::move(target)); }

    FieldValue listValue(const QString& key) const override;
    const RecordField* listedField(const QString& key) const override;

private:
    Parts parts() override;
    void clearParts() override;
    Undo checkpoint() override { return checkpointOf(*this); }
    SeenMarks seenMarks() const override { return {"ViewedAlarms", "VA_AlarmID", "VA_UserID", "VA_Date"}; }

    CAttachement mAttachement;
};
