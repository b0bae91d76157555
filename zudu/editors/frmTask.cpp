#include "zudu/editors/frmTask.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/Workspace.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/common/controls/NumberBox.h"
#include "zudu/common/controls/TextBoxes.h"
#include "zudu/editors/TaskFollowUp.h"
#include "zudu/editors/panels/CategoryBox.h"
#include "zudu/editors/panels/Form.h"
#include "zudu/editors/panels/Lookups.h"

frmTask::frmTask(Workspace& workspace, ItemPtr task)
    : RecurringEditor(workspace, {FT_TASKS, {"TSK_FolderID", {"TSK_StartDate"}}, 1004}, std::move(task))
{
    addTaskPage();
    const auto loadStart = [this] {
        mStart->setValue(record().StartDate().isZero() ? Clock::today() : record().StartDate());
    };
    addSection(loadStart, [] {});
    addRecurrencePage(mStart);
    addSection([] {}, [this] { storeStart(); });
    addNotificationPage("The notification will be sent only when the task status is changed.",
                        NotificationPanel::Owner::Task);
    addMiscellaneousPage();
    followInCaption({mName});

    connect(mStatusBox, &ChoiceBox::currentIndexChanged, this, &frmTask::statusChosen);
    connect(mDateCompleted, &QCheckBox::toggled, this, &frmTask::completionTicked);
}

void frmTask::addTaskPage()
{
    auto* top = new Form;
    mName = top->add("Name", bind(named<TextBox>("txtName"), &CTask::Name, &CTask::SetName));
    Form* classification = classificationColumn();
    auto* bottom = new Form;
    bottom->add("Description", bind(named<MemoBox>("txtDescription", 5), &CTask::Description, &CTask::SetDescription));
    bottom->addLineBreakHint();

    auto* page = new QVBoxLayout(addPage("fraTask", "&Task"));
    page->addLayout(top);
    page->addLayout(columns(classification, progressColumn()));
    page->addLayout(bottom, 1);
    alignCaptions({top, classification, bottom});
}

Form* frmTask::classificationColumn()
{
    auto* form = new Form;
    mStatusBox = form->add("Status", named<ChoiceBox>("cmbStatus", lookupChoices(this, &CSession::LoadTaskStatusList)));
    mStatusBox->setEntriesOnly(true);
    addSection([this] { loadStatus(); },
               [this] { record().SetStatusID(chosenID(*mStatusBox, "status", record().StatusID())); });
    auto* priority = named<ChoiceBox>("cmbPriority", lookupChoices(this, &CSession::LoadTaskPriorityList));
    form->add("Priority", bind(priority, &CTask::Priority, &CTask::SetPriority));
    form->add("Category", addCategoryBox());
    form->add("Assigned To", bind(named<TextBox>("txtAssignedTo"), &CTask::AssignedTo, &CTask::SetAssignedTo));
    return form;
}

Form* frmTask::progressColumn()
{
    auto* form = new Form;
    mStart = form->add("Start Date", named<DayBox>("dtpStartDate"));
    bind(form->addOptionalDay("&Due Date", "chkDueDate", "dtpDueDate"), &CTask::DueDate, &CTask::SetDueDate);
    mCompleted = form->add("Completed (%)", named<NumberBox>("txtCompleted", 0, 100));
    bind(mCompleted, &CTask::Completed, &CTask::SetCompleted);
    mDateCompleted = form->addOptionalDay("Date &Completed", "chkDateCompleted", "dtpDateCompleted");
    bind(mDateCompleted, &CTask::DateCompleted, &CTask::SetDateCompleted);
    return form;
}

void frmTask::addMiscellaneousPage()
{
    auto* form = new Form(addPage("fraMiscellaneous", "&Miscellaneous"));
    form->add(setting::TasksCustomField1(),
              bind(named<MemoBox>("txtCustom1"), &CTask::CustomField1, &CTask::SetCustomField1));
    form->add(setting::TasksCustomField2(),
              bind(named<MemoBox>("txtCustom2"), &CTask::CustomField2, &CTask::SetCustomField2));
    form->addLineBreakHint();
}

void frmTask::loadStatus()
{
    const int status = record().StatusID();
    mStatusBox->selectID(status);
    // A change that someone else has saved is theirs to announce.
    if (record().ID() != mStatus.taskID || status != mStatus.stored)
        mStatus = {record().ID(), status, status};
}

void frmTask::storeStart()
{
    // The day box cannot show "no date", so it shows today; that alone does not give a stored task a start.
    CTask& task = record();
    if (task.IsNew() || !task.StartDate().isZero() || !mStart->isUntouched() || task.Recurrence().IsModified())
        task.SetStartDate(mStart->value());
}

void frmTask::statusChosen()
{
    if (isLoading())
        return;
    const QString status = mStatusBox->itemText(mStatusBox->currentIndex());
    if (status.contains("Completed")) {
        mCompleted->setValue(100);
        mDateCompleted->setValue(Clock::today());
        return;
    }
    mDateCompleted->setChecked(false);
    if (status.contains("Not started"))
        mCompleted->setValue(0);
}

void frmTask::completionTicked(bool ticked)
{
    if (const int completed = mStatusBox->findText("Completed"); ticked && completed >= 0 && !isLoading())
        mStatusBox->setCurrentIndex(completed);
}

QString frmTask::typedCaption() const
{
    return mName->value().trimmed();
}

void frmTask::validate() const
{
    if (mName->value().trimmed().isEmpty())
        throw Failure("[LoadObjectInControls] Task name cannot be empty");
}

bool frmTask::movesOnClose() const
{
    return setting::AutoMoveComplTasks() && gobjSession->taskStatusName(record().StatusID()).contains("Completed");
}

bool frmTask::needsSaveOnClose() const
{
    return movesOnClose() || ItemEditor::needsSaveOnClose();
}

bool frmTask::saveOnClose()
{
    const int formerFolderID = record().FolderID();
    if (movesOnClose()) {
        if (const int completedFolderID = gobjSession->GetFolderID4Completedtasks(); completedFolderID >= 1)
            record().SetFolderID(completedFolderID);
        else
            ShowErrorMessage(this, "Cannot find Completed Tasks folder");
    }
    auto undoMove = qScopeGuard([&] { record().SetFolderID(formerFolderID); });
    const bool saved = saveItem();
    // Unsaved, the window shows the stored task instead, which keeps its own folder.
    undoMove.dismiss();
    if (saved)
        mFormerFolderID = formerFolderID;
    return saved;
}

void frmTask::finishClose()
{
    if (mStatus.stored == mStatus.opening)
        return;
    // The stored task counts: the user may just have declined to save further changes.
    const auto task = std::static_pointer_cast<CTask>(loadItem(FT_TASKS, record().ID()));
    run("Form_Unload", [&] { announceStatusChange(*task, mStatus.opening); });
    if (storeNextOccurrence(*task, mFormerFolderID.value_or(task->FolderID())))
        workspace().UpdateFolderContent();
}
