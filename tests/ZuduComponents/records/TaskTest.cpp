#include "ZuduComponents/records/CTask.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "tests/ZuduComponents/records/ItemTest.h"
#include "tests/support/Home.h"

namespace {

RecurrenceRule daily(int count = 0)
{
    return {.type = REC_DAILY, .options1 = 1, .count = count};
}

class TaskTest : public ItemTest {
protected:
    std::shared_ptr<CTask> newTask(const QString& name, Date dueDate = {}) const
    {
        auto task = session->require(session->CreateTask());
        task->SetFolderID(folderID("Tasks"));
        task->SetName(name);
        task->SetStartDate(at("2024-03-04 09:00"));
        task->SetDueDate(dueDate);
        return task;
    }

    std::shared_ptr<CTask> savedTask(const QString& name, Date dueDate, const RecurrenceRule& rule = {}) const
    {
        auto task = newTask(name, dueDate);
        if (rule.type != REC_EMPTY)
            task->Recurrence().setRule(rule);
        EXPECT_TRUE(task->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
        return task;
    }

    /// Kind, folder, text, start, end, reminder and the rule's type.
    QStringList entriesOf(int taskID) const
    {
        return rowsOf(QString("SELECT EVE_Type, EVE_FolderID, EVE_Text, EVE_StartDate, EVE_EndDate, EVE_Reminder, "
                              "REC_Type FROM Events LEFT JOIN Recurrences ON REC_ID = EVE_RecurrenceID "
                              "WHERE EVE_LinkID = %1 ORDER BY EVE_ID")
                          .arg(taskID));
    }

    /// Completes the task as the editor does, and saves its next occurrence. False when the series has ended.
    bool completeAndGoOn(CTask& task) const
    {
        task.SetCompleted(100);
        task.SetDateCompleted(task.StartDate());
        EXPECT_TRUE(task.Save());
        return task.ApplyRecurrence() && task.Save();
    }
};

TEST_F(TaskTest, TheDueDateEntryFollowsTheTask)
{
    const auto task = savedTask("Report", {});
    EXPECT_EQ(rowCount("Events"), 0);

    task->SetDueDate(at("2024-03-20 17:00"));
    ASSERT_TRUE(task->Save());
    EXPECT_THAT(entriesOf(task->ID()),
                testing::ElementsAre("T|10|Report Due Date|2024-03-20 00:00:00|2024-03-20 00:00:00|0|NULL"));

    task->SetName("Final report");
    task->SetDueDate(at("2024-03-22 12:00"));
    ASSERT_TRUE(task->Save());
    EXPECT_THAT(entriesOf(task->ID()),
                testing::ElementsAre("T|10|Final report Due Date|2024-03-22 00:00:00|2024-03-22 00:00:00|0|NULL"));

    task->SetDueDate({});
    ASSERT_TRUE(task->Save());
    EXPECT_EQ(rowCount("Events"), 0);
}

TEST_F(TaskTest, AnUnchangedSaveRestoresALostEntryButStampsNothing)
{
    Clock::set(at("2024-03-01 08:00"));
    const auto task = session->GetTask(savedTask("Report", at("2024-03-20"))->ID());
    database().execute("DELETE FROM Events");

    Clock::set(at("2024-03-02 08:00"));
    ASSERT_TRUE(task->Save());
    EXPECT_THAT(entriesOf(task->ID()), testing::ElementsAre(HasText("T|10|Report Due Date|2024-03-20")));
    EXPECT_THAT(rowsOf("SELECT TSK_DateLastUpdate FROM Tasks"), testing::ElementsAre("2024-03-01 08:00:00"));
    EXPECT_THAT(rowsOf("SELECT FLD_Name, FLD_ContentUpdated FROM Folders WHERE FLD_ID IN (2, 7)"),
                testing::ElementsAre("Tasks|2024-03-01 08:00:00", "All Tasks|2024-03-01 08:00:00"));
}

TEST_F(TaskTest, TheEntryOfACompletedTaskStopsRepeating)
{
    const auto task = savedTask("Water plants", at("2024-03-06 17:00"), daily());
    EXPECT_THAT(entriesOf(task->ID()), testing::ElementsAre(HasText("|0|1")));

    task->SetDateCompleted(at("2024-03-06 10:00"));
    ASSERT_TRUE(task->Save());
    EXPECT_THAT(entriesOf(task->ID()), testing::ElementsAre(HasText("|0|NULL")));
    EXPECT_EQ(rowsOf(QString("SELECT REC_Type FROM Recurrences WHERE REC_ID = %1").arg(task->RecurrenceID())),
              QStringList("1"));
}

TEST_F(TaskTest, TheNextOccurrenceStartsAfreshWithNewIDs)
{
    const auto task = newTask("Water plants", at("2024-03-06 17:00"));
    task->Recurrence().setRule(daily());
    task->Notification().SetSubject("Water the plants");
    task->Notification().SetStatus(NS_SENTOK);
    task->SetStatusID(2);
    task->SetCompleted(100);
    task->SetDateCompleted(at("2024-03-04 18:00"));
    ASSERT_TRUE(task->Save());
    const int id = task->ID();
    const int recurrenceID = task->RecurrenceID();
    const int notificationID = task->NotificationID();

    ASSERT_TRUE(task->ApplyRecurrence());
    EXPECT_EQ(task->StartDate(), at("2024-03-05 09:00"));
    EXPECT_EQ(task->DueDate(), at("2024-03-07 17:00"));
    EXPECT_EQ(task->Completed(), 0);
    EXPECT_EQ(task->DateCompleted(), Date());
    EXPECT_EQ(task->StatusID(), -1);
    EXPECT_EQ(task->Notification().Status(), NS_NOTSENT);
    EXPECT_EQ(task->Notification().SendingDate(), Date());
    EXPECT_NE(task->ID(), id);
    EXPECT_NE(task->RecurrenceID(), recurrenceID);
    EXPECT_NE(task->NotificationID(), notificationID);
    EXPECT_EQ(task->Recurrence().ID(), task->RecurrenceID());
    EXPECT_TRUE(task->IsNew() && task->IsModified());
    EXPECT_TRUE(task->Recurrence().IsNew() && task->Notification().IsNew());

    ASSERT_TRUE(task->Save());
    EXPECT_THAT(rowsOf("SELECT TSK_StartDate, TSK_Completed, TSK_StatusID FROM Tasks ORDER BY TSK_ID"),
                testing::ElementsAre("2024-03-04 09:00:00|100|2", "2024-03-05 09:00:00|0|-1"));
    EXPECT_EQ(rowCount("Recurrences WHERE REC_ID IN (SELECT TSK_RecurrenceID FROM Tasks)"), 2);
    EXPECT_EQ(rowCount("Notifications WHERE NTF_ID IN (SELECT TSK_NotificationID FROM Tasks)"), 2);
}

TEST_F(TaskTest, ASeriesOfNOccurrencesMakesNTasks)
{
    for (const int count : {1, 2, 3}) {
        database().execute("DELETE FROM Tasks");
        const auto task = savedTask("Water plants", at("2024-03-06"), daily(count));
        int made = 1;
        while (completeAndGoOn(*task))
            ++made;
        EXPECT_EQ(made, count);
        EXPECT_EQ(rowCount("Tasks"), count);
        EXPECT_FALSE(task->IsModified());
        EXPECT_EQ(task->Recurrence().RType(), REC_DAILY);
    }
}

TEST_F(TaskTest, WithoutANextOccurrenceTheTaskStaysAsItIs)
{
    RecurrenceRule ended = daily();
    ended.endDate = at("2024-03-04 23:00");
    const std::shared_ptr<CTask> tasks[] = {savedTask("Once", at("2024-03-06")), savedTask("Ended", {}, ended)};
    for (const auto& task : tasks) {
        const int id = task->ID();
        EXPECT_FALSE(task->ApplyRecurrence());
        EXPECT_EQ(task->ID(), id);
        EXPECT_EQ(task->StartDate(), at("2024-03-04 09:00"));
        EXPECT_FALSE(task->IsNew() || task->IsModified());
    }
}

TEST_F(TaskTest, WithoutTheDueDatesFolderATaskWithADueDateIsNotSaved)
{
    renameFolder("Tasks Due Dates", "Gone");
    const auto task = newTask("Report", at("2024-03-20"));
    task->Notification().SetSubject("Report due");

    EXPECT_FALSE(task->Save());
    EXPECT_EQ(session->GetErrorProcedure(), "CTask.Save");
    EXPECT_EQ(session->GetErrorDescription(), "Cannot find Tasks Due Dates folder");
    EXPECT_EQ(rowCount("Tasks") + rowCount("Notifications") + rowCount("Events"), 0);
    EXPECT_FALSE(database().inTransaction());
    EXPECT_TRUE(task->IsNew() && task->Notification().IsModified());

    renameFolder("Gone", "Tasks Due Dates");
    ASSERT_TRUE(task->Save());
    EXPECT_EQ(rowCount(QString("Notifications WHERE NTF_ID = %1").arg(task->NotificationID())), 1);

    renameFolder("Tasks Due Dates", "Gone");
    task->SetDueDate({});
    EXPECT_TRUE(task->Save());
}

TEST_F(TaskTest, AnEmptiedNotificationIsDeleted)
{
    const auto task = newTask("Report");
    task->Notification().SetSubject("Report due");
    ASSERT_TRUE(task->Save());
    ASSERT_EQ(rowCount("Notifications"), 1);

    task->Notification().SetSubject({});
    ASSERT_TRUE(task->Save());
    EXPECT_EQ(rowCount("Notifications"), 0);
    EXPECT_THAT(rowsOf("SELECT TSK_NotificationID FROM Tasks"), testing::ElementsAre("-1"));
}

TEST_F(TaskTest, DisplayRowsNameWhatStillExists)
{
    const auto task = newTask("Report", at("2024-03-20 17:00"));
    task->SetStatusID(2);
    task->SetCustomField1("blue");
    const auto rows = task->GetFieldsArray(FN_SERIALIZE, "Colour: ");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 14);
    EXPECT_EQ(rows->at(2), (FieldRow{"Folder: ", "Tasks"}));
    EXPECT_EQ(rows->at(4), (FieldRow{"Status: ", "In progress"}));
    EXPECT_EQ(rows->at(7), (FieldRow{"Due date: ", "3/20/2024"}));
    EXPECT_EQ(rows->at(12), (FieldRow{"Colour: ", "blue"}));
    EXPECT_EQ(rows->at(13), (FieldRow{"Custom Field 2: ", ""}));

    deleteFolder("Tasks");
    database().execute("DELETE FROM lstTaskStatus WHERE TS_ID = 2");
    EXPECT_THAT(task->ToString(), HasText("Folder: \r\nCategory: \r\nStatus: \r\nPriority: \r\n"));

    const QString path = homePath("report.txt");
    ASSERT_TRUE(task->Save2File(path));
    const QString text = readTextFile(path);
    EXPECT_TRUE(text.startsWith(task->ToString() + "Notification\r\n")) << qUtf8Printable(text);
    EXPECT_THAT(text, HasText("\r\nRecurrence\r\n"));
}

TEST_F(TaskTest, ListCellsAnswerToTheirExactKeys)
{
    const auto task = newTask("Report", at("2024-03-20 17:00"));
    task->SetStatusID(2);
    task->SetCompleted(50);
    struct Case {
        const char* key;
        QString text;
    };
    const Case cases[] = {
        {"TSK_Name", "Report"},    {"TSK_NAME", ""},        {"TSK_DueDate", "3/20/2024 5:00:00 PM"},
        {"TSK_DateCompleted", ""}, {"TSK_Completed", "50"}, {"TSK_StatusID", ""},
        {"TSK_FolderID", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(task->Field2String(c.key), c.text) << c.key;
}

TEST_F(TaskTest, EmptinessAndClonesLookAtTheTaskItself)
{
    CTask task;
    task.SetFolderID(3);
    EXPECT_TRUE(task.IsEmpty());
    task.SetCompleted(1);
    EXPECT_FALSE(task.IsEmpty());

    const auto original = newTask("Report", at("2024-03-20"));
    original->SetCustomField1("blue");
    const auto clone = original->Clone();
    EXPECT_EQ(clone->ID(), original->ID());
    EXPECT_EQ(clone->Name(), "Report");
    EXPECT_EQ(clone->DueDate(), at("2024-03-20"));
    EXPECT_EQ(clone->CustomField1(), "");
    EXPECT_EQ(clone->IsNew(), original->IsNew());
    EXPECT_EQ(clone->IsModified(), original->IsModified());
}

TEST_F(TaskTest, DeletingATaskTakesAllOfItAlong)
{
    const auto task = newTask("Report", at("2024-03-20"));
    task->Recurrence().setRule(daily());
    task->Notification().SetSubject("Report due");
    ASSERT_TRUE(task->Save());

    ASSERT_TRUE(session->BeginTransaction());
    EXPECT_FALSE(session->DeleteTask(task->ID()));
    ASSERT_TRUE(session->RollbackTransaction());

    EXPECT_TRUE(session->DeleteTask(task->ID()));
    EXPECT_EQ(rowCount("Tasks") + rowCount("Notifications") + rowCount("Events"), 0);
    // Only the rule of the due-date entry stays behind, as files written before always have it.
    EXPECT_EQ(rowCount("Recurrences"), 1);

    database().execute("INSERT INTO Events (EVE_Type, EVE_LinkID, EVE_FolderID) VALUES ('T', 99, 10)");
    EXPECT_TRUE(session->DeleteTask(99));
    EXPECT_EQ(rowCount("Events"), 0);
}

} // namespace
