#include "ZuduComponents/records/CEvent.h"

#include "ZuduComponents/records/FieldDisplay.h"
#include "ZuduComponents/session/CSession.h"

using enum RecordField::Trait;

const ItemTable CEvent::table{
    "CEvent",
    "Events",
    {"EVE_ID", sequence::event},
    {"EVE_FolderID", {{"EVE_StartDate"}}, sessionError::noEvent, "No event found"},
    {
        {"EVE_Text", &CEvent::mText, "Text: "},
        {"EVE_StartDate", &CEvent::mStartDate, "Start date: "},
        {"EVE_EndDate", &CEvent::mEndDate, "End date: "},
        {"EVE_Reminder", &CEvent::mReminder, "Reminder (minutes): ", Incidental, display::minutes},
        {"EVE_CategoryID", &CEvent::mCategoryID, "Category: ", Unlisted, display::categoryName},
        {"EVE_Location", &CEvent::mLocation, "Location: "},
        {"EVE_DateLastUpdate", &CEvent::mDateLastUpdate, "Date last updated: ", Internal | Stamp, display::anyDate},
        {"EVE_Type", &CEvent::mEType, "Type: ", Internal},
        {"EVE_FolderID", &CEvent::mFolderID, nullptr, Internal},
        {"EVE_NotificationID", &CEvent::mNotificationID, nullptr, Unlisted},
        {"EVE_RecurrenceID", &CEvent::mRecurrenceID, nullptr, Unlisted},
        {"EVE_ContactID", &CEvent::mContactID, nullptr, Internal},
        {"EVE_LinkID", &CEvent::mLinkID, nullptr, Internal | NoneIfNull},
    },
};

CEvent::CEvent() : ReminderItem(table)
{
    mEndDate = mStartDate;
    mReminder = -1;
}

FieldValue CEvent::listValue(const QString& key) const
{
    if (key == u"EVE_Reminder")
        return reminderMoment(mStartDate, mReminder);
    return ReminderItem::listValue(key);
}

const RecordField* CEvent::listedField(const QString& key) const
{
    return key == u"EVE_Reminder" ? nullptr : ReminderItem::listedField(key);
}

void CEvent::loaded()
{
    defaultType();
}

void CEvent::store()
{
    defaultType();
    ReminderItem::store();
}

int CEvent::overviewFolderID() const
{
    return session().protectedFolderID("All Events");
}

void CEvent::defaultType()
{
    if (mEType.isEmpty())
        mEType = "E";
}
