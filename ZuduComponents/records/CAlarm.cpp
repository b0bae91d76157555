#include "ZuduComponents/records/CAlarm.h"

#include "ZuduComponents/records/FieldDisplay.h"
#include "ZuduComponents/session/ErrorState.h"
#include "ZuduComponents/session/Sequences.h"
#include "platform/base/Text.h"

using enum RecordField::Trait;

const ItemTable CAlarm::table{
    "CAlarm",
    "Alarms",
    {"ALA_ID", sequence::alarm},
    // An empty text may be stored as Null or as the empty text; the two sort alike.
    {"ALA_FolderID", {{"ALA_Text", true}}, sessionError::noAlarm, "No alarm found"},
    {
        {"ALA_Text", &CAlarm::mText, "Text: "},
        {"ALA_FolderID", &CAlarm::mFolderID, "Folder: ", Internal, display::folderName},
        {"ALA_CategoryID", &CAlarm::mCategoryID, "Category: ", Unlisted, display::categoryName},
        {"ALA_StartDate", &CAlarm::mStartDate, "Start date: "},
        {"ALA_Reminder", &CAlarm::mReminder, "Reminder: ", Unlisted, display::minutes},
        {"ALA_DateLastUpdate", &CAlarm::mDateLastUpdate, "Date last updated: ", Internal | Stamp, display::anyDate},
        {"ALA_NotificationID", &CAlarm::mNotificationID, nullptr, Unlisted},
        {"ALA_RecurrenceID", &CAlarm::mRecurrenceID, nullptr, Unlisted},
        {"ALA_AttachementID", &CAlarm::mAttachementID, nullptr, Unlisted},
    },
};

CAlarm::CAlarm() : ReminderItem(table)
{
    Notification().SetNType(NT_ALARMS);
}

void CAlarm::SetAttachement(const CAttachement& attachement)
{
    mAttachement = attachement;
    mAttachement.SetSession(Session());
}

FieldValue CAlarm::listValue(const QString& key) const
{
    if (equalsIgnoringCase(key, u"ALA_ReminderDate"))
        return reminderMoment(mStartDate, mReminder);
    if (equalsIgnoringCase(key, u"CAT_Name"))
        return ReminderItem::listValue("CAT_Name");
    const RecordField* field = listedField(key);
    return field ? value(*field) : FieldValue();
}

const RecordField* CAlarm::listedField(const QString& key) const
{
    if (equalsIgnoringCase(key, u"ALA_ReminderDate"))
        return nullptr;
    // In any letter case.
    const RecordField* field = table.find(key);
    return field ? ReminderItem::listedField(field->column) : nullptr;
}

ItemRecord::Parts CAlarm::parts()
{
    return ReminderItem::parts() << Part{&mAttachement, &mAttachementID};
}

void CAlarm::clearParts()
{
    ReminderItem::clearParts();
    Notification().SetNType(NT_ALARMS);
    SetAttachement({});
}
