#pragma once

#include "ZuduComponents/records/CTask.h"
#include "zudu/editors/RecurringEditor.h"

class ChoiceBox;
class DayBox;
class Form;
class NumberBox;
class OptionalDayBox;
class TextBox;

/// The task editor. Closing it files a completed task, mails a change of status and makes the next occurrence.
class frmTask : public RecurringEditor<CTask> {
public:
    frmTask(Workspace& workspace, ItemPtr task);

private:
    void addTaskPage();
    Form* classificationColumn();
    Form* progressColumn();
    void addMiscellaneousPage();

    void loadStatus();
    void storeStart();
    void statusChosen();
    void completionTicked(bool ticked);
    bool movesOnClose() const;

    QString typedCaption() const override;
    void validate() const override;
    void itemSaved() override { mStatus.stored = record().StatusID(); }
    bool needsSaveOnClose() const override;
    bool saveOnClose() override;
    void finishClose() override;

    TextBox* mName;
    ChoiceBox* mStatusBox;
    DayBox* mStart;
    NumberBox* mCompleted;
    OptionalDayBox* mDateCompleted;

    /// The shown task's status before this window changed it, and as this window last read or saved it.
    struct {
        int taskID = 0;
        int opening = 0;
        int stored = 0;
    } mStatus;
    /// Where the task was before it was filed as completed.
    std::optional<int> mFormerFolderID;
};
