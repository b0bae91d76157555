#include "ZuduComponents/records/CTask.h"
#include "platform/base/Clock.h"
#include "tests/support/Desktop.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/common/controls/NumberBox.h"
#include "zudu/editors/Editors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

namespace {

enum Status { NotStarted = 1, InProgress = 2, Completed = 3, Deferred = 4 };

class TaskEditorTest : public DatabaseTest {
protected:
    TaskEditorTest()
    {
        gobjSession = session;
        Clock::set(now);
    }
    ~TaskEditorTest() override
    {
        for (QWidget* window : openWindows("frmTask"))
            delete window;
        settle();
        gobjSession.reset();
    }

    /// A new task's window from the folder's New, active, with its name typed.
    QWidget& newTaskNamed(const QString& name)
    {
        AddItem(workspace, FT_TASKS, folderID("Tasks"));
        QWidget& window = openWindow("frmTask");
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        typeInto(window, "txtName", name);
        return window;
    }

    int storeTask(const std::function<void(CTask&)>& fill = {}) const
    {
        const auto task = session->CreateTask();
        task->SetFolderID(folderID("Tasks"));
        task->SetName("Report");
        task->SetStartDate(at("2024-03-01 08:15:30"));
        task->SetStatusID(InProgress);
        task->SetCompleted(40);
        if (fill)
            fill(*task);
        EXPECT_TRUE(task->Save()) << qPrintable(session->GetEntireErrorDesc());
        return task->ID();
    }

    /// A task that repeats every day and is mailed to someone when its status changes.
    int storeRecurringTask() const
    {
        return storeTask([](CTask& task) {
            task.Recurrence().SetRType(REC_DAILY);
            task.Recurrence().SetOptions1(1);
            task.Recurrence().SetOccurencesNo(5);
            task.Notification().SetEmail("ann@example.org");
            task.Notification().SetSubject("Report");
            task.Notification().SetMessage("See the status.");
        });
    }

    QWidget& open(int taskID)
    {
        editItem(workspace, FT_TASKS, taskID);
        return openWindow("frmTask");
    }

    std::shared_ptr<CTask> stored(int taskID) const { return session->GetTask(taskID); }

    /// The window's Start Date box, given the keyboard, with `text` typed into it.
    static DayBox& typeStartDay(const QWidget& window, const QString& text)
    {
        auto& start = child<DayBox>(window, "dtpStartDate");
        start.setFocus();
        QTest::keyClicks(&start, text);
        return start;
    }

    static QString status(const QWidget& window) { return child<QComboBox>(window, "cmbStatus").currentText(); }
    static QString percentage(const QWidget& window) { return child<NumberBox>(window, "txtCompleted").text(); }
    static bool hasCompletionDate(const QWidget& window)
    {
        return child<QCheckBox>(window, "chkDateCompleted").isChecked();
    }

    const Date now = at("2024-03-20 10:00:00");
    FakeWorkspace workspace;
    ScriptedPrompts prompts;
};

TEST_F(TaskEditorTest, AStoredTaskOpensAsStoredAndOkChangesNothing)
{
    // A completion date beside another status is not taken for "Completed".
    const int id = storeTask([](CTask& task) {
        task.SetDateCompleted(at("2024-03-10 17:45:12"));
        task.SetDueDate(at("2024-03-31 12:00:00"));
        task.SetPriority("Urgent");
    });
    const Date stamp = stored(id)->DateLastUpdate();
    QWidget& window = open(id);
    EXPECT_EQ(status(window), "In progress");
    EXPECT_EQ(percentage(window), "40");
    EXPECT_TRUE(hasCompletionDate(window));
    EXPECT_TRUE(child<QWidget>(window, "dtpDateCompleted").isEnabled());
    EXPECT_EQ(child<QComboBox>(window, "cmbPriority").currentText(), "Urgent");
    EXPECT_EQ(window.windowTitle(), "Report") << "the name shows at once";

    const QPointer<QWidget> guard = &window;
    click(window, "cmdOK");
    settle();
    EXPECT_TRUE(guard.isNull());
    const auto task = stored(id);
    EXPECT_EQ(task->DateLastUpdate(), stamp);
    EXPECT_EQ(task->StatusID(), InProgress);
    EXPECT_EQ(task->Completed(), 40);
    EXPECT_EQ(task->DateCompleted(), at("2024-03-10 17:45:12"));
    EXPECT_EQ(task->StartDate(), at("2024-03-01 08:15:30"));
    EXPECT_EQ(task->FolderID(), folderID("Tasks"));
}

TEST_F(TaskEditorTest, TheStatusThePercentageAndTheCompletionDateFollowEachOther)
{
    const struct {
        const char* chosen;
        const char* percentage;
        bool dated;
    } cases[] = {
        {"Completed", "100", true},
        {"Not started", "0", false},
        {"Deferred", "40", false},
    };
    const int id = storeTask();
    for (const auto& c : cases) {
        QWidget& window = open(id);
        choose(window, "cmbStatus", c.chosen);
        EXPECT_EQ(percentage(window), c.percentage) << c.chosen;
        EXPECT_EQ(hasCompletionDate(window), c.dated) << c.chosen;
        delete &window;
    }

    // Ticking the completion date completes the task; clearing it leaves the status alone.
    QWidget& window = open(id);
    click(window, "chkDateCompleted");
    EXPECT_EQ(status(window), "Completed");
    EXPECT_EQ(percentage(window), "100");
    EXPECT_EQ(child<DayBox>(window, "dtpDateCompleted").value(), now.startOfDay());
    click(window, "chkDateCompleted");
    EXPECT_EQ(status(window), "Completed");
    EXPECT_FALSE(child<QWidget>(window, "dtpDateCompleted").isEnabled());
}

TEST_F(TaskEditorTest, AStatusThatIsNoEntryStopsOkAndIsNotStoredAsAnother)
{
    QWidget& window = newTaskNamed("Typed");
    auto& statusBox = child<QComboBox>(window, "cmbStatus");
    statusBox.setFocus();
    QTest::keyClicks(&statusBox, "Done");
    prompts.expect("Please choose the status from its list");
    click(window, "cmdOK");
    settle();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(rowsOf("SELECT TSK_Name FROM Tasks"), QStringList());
}

TEST_F(TaskEditorTest, TypedDaysAndAStatusLetterAreStoredAsShown)
{
    QWidget& window = newTaskNamed("Typed");

    auto& dueTick = child<QCheckBox>(window, "chkDueDate");
    dueTick.setFocus();
    QTest::keyClick(&dueTick, Qt::Key_Space);
    QTest::keyClick(&dueTick, Qt::Key_Tab);
    QWidget* due = QApplication::focusWidget();
    ASSERT_EQ(due, &child(window, "dtpDueDate"));
    QTest::keyClicks(due, "3/4/2024");
    QTest::keyClick(due, Qt::Key_Tab);

    // A letter chooses the status; the coupling runs as for a status chosen from the list.
    auto& statusBox = child<QComboBox>(window, "cmbStatus");
    statusBox.setFocus();
    QTest::keyClicks(&statusBox, "c");
    EXPECT_EQ(status(window), "Completed");
    EXPECT_EQ(percentage(window), "100");
    click(window, "cmdOK");
    settle();

    // What a box without a time of day shows is stored at midnight.
    EXPECT_EQ(rowsOf("SELECT TSK_Name, TSK_StartDate, TSK_DueDate, TSK_StatusID, TSK_DateCompleted FROM Tasks"),
              QStringList{"Typed|2024-03-20 00:00:00|2024-03-04 00:00:00|3|2024-03-20 00:00:00"});
}

TEST_F(TaskEditorTest, ADayStillBeingTypedIsWhatASaveShortcutSaves)
{
    const int id = storeTask();
    QWidget& window = open(id);
    const QPointer<QWidget> alive = &window;
    ASSERT_TRUE(activated(window));
    auto& start = typeStartDay(window, "3/4/2024");
    QTest::keyClick(&start, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored(id)->StartDate(), at("2024-03-04"));
    EXPECT_EQ(start.text(), "3/4/2024");

    // A refused day keeps Ctrl+S from saving the day shown before, and Alt+O from closing the window over the note.
    typeInto(window, "txtName", "Renamed");
    for (const QKeyCombination shortcut : {Qt::ControlModifier | Qt::Key_S, Qt::AltModifier | Qt::Key_O}) {
        start.setFocus();
        QTest::keyClicks(&start, "2/30/2024");
        QTest::keyClick(&start, shortcut.key(), shortcut.keyboardModifiers());
        settle();
        ASSERT_TRUE(alive && alive->isVisible());
        EXPECT_EQ(stored(id)->Name(), "Report");
        EXPECT_EQ(start.text(), "2/30/2024");
        EXPECT_EQ(start.pendingRefusal(), "February 2024 has no day 30.");
        // Escape in the box gives back the day shown before.
        QTest::keyClick(&start, Qt::Key_Escape);
        EXPECT_EQ(start.text(), "3/4/2024");
    }
    // The next key is the user's own again.
    QTest::keyClick(&start, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored(id)->Name(), "Renamed");
}

TEST_F(TaskEditorTest, AClickOnOkOverARefusedDayShowsTheRefusalInsteadOfSaving)
{
    const int id = storeTask();
    QWidget& window = open(id);
    const QPointer<QWidget> alive = &window;
    ASSERT_TRUE(activated(window));
    typeInto(window, "txtName", "Renamed");
    auto& start = typeStartDay(window, "2/30/2024");

    // The click takes the focus from the box, which refuses the day, and would save the day shown before. OK stays
    // refused until the day is corrected.
    for (int click = 0; click < 2; ++click) {
        prompts.expect("February 2024 has no day 30.");
        QTest::mouseClick(&child<QWidget>(window, "cmdOK"), Qt::LeftButton);
        settle();
        ASSERT_TRUE(alive && alive->isVisible());
        EXPECT_EQ(stored(id)->Name(), "Report");
        EXPECT_TRUE(start.hasFocus());
        EXPECT_EQ(start.text(), "2/30/2024");
    }

    QTest::keyClick(&start, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&start, "2/3/2024");
    QTest::mouseClick(&child<QWidget>(window, "cmdOK"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(openWindows("frmTask").isEmpty());
    EXPECT_EQ(stored(id)->Name(), "Renamed");
}

TEST_F(TaskEditorTest, OkOverARefusedDayOnAnotherPageTurnsBackToIt)
{
    const int id = storeTask();
    QWidget& window = open(id);
    const QPointer<QWidget> alive = &window;
    ASSERT_TRUE(activated(window));
    auto& start = typeStartDay(window, "2/30/2024");
    auto* found = window.findChild<QTabWidget*>();
    ASSERT_TRUE(found);
    QTabWidget& tabs = *found;
    const int startPage = tabs.currentIndex();
    QTabBar& bar = *tabs.tabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(tabs.indexOf(&child(window, "fraMiscellaneous"))).center());
    ASSERT_NE(tabs.currentIndex(), startPage);
    EXPECT_FALSE(start.isVisible());

    prompts.expect("February 2024 has no day 30.");
    QTest::mouseClick(&child<QWidget>(window, "cmdOK"), Qt::LeftButton);
    settle();
    ASSERT_TRUE(alive && alive->isVisible());
    EXPECT_EQ(tabs.currentIndex(), startPage);
    EXPECT_TRUE(start.hasFocus());
    EXPECT_EQ(start.text(), "2/30/2024");
}

TEST_F(TaskEditorTest, CompletingARecurringTaskMailsFilesAndMakesTheNextOccurrence)
{
    const RecordingSendmail sendmail;
    const int id = storeRecurringTask();
    QWidget& window = open(id);
    choose(window, "cmbStatus", "Completed");
    click(window, "cmdOK");
    settle();

    const QList<SentMail> mails = sendmail.messages();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].to, "ann@example.org");
    EXPECT_EQ(mails[0].subject, "Report (status has been changed from In progress to Completed)");
    EXPECT_EQ(mails[0].body, "See the status.");

    const auto done = stored(id);
    EXPECT_EQ(done->StatusID(), Completed);
    EXPECT_EQ(done->Completed(), 100);
    EXPECT_EQ(done->DateCompleted(), now.startOfDay());
    EXPECT_EQ(done->FolderID(), folderID("Completed Tasks"));
    EXPECT_EQ(done->Notification().Status(), NS_SENTOK);
    EXPECT_EQ(done->Notification().SendingDate(), now);

    // The series goes on where the task was before it was filed.
    EXPECT_EQ(rowsOf("SELECT TSK_FolderID, TSK_StartDate, TSK_StatusID, TSK_Completed FROM Tasks WHERE TSK_ID<>" +
                     QString::number(id)),
              QStringList{QString::number(folderID("Tasks")) + "|2024-03-02 08:15:30|-1|0"});
    EXPECT_TRUE(workspace.calls.contains("UpdateFolderContent"));
}

TEST_F(TaskEditorTest, ANotificationForNobodyIsNeitherSentNorStored)
{
    const RecordingSendmail sendmail;
    const int id = storeTask([](CTask& task) {
        task.Recurrence().SetRType(REC_DAILY);
        task.Recurrence().SetOptions1(1);
        task.Recurrence().SetOccurencesNo(0);
    });
    setting::AutoMoveComplTasks.set(false);
    const int notifications = rowCount("Notifications");
    QWidget& window = open(id);
    choose(window, "cmbStatus", "Completed");
    click(window, "cmdOK");
    settle();

    EXPECT_TRUE(sendmail.messages().isEmpty());
    EXPECT_EQ(rowCount("Notifications"), notifications);
    EXPECT_EQ(stored(id)->FolderID(), folderID("Tasks"));
    EXPECT_EQ(rowCount("Tasks"), 2) << "the next occurrence is still made";
}

TEST_F(TaskEditorTest, AStatusSavedWithFileSaveIsAnnouncedOnceWhenTheWindowCloses)
{
    const RecordingSendmail sendmail;
    setting::AutoMoveComplTasks.set(false);
    const int id = storeRecurringTask();
    QWidget& window = open(id);
    choose(window, "cmbStatus", "Deferred");
    click(window, "mnuFileSave");
    EXPECT_EQ(stored(id)->StatusID(), Deferred);
    EXPECT_TRUE(sendmail.messages().isEmpty()) << "File > Save only saves";

    // Nothing is left to save, so closing asks nothing; the change of status is still announced.
    click(window, "mnuFileClose");
    settle();
    const QList<SentMail> mails = sendmail.messages();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].subject, "Report (status has been changed from In progress to Deferred)");
    EXPECT_EQ(stored(id)->Notification().Status(), NS_SENTOK);
    EXPECT_EQ(rowCount("Tasks"), 1) << "only a completed task has a next occurrence";
}

TEST_F(TaskEditorTest, AStatusThatSomeoneElseSavedIsNotAnnouncedAgain)
{
    const RecordingSendmail sendmail;
    const int id = storeRecurringTask();
    QWidget& window = open(id);

    const auto other = otherSession();
    const auto theirs = other->GetTask(id);
    theirs->SetStatusID(Completed);
    theirs->SetDateCompleted(at("2024-03-19 16:00:00"));
    Clock::set(now.addSeconds(5));
    ASSERT_TRUE(theirs->Save());

    click(window, "mnuViewRefresh");
    EXPECT_EQ(status(window), "Completed");
    EXPECT_EQ(percentage(window), "40") << "a reload shows what is stored";
    click(window, "cmdOK");
    settle();
    EXPECT_TRUE(sendmail.messages().isEmpty());
    EXPECT_EQ(rowCount("Tasks"), 1);
}

TEST_F(TaskEditorTest, AFailedMailIsReportedAndTheTaskStillSaved)
{
    const RecordingSendmail sendmail("exit 75");
    setting::AutoMoveComplTasks.set(false);
    const int id = storeRecurringTask();
    QWidget& window = open(id);
    choose(window, "cmbStatus", "Not started");
    prompts.expect("");
    click(window, "cmdOK");
    settle();
    EXPECT_EQ(stored(id)->StatusID(), NotStarted);
    EXPECT_EQ(stored(id)->Notification().Status(), NS_ERRORS);
}

TEST_F(TaskEditorTest, ANamelessOrUncountedTaskIsRefusedAndTheWindowKeepsWhatWasTyped)
{
    const int id = storeTask();
    QWidget& window = open(id);
    const QPointer<QWidget> alive = &window;
    const struct {
        const char* name;
        const char* percentage;
        const char* refusal;
    } cases[] = {
        {"  ", "40", "[LoadObjectInControls] Task name cannot be empty"},
        {"Report", "many", "[UpdateObjectFromControls] Error: "},
    };
    for (const auto& c : cases) {
        typeInto(window, "txtName", c.name);
        typeInto(window, "txtCompleted", c.percentage);
        prompts.expect(c.refusal);
        click(window, "cmdOK");
        settle();
        ASSERT_TRUE(alive && alive->isVisible()) << c.refusal;
        EXPECT_EQ(child<QLineEdit>(window, "txtName").text(), c.name);
    }
    EXPECT_EQ(stored(id)->Name(), "Report");
}

} // namespace
