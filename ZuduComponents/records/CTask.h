#pragma once

#include "ZuduComponents/records/RecurringItem.h"

/// Something to be done. Save keeps the entry for its due date in the calendar in step.
class CTask final : public RecurringItem {
public:
    static const ItemTable table;

    CTask() : RecurringItem(table) {}

    RECORD_PROPERTY(QString, Name)
    RECORD_PROPERTY(QString, Description)
    RECORD_PROPERTY(QString, Priority)
    /// An entry of the list of task statuses; below 1 for none.
    RECORD_PROPERTY(int, StatusID)
    RECORD_PROPERTY(QString, AssignedTo)
    RECORD_PROPERTY(int, Completed)
    RECORD_PROPERTY(Date, DueDate)
    RECORD_PROPERTY(Date, DateCompleted)
    RECORD_PROPERTY(QString, CustomField1)
    RECORD_PROPERTY(QString, CustomField2)

    /// Turns a saved task into its next occurrence, for the next Save to insert; the stored task stays as it is.
    /// The task counts as one of the recurrence's occurrences, so a series of three makes three tasks in all.
    /// False, with nothing changed, when the series has ended or no IDs could be drawn.
    bool ApplyRecurrence();
    /// Copies the task into `target`, or into a new one, without its sub-records and its custom fields.
    std::shared_ptr<CTask> Clone(std::shared_ptr<CTask> target = {}) const { return cloneInto(std::move(target)); }

    QString displayName() const override { return mName; }

private:
    void storeDependents(bool rowWritten) override;
    Undo checkpoint() override { return checkpointOf(*this); }
    int overviewFolderID() const override;
};
