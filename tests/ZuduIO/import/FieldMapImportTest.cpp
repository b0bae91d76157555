#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/Rights.h"
#include "platform/base/Files.h"
#include "platform/database/Transaction.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/Home.h"

#include <QScopeGuard>
#include <QTimer>

namespace {

using testing::HasSubstr;

class FieldMapImportTest : public ExchangeTest {
protected:
    /// A CSV file in the home folder.
    static QString file(const QString& content)
    {
        const QString path = homePath("in.csv");
        writeTextFile(path, content);
        return path;
    }

    template <typename Item>
    KeyedCollection<Item> itemsOf(bool (CSession::*load)(KeyedCollection<Item>&, const QString&, const Values&)) const
    {
        KeyedCollection<Item> items;
        EXPECT_TRUE(((*session).*load)(items, {}, {}));
        return items;
    }

    CZuduIO failingImport(const QString& folderName, const QString& path,
                          const std::vector<std::pair<QString, QString>>& pairs) const
    {
        CZuduIO io;
        io.Connect2Session(session);
        for (const auto& [destination, source] : pairs)
            io.AddFieldMap(destination, source);
        EXPECT_FALSE(io.ImportFile2Folder(*folder(folderName), path, IMP_CSV));
        return io;
    }
};

TEST_F(FieldMapImportTest, OurOwnExportsComeBackIntact)
{
    for (const QString& text : awkwardTexts)
        addContact(text);
    const std::vector<std::pair<QString, QString>> pairs = {
        {"Last Name", "Last Name"}, {"First Name", "First Name"}, {"Company", "Company"},       {"Email", "Email"},
        {"Phone", "Phone"},         {"Notes", "Notes"},           {"Birth Date", "Birth Date"},
    };
    const int target = addFolder("Back", FT_CONTACTS);
    for (const auto& [exportFormat, importFormat] :
         {std::pair{EXP_FORMAT_CSV, IMP_CSV}, std::pair{EXP_FORMAT_TEXT, IMP_TEXT}}) {
        const QString path = homePath("contacts.out");
        ASSERT_TRUE(exportFolder("Contacts", path, exportFormat));
        const CZuduIO io = importInto("Back", path, importFormat, pairs);
        EXPECT_EQ(io.ImportedItemsNo(), awkwardTexts.size());
        EXPECT_EQ(io.ErrorsItemsNo(), 0);

        expectAwkwardContactsIn(target, [](const CContact& contact, const QString& text) {
            EXPECT_EQ(contact.FirstName(), "First " + text);
            EXPECT_EQ(contact.Email(), "ann@example.com");
        });
        CContacts back;
        ASSERT_TRUE(session->LoadContacts4Folder(back, target));
        for (const auto& contact : back)
            ASSERT_TRUE(session->DeleteContact(contact->ID()));
    }
}

TEST_F(FieldMapImportTest, TasksWithoutDatesComeBackFromTheirExport)
{
    auto task = session->require(session->CreateTask());
    task->SetFolderID(folderID("Tasks"));
    task->SetName("No dates");
    ASSERT_TRUE(task->Save());
    const QString path = homePath("tasks.txt");
    ASSERT_TRUE(exportFolder("Tasks", path, EXP_FORMAT_TEXT));
    const CZuduIO io = importInto("Tasks", path, IMP_TEXT,
                                  {{"Name", "Name"},
                                   {"Due Date", "DueDate"},
                                   {"Start Date", "StartDate"},
                                   {"Completed", "Completed"},
                                   {"Date Completed", "DateCompleted"}});
    EXPECT_EQ(io.ImportedItemsNo(), 1);
    CTasks tasks = itemsOf(&CSession::LoadTasksWithCriteria);
    ASSERT_EQ(tasks.Count(), 2);
    EXPECT_EQ(tasks.ItemByIdx(2)->Name(), "No dates");
    EXPECT_EQ(tasks.ItemByIdx(2)->DueDate(), Date());
}

TEST_F(FieldMapImportTest, TaskDatesOfOurExportComeBackInADayFirstLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    auto task = session->require(session->CreateTask());
    task->SetFolderID(folderID("Tasks"));
    task->SetName("Dated");
    task->SetStartDate(at("2024-03-02"));
    task->SetDueDate(at("2024-03-04"));
    ASSERT_TRUE(task->Save());
    for (const auto& [exportFormat, importFormat] :
         {std::pair{EXP_FORMAT_TEXT, IMP_TEXT}, std::pair{EXP_FORMAT_CSV, IMP_CSV}}) {
        const QString path = homePath("tasks.out");
        ASSERT_TRUE(exportFolder("Tasks", path, exportFormat));
        const int target = addFolder(QString("Back %1").arg(exportFormat), FT_TASKS);
        importInto(QString("Back %1").arg(exportFormat), path, importFormat,
                   {{"Name", "Name"}, {"Start Date", "StartDate"}, {"Due Date", "DueDate"}});
        CTasks back;
        ASSERT_TRUE(session->LoadTasks4Folder(back, target));
        ASSERT_EQ(back.Count(), 1);
        EXPECT_EQ(back.ItemByIdx(1)->StartDate(), at("2024-03-02"));
        EXPECT_EQ(back.ItemByIdx(1)->DueDate(), at("2024-03-04"));
    }

    // Other fields keep the locale's order.
    const int other = addFolder("Other", FT_TASKS);
    importInto("Other", file("Name,Due\r\nSpreadsheet,03/04/2024\r\n"), IMP_CSV,
               {{"Name", "Name"}, {"Due Date", "Due"}});
    CTasks tasks;
    ASSERT_TRUE(session->LoadTasks4Folder(tasks, other));
    ASSERT_EQ(tasks.Count(), 1);
    EXPECT_EQ(tasks.ItemByIdx(1)->DueDate(), at("2024-04-03"));
}

TEST_F(FieldMapImportTest, AFieldFeedsEveryDestinationPairedWithIt)
{
    importInto("Contacts", file("Who,Extra\r\nAnn,x\r\n"), IMP_CSV,
               {{"Last Name", "Who"}, {"Notes", "Who"}, {"Last name", "Extra"}, {"Category", "Extra"}});
    const CContacts contacts = itemsOf(&CSession::LoadContactsWithCriteria);
    ASSERT_EQ(contacts.Count(), 1);
    EXPECT_EQ(contacts.ItemByIdx(1)->LastName(), "Ann");
    EXPECT_EQ(contacts.ItemByIdx(1)->Notes(), "Ann");
    EXPECT_LT(contacts.ItemByIdx(1)->CategoryID(), 1);
}

TEST_F(FieldMapImportTest, RowsWithoutValuesAreLeftOutForEveryKind)
{
    const QString path = file("Text,Other\r\nTea,\r\n,\r\n\r\n,not paired\r\n");
    for (const char* name : {"Contacts", "Tasks", "Notes", "Calendar", "Alarms"}) {
        const QString destination = QString(name) == "Contacts" ? "Last Name"
                                    : QString(name) == "Tasks"  ? "Name"
                                                                : "Text";
        const CZuduIO io = importInto(name, path, IMP_CSV, {{destination, "Text"}});
        EXPECT_EQ(io.ImportedItemsNo(), 1) << name;
    }
    EXPECT_EQ(itemsOf(&CSession::LoadEventsWithCriteria).Count(), 1);
}

TEST_F(FieldMapImportTest, EmptyDatesAndNumbersLeaveTheDefault)
{
    Clock::set(at("2024-06-01 12:00"));
    const QString path = file("Text,Start,Reminder\r\nfirst,,\r\nsecond,6/2/2024 9:00 AM,15\r\n");
    const CZuduIO io =
        importInto("Alarms", path, IMP_CSV, {{"Text", "Text"}, {"Start Date", "Start"}, {"Reminder", "Reminder"}});
    EXPECT_EQ(io.ImportedItemsNo(), 2);
    const CAlarms alarms = itemsOf(&CSession::LoadAlarmsWithCriteria);
    ASSERT_EQ(alarms.Count(), 2);
    EXPECT_EQ(alarms.ItemByIdx(1)->StartDate(), at("2024-06-01 12:00"));
    EXPECT_EQ(alarms.ItemByIdx(2)->StartDate(), at("2024-06-02 09:00"));
    EXPECT_EQ(alarms.ItemByIdx(2)->Reminder(), 15);
}

TEST_F(FieldMapImportTest, AnEventWithoutEndEndsAtItsStartOrTheNextMidnight)
{
    // An empty end, as our own export writes it, is no end either.
    const QString path = file("Text,End,Start\r\nmeeting,,3/15/2024 9:30 AM\r\nholiday,,3/16/2024\r\n"
                              "walk,3/18/2024 9:00 AM,3/18/2024 8:00 AM\r\n");
    importInto("Calendar", path, IMP_CSV, {{"Text", "Text"}, {"Start Date", "Start"}, {"End Date", "End"}});
    const CEvents events = itemsOf(&CSession::LoadEventsWithCriteria);
    ASSERT_EQ(events.Count(), 3);
    EXPECT_EQ(events.ItemByIdx(1)->EndDate(), at("2024-03-15 09:30"));
    EXPECT_EQ(events.ItemByIdx(2)->EndDate(), at("2024-03-17"));
    EXPECT_EQ(events.ItemByIdx(3)->EndDate(), at("2024-03-18 09:00"));
}

TEST_F(FieldMapImportTest, ABadValueStopsAllButContactsAndKeepsWhatWasSaved)
{
    const QString path = file("Text,Start\r\none,3/1/2024\r\ntwo,3/2/2024\r\nthree,soon\r\nfour,3/4/2024\r\n");
    const CZuduIO events = failingImport("Calendar", path, {{"Text", "Text"}, {"Start Date", "Start"}});
    EXPECT_EQ(events.GetErrorProcedure(), "ImportEventsFromRecordset");
    EXPECT_EQ(events.GetErrorDescription(), "\"soon\" is not a date");
    EXPECT_EQ(events.ImportedItemsNo(), 2);
    EXPECT_EQ(itemsOf(&CSession::LoadEventsWithCriteria).Count(), 2);

    const CZuduIO contacts = importInto("Contacts", path, IMP_CSV, {{"Last Name", "Text"}, {"Birth Date", "Start"}});
    EXPECT_EQ(contacts.ImportedItemsNo(), 4);
    const CContacts saved = itemsOf(&CSession::LoadContactsWithCriteria);
    const auto three = std::ranges::find(saved, "three", &CContact::LastName);
    ASSERT_NE(three, saved.end());
    EXPECT_EQ((*three)->BirthDate(), Date());
}

TEST_F(FieldMapImportTest, ANumberWithAThousandsMarkStopsTheImportRatherThanBeingMisread)
{
    // Where the comma groups digits it may as well have been typed as a fraction: neither 1250 nor nothing is taken.
    const QString path = file("Text,Reminder\r\nfirst,15\r\nsecond,\"1,250\"\r\n");
    const CZuduIO io = failingImport("Alarms", path, {{"Text", "Text"}, {"Reminder", "Reminder"}});
    EXPECT_EQ(io.GetErrorDescription(), "\"1,250\" is not a number");
    EXPECT_EQ(io.ImportedItemsNo(), 1);
    const CAlarms alarms = itemsOf(&CSession::LoadAlarmsWithCriteria);
    ASSERT_EQ(alarms.Count(), 1);
    EXPECT_EQ(alarms.ItemByIdx(1)->Reminder(), 15);
}

TEST_F(FieldMapImportTest, TasksTakeTheirCustomFieldsStatusAndCategory)
{
    const int category = addCategory("Work");
    const QString path = file("N,C1,C2,S,Cat\r\nShip,alpha,beta,Completed,Work\r\nWait,,,no such status,work\r\n");
    importInto(
        "Tasks", path, IMP_CSV,
        {{"Name", "N"}, {"Custom Field 1", "C1"}, {"Custom Field 2", "C2"}, {"Status", "S"}, {"Category", "Cat"}});
    const CTasks tasks = itemsOf(&CSession::LoadTasksWithCriteria);
    ASSERT_EQ(tasks.Count(), 2);
    EXPECT_EQ(tasks.ItemByIdx(1)->CustomField1(), "alpha");
    EXPECT_EQ(tasks.ItemByIdx(1)->CustomField2(), "beta");
    EXPECT_GT(tasks.ItemByIdx(1)->StatusID(), 0);
    EXPECT_EQ(tasks.ItemByIdx(1)->CategoryID(), category);
    EXPECT_EQ(tasks.ItemByIdx(2)->StatusID(), -1);
    EXPECT_EQ(tasks.ItemByIdx(2)->CategoryID(), -1);
}

TEST_F(FieldMapImportTest, AViewerGetsEveryContactCountedAsFailedAndNoNotes)
{
    session->SetUserRights(userRight::dataViewer);
    const QString path = file("Name\r\nAnn\r\nBo\r\n");
    const CZuduIO contacts = importInto("Contacts", path, IMP_CSV, {{"Last Name", "Name"}});
    EXPECT_EQ(contacts.ImportedItemsNo(), 2);
    EXPECT_EQ(contacts.ErrorsItemsNo(), 2);
    EXPECT_EQ(contacts.ImportError().count("Error importing contact : [CSession.CreateContact] Error: 105 - "), 2)
        << qUtf8Printable(contacts.ImportError());

    const CZuduIO notes = failingImport("Notes", path, {{"Title", "Name"}});
    EXPECT_EQ(notes.GetErrorProcedure(), "ImportNotesFromRecordset");
    EXPECT_EQ(notes.GetErrorCode(), sessionError::noRights);
}

TEST_F(FieldMapImportTest, AFailedSaveAddsAnErrorLine)
{
    // A priority holds at most 64 characters.
    const QString path = file("Name,Priority\r\nfine,High\r\ntoo long," + QString(300, 'x') + "\r\nafter,Low\r\n");
    const CZuduIO io = importInto("Tasks", path, IMP_CSV, {{"Name", "Name"}, {"Priority", "Priority"}});
    EXPECT_EQ(io.ImportedItemsNo(), 3);
    EXPECT_EQ(io.ErrorsItemsNo(), 1);
    EXPECT_THAT(io.ImportError().toStdString(), HasSubstr("Error importing task too long: ["));
    EXPECT_EQ(rowCount("Tasks"), 2);
}

TEST_F(FieldMapImportTest, AnImportIntoAFolderThatAnotherUserDeletedStopsAndStoresNothing)
{
    const QString path = file("Name\r\none\r\ntwo\r\nthree\r\n");
    const int gone = addFolder("Gone", FT_TASKS);
    const auto destination = session->GetFolder(gone);
    ASSERT_TRUE(otherSession()->DeleteFolder(gone));

    CZuduIO io;
    io.Connect2Session(session);
    io.AddFieldMap("Name", "Name");
    EXPECT_FALSE(io.ImportFile2Folder(*destination, path, IMP_CSV));
    EXPECT_EQ(io.GetErrorDescription(), "The folder that is to hold this item was deleted by another user.");
    EXPECT_EQ(io.ImportedItemsNo(), 0);
    EXPECT_EQ(rowCount("Tasks"), 0);
}

TEST_F(FieldMapImportTest, AnImportGivesBackThePageCacheThatItWidened)
{
    const QString path = file("Name,Priority\r\nfine,High\r\ntoo long," + QString(300, 'x') + "\r\n");
    Connection& database = session->database();
    // In KiB below zero and in pages above; the last is already wider than an import needs.
    for (const int size : {-2000, 100, -100000}) {
        database.execute(QString("PRAGMA cache_size = %1").arg(size));
        const CZuduIO io = importInto("Tasks", path, IMP_CSV, {{"Name", "Name"}, {"Priority", "Priority"}});
        EXPECT_EQ(io.ErrorsItemsNo(), 1);
        EXPECT_EQ(database.queryInteger("PRAGMA cache_size"), size);
    }
}

TEST_F(FieldMapImportTest, UnreadableSourcesAreRecordedUnderTheReader)
{
    const CZuduIO empty = failingImport("Contacts", file(""), {});
    EXPECT_EQ(empty.GetErrorProcedure(), "TXTRsInitialize");
    EXPECT_THAT(empty.GetEntireErrorDesc().toStdString(), HasSubstr("The file is empty"));

    CZuduIO access;
    access.Connect2Session(session);
    EXPECT_FALSE(access.ImportFile2Folder(*folder("Contacts"), homePath("x.mdb"), IMP_MDB));
    EXPECT_EQ(access.GetErrorProcedure(), "OpenSourceRecordset");
    EXPECT_NE(access.GetErrorCode(), 0);
}

TEST_F(FieldMapImportTest, ImportsCommitInBatchesAndHoldNoLockWhileTheWindowsPaint)
{
    QString lines = "Name\r\n";
    for (int i = 0; i < 200; ++i)
        lines += QString("Contact %1\r\n").arg(i);
    const QString path = file(lines);
    bool others = false;
    QTimer::singleShot(0, [&] {
        const std::shared_ptr<CSession> other = otherSession();
        Transaction write(other->database());
        write.commit();
        others = true;
    });
    const CZuduIO io = importInto("Contacts", path, IMP_CSV, {{"Last Name", "Name"}});
    EXPECT_TRUE(others);
    EXPECT_EQ(io.ImportedItemsNo(), 200);
    EXPECT_EQ(rowCount("Contacts"), 200);
}

} // namespace
