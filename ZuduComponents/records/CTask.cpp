#include "ZuduComponents/records/CTask.h"

#include "ZuduComponents/records/DerivedEntry.h"
#include "ZuduComponents/records/FieldDisplay.h"
#include "ZuduComponents/session/CSession.h"

using enum RecordField::Trait;

const ItemTable CTask::table{
    "CTask",
    "Tasks",
    {"TSK_ID", sequence::task},
    {"TSK_FolderID", {{"TSK_StartDate"}}, sessionError::noTask, "No task found"},
    {
        {"TSK_Name", &CTask::mName, "Name: "},
        {"TSK_Description", &CTask::mDescription, "Description: "},
        {"TSK_FolderID", &CTask::mFolderID, "Folder: ", Internal, display::folderName},
        {"TSK_CategoryID", &CTask::mCategoryID, "Category: ", Unlisted, display::categoryName},
        {"TSK_StatusID", &CTask::mStatusID, "Status: ", Unlisted, display::statusName},
        {"TSK_Priority", &CTask::mPriority, "Priority: "},
        {"TSK_StartDate", &CTask::mStartDate, "Start date: ", 0, display::shortDate},
        {"TSK_DueDate", &CTask::mDueDate, "Due date: ", 0, display::shortDate},
        {"TSK_Completed", &CTask::mCompleted, "Completed: "},
        {"TSK_DateCompleted", &CTask::mDateCompleted, "Date completed: ", 0, display::shortDate},
        {"TSK_AssignedTo", &CTask::mAssignedTo, "Assigned to: "},
        {"TSK_DateLastUpdate", &CTask::mDateLastUpdate, "Date last updated: ", Internal | Stamp, display::anyDate},
        {"TSK_CustomField1", &CTask::mCustomField1, "Custom Field 1: ", Captioned},
        {"TSK_CustomField2", &CTask::mCustomField2, "Custom Field 2: ", Captioned},
        {"TSK_RecurrenceID", &CTask::mRecurrenceID, nullptr, Unlisted},
        {"TSK_NotificationID", &CTask::mNotificationID, nullptr, Unlisted},
    },
};

bool CTask::ApplyRecurrence()
{
    const int count = Recurrence().OccurencesNo();
    const Date start = Recurrence().NextOccuranceDate(mStartDate);
    if (mRecurrenceID < 1 || count == 1 || start.isZero())
        return false;

    CTask next = *this;
    if (!session().trap(procedure("ApplyRecurrence"), [&] { next.becomeDuplicate(); }))
        return false;
    next.mStartDate = start;
    if (!mDueDate.isZero())
        next.mDueDate = mDueDate.addDays(mStartDate.daysTo(start));
    next.mDateCompleted = {};
    next.mCompleted = 0;
    next.mStatusID = -1;
    if (count > 1)
        next.Recurrence().SetOccurencesNo(count - 1);
    next.Notification().SetStatus(NS_NOTSENT);
    next.Notification().SetSendingDate({});
    *this = next;
    return true;
}

void CTask::storeDependents(bool)
{
    // Once the task is done, its next occurrence carries the series on.
    const RecurrenceRule rule = mDateCompleted.isZero() ? Recurrence().rule() : RecurrenceRule();
    DerivedEntry::dueDate.update(*this, mDueDate, mName, rule);
}

int CTask::overviewFolderID() const
{
    return session().protectedFolderID("All Tasks");
}
