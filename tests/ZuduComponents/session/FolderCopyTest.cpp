#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CPhoneLog.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CFolder.h"
#include "platform/database/DatabaseError.h"
#include "tests/support/TestDatabase.h"

namespace {

/// A kind of item, and how a test files one with a sub-record or a derived calendar entry where the kind has them.
struct ItemKind {
    FolderType type;
    const char* table;
    const char* prefix;
    void (*add)(CSession& session, int folderID, const QString& text);
};

template <typename Item>
void file(CSession& session, const std::shared_ptr<Item>& item, int folderID)
{
    item->SetFolderID(folderID);
    session.require(item->Save());
}

const ItemKind itemKinds[] = {
    {FT_CONTACTS, "Contacts", "CNT",
     [](CSession& session, int folderID, const QString& text) {
         const auto contact = session.CreateContact();
         contact->SetLastName(text);
         contact->SetBirthDate(at("1980-05-01"));
         file(session, contact, folderID);
     }},
    {FT_TASKS, "Tasks", "TSK",
     [](CSession& session, int folderID, const QString& text) {
         const auto task = session.CreateTask();
         task->SetName(text);
         task->SetDueDate(at("2025-05-01"));
         task->Notification().SetSubject("Due");
         file(session, task, folderID);
     }},
    {FT_Notes, "Notes", "NOT",
     [](CSession& session, int folderID, const QString& text) {
         const auto note = session.CreateNote();
         note->SetTitle(text);
         file(session, note, folderID);
     }},
    {FT_EVENTS, "Events", "EVE",
     [](CSession& session, int folderID, const QString& text) {
         const auto event = session.CreateEvent();
         event->SetText(text);
         event->Recurrence().SetRType(REC_DAILY);
         file(session, event, folderID);
     }},
    {FT_ALARMS, "Alarms", "ALA",
     [](CSession& session, int folderID, const QString& text) {
         const auto alarm = session.CreateAlarm();
         alarm->SetText(text);
         alarm->Notification().SetSubject("Ring");
         file(session, alarm, folderID);
     }},
};

/// Null for a type that holds no items.
const ItemKind* kindOf(FolderType type)
{
    const auto* found = std::ranges::find(itemKinds, type, &ItemKind::type);
    return found == std::end(itemKinds) ? nullptr : found;
}

const char* const storedTables[] = {"Folders", "Sequences",     "Contacts",    "Tasks",     "Notes",     "Events",
                                    "Alarms",  "Notifications", "Recurrences", "PhoneLogs", "Categories"};

class FolderCopyTest : public DatabaseTest {
protected:
    int addItems(int folderID, FolderType type, const QStringList& texts) const
    {
        for (const QString& text : texts)
            kindOf(type)->add(*session, folderID, text);
        return folderID;
    }

    /// The folders from `id` down, depth first, each with what a copy keeps and the texts of its items.
    QStringList shapeOf(int id, int depth = 0) const
    {
        const auto folder = session->GetFolder(id);
        QStringList shape{QString("%1 %2|%3|%4|%5")
                              .arg(QString(depth, '-'), folder->Name(), folder->Description())
                              .arg(folder->ItemsType())
                              .arg(folder->Options())};
        if (const ItemKind* kind = kindOf(folder->ItemsType())) {
            const QString texts = QString("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 WHERE %3_FolderID = %4 "
                                          "ORDER BY %1)")
                                      .arg(textColumn(*kind), kind->table, kind->prefix)
                                      .arg(id);
            shape << rowsOf(texts);
        }
        CFolders children;
        session->LoadChildFolders(children, id);
        for (const auto& child : children)
            shape << shapeOf(child->ID(), depth + 1);
        return shape;
    }

    static QString textColumn(const ItemKind& kind)
    {
        switch (kind.type) {
        case FT_CONTACTS:
            return "CNT_LastName";
        case FT_TASKS:
            return "TSK_Name";
        case FT_Notes:
            return "NOT_Title";
        case FT_EVENTS:
            return "EVE_Text";
        case FT_ALARMS:
            return "ALA_Text";
        }
        return {};
    }

    int childID(int parentID, const QString& name) const
    {
        return database()
            .queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_ParentID = ? AND FLD_Name = ?", {parentID, name})
            .value_or(-1);
    }

    QStringList snapshot() const
    {
        QStringList rows;
        for (const char* table : storedTables)
            rows << rowsOf(QString("SELECT * FROM ") + table);
        return rows;
    }

    void expectNoTransaction() const
    {
        EXPECT_FALSE(session->TransactionStarted());
        EXPECT_FALSE(database().inTransaction());
    }

    void makeLoop(int a, int b) const
    {
        database().execute("UPDATE Folders SET FLD_ParentID = ? WHERE FLD_ID = ?", {b, a});
    }

    // Project (notes) with Drafts and Drafts/Old, all with notes; Archive beside it.
    const int project = addItems(addFolder("Project", FT_Notes, folderID("Notes")), FT_Notes, {"plan", "budget"});
    const int drafts = addFolder("Drafts", FT_Notes, project);
    const int old = addItems(addFolder("Old", FT_Notes, drafts), FT_Notes, {"first"});
    const int archive = addFolder("Archive", FT_Notes, folderID("Notes"));
};

TEST_F(FolderCopyTest, ACopyHasTheSameShapeWithNewRows)
{
    database().execute("UPDATE Folders SET FLD_Description = 'Jo''s', FLD_Options = 3, FLD_Protected = 1 "
                       "WHERE FLD_ID = ?",
                       {drafts});
    const QStringList source = shapeOf(project);
    const int folders = rowCount("Folders");

    ASSERT_TRUE(session->CopyFolder(project, archive)) << qUtf8Printable(session->GetEntireErrorDesc());
    const int copy = childID(archive, "Project");
    EXPECT_EQ(shapeOf(copy), source);
    EXPECT_EQ(shapeOf(project), source);
    EXPECT_EQ(rowCount("Folders"), folders + 3);
    EXPECT_TRUE(session->GetFolder(drafts)->Protected());
    EXPECT_FALSE(session->GetFolder(childID(copy, "Drafts"))->Protected());
    EXPECT_EQ(rowCount("Notes"), 6);
    EXPECT_EQ(rowCount("Notes WHERE NOT_Title = 'first'"), 2);
    expectNoTransaction();
}

TEST_F(FolderCopyTest, ItemsOfEveryKindComeWithTheirSubRecordsAndEntries)
{
    for (const ItemKind& kind : itemKinds) {
        const auto dependents = [this] {
            return std::array{rowCount("Notifications"), rowCount("Recurrences"),
                              rowCount("Events WHERE EVE_LinkID > 0")};
        };
        const int root = addFolder(QString("Root %1").arg(kind.type), kind.type);
        const int target = addFolder("Target", kind.type, root);
        const auto before = dependents();
        const int source = addItems(addFolder("Source", kind.type, root), kind.type, {"one", "two"});
        const auto filed = dependents();
        const QString items = QString("%1 WHERE %2_FolderID = ").arg(kind.table, kind.prefix);

        ASSERT_TRUE(session->CopyFolder(source, target)) << qUtf8Printable(session->GetEntireErrorDesc());
        const int copy = childID(target, "Source");
        EXPECT_EQ(rowCount(items + QString::number(copy)), 2) << kind.table;
        EXPECT_EQ(rowCount(items + QString::number(source)), 2) << kind.table;
        const auto copied = dependents();
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(copied[i] - filed[i], filed[i] - before[i]) << kind.table << " dependents " << i;
    }
}

TEST_F(FolderCopyTest, RefusalsChangeNothing)
{
    addFolder("DRAFTS", FT_Notes, archive);
    struct Case {
        const char* what;
        int source;
        int destination;
        int code;
        const char* procedure;
        int rights = userRight::administrator;
    };
    const Case cases[] = {
        {"into the folder that holds it", drafts, project, 106, "CSession.CopyFolder"},
        {"beside a folder of its name in another case", drafts, archive, 106, "CSession.CopyFolder"},
        {"into its child", project, drafts, 107, "CSession.CopyFolder"},
        {"into a folder two levels below", project, old, 107, "CSession.CopyFolder"},
        {"into itself", old, old, 107, "CSession.CopyFolder"},
        {"into no folder", old, 999, databaseError::noRow, "CopyFolder"},
        {"by a data viewer", old, archive, 105, "CSession.CopyFolder", userRight::dataViewer},
    };
    const QStringList before = snapshot();
    for (const Case& test : cases) {
        session->SetUserRights(test.rights);
        EXPECT_FALSE(session->CopyFolder(test.source, test.destination)) << test.what;
        EXPECT_EQ(session->GetErrorCode(), test.code) << test.what;
        EXPECT_EQ(session->GetErrorProcedure(), test.procedure) << test.what;
        EXPECT_EQ(snapshot(), before) << test.what;
        expectNoTransaction();
    }
    EXPECT_EQ(session->GetErrorDescription(), "You don't have rights to insert/edit data");

    session->SetAdministratorRights();
    EXPECT_FALSE(session->CopyFolder(999, archive));
    EXPECT_FALSE(session->GetErrorFlag()) << "a source that is gone is no failure";
}

TEST_F(FolderCopyTest, TheMessagesOfTheChecks)
{
    EXPECT_FALSE(session->CopyFolder(drafts, project));
    EXPECT_EQ(session->GetErrorDescription(), "The destination folder contains a folder with the same name");
    EXPECT_FALSE(session->CopyFolder(project, project));
    EXPECT_EQ(session->GetErrorDescription(), "The destination folder is a child of source folder");
}

TEST_F(FolderCopyTest, ACopyToTheTopLevelBecomesATopLevelFolder)
{
    ASSERT_TRUE(session->CopyFolder(drafts, 0)) << qUtf8Printable(session->GetEntireErrorDesc());
    const int copy = childID(0, "Drafts");
    EXPECT_EQ(shapeOf(copy), shapeOf(drafts));

    EXPECT_FALSE(session->CopyFolder(drafts, 0));
    EXPECT_EQ(session->GetErrorCode(), 106) << "the top level keeps its names apart too";
}

TEST_F(FolderCopyTest, AFolderOfNoKnownTypeIsCopiedWithoutItems)
{
    const int odd = addFolder("Odd", FolderType(5), archive);
    addItems(odd, FT_Notes, {"stray"});
    addItems(addFolder("Inner", FT_Notes, odd), FT_Notes, {"inner"});

    ASSERT_TRUE(session->CopyFolder(odd, project));
    const int copy = childID(project, "Odd");
    EXPECT_EQ(rowCount("Notes WHERE NOT_FolderID = " + QString::number(copy)), 0);
    EXPECT_EQ(rowCount("Notes WHERE NOT_Title = 'inner'"), 2) << "subfolders are copied by their own types";
}

TEST_F(FolderCopyTest, AFailurePartwayLeavesNoTrace)
{
    addItems(old, FT_Notes, {"2", "3", "4", "5", "6"});
    database().execute("CREATE TRIGGER refuse BEFORE INSERT ON Notes WHEN NEW.NOT_Title = '5' "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QStringList before = snapshot();

    EXPECT_FALSE(session->CopyFolder(project, archive));
    EXPECT_EQ(session->GetErrorProcedure(), "CNote.Save");
    EXPECT_THAT(session->GetErrorDescription(), HasText("disk full"));
    EXPECT_EQ(snapshot(), before) << "the sequences too";
    expectNoTransaction();
}

TEST_F(FolderCopyTest, ACopyWaitsForNoTransactionOfTheSession)
{
    ASSERT_TRUE(session->BeginTransaction());
    const int inside = addFolder("Inside", FT_Notes);
    EXPECT_FALSE(session->CopyFolder(old, archive));
    EXPECT_EQ(session->GetErrorProcedure(), "BeginTransaction");
    EXPECT_EQ(session->GetErrorDescription(), "A transaction is already started.");
    EXPECT_TRUE(session->TransactionStarted());
    ASSERT_TRUE(session->CommitTransaction());
    EXPECT_TRUE(session->GetFolder(inside));
    EXPECT_EQ(childID(archive, "Old"), -1);
}

TEST_F(FolderCopyTest, ATreeThatLoopsIsNeitherCopiedNorDeleted)
{
    makeLoop(project, old);
    const QStringList before = snapshot();

    EXPECT_FALSE(session->CopyFolder(drafts, archive)) << "its children lead back to it";
    EXPECT_TRUE(session->GetErrorFlag());
    EXPECT_FALSE(session->CopyFolder(archive, old)) << "the destination's parents never reach the top";
    EXPECT_TRUE(session->GetErrorFlag());
    EXPECT_FALSE(session->DeleteFolder(drafts));
    EXPECT_TRUE(session->GetErrorFlag());
    EXPECT_EQ(snapshot(), before);
    expectNoTransaction();
}

TEST_F(FolderCopyTest, DeleteTakesTheSubtreeWithEverythingThatHangsOnIt)
{
    const int gone = addItems(addFolder("Gone", FT_CONTACTS), FT_CONTACTS, {"Smith"});
    const int jobs = addItems(addFolder("Jobs", FT_TASKS, gone), FT_TASKS, {"call"});
    const int dates = addItems(addFolder("Dates", FT_EVENTS, jobs), FT_EVENTS, {"meeting"});
    addItems(addFolder("Rings", FT_ALARMS, dates), FT_ALARMS, {"wake"});
    const auto call = session->CreatePhoneLog();
    call->SetContactID(database().queryInteger("SELECT CNT_ID FROM Contacts").value());
    session->require(call->Save());
    const QStringList others = shapeOf(folderID("Notes"));
    const int meetingRule =
        database().queryInteger("SELECT EVE_RecurrenceID FROM Events WHERE EVE_Text = 'meeting'").value();

    ASSERT_TRUE(session->DeleteFolder(gone)) << qUtf8Printable(session->GetEntireErrorDesc());
    EXPECT_FALSE(session->GetErrorFlag());
    for (const char* table : {"Contacts", "Tasks", "Alarms", "Events", "Notifications"})
        EXPECT_EQ(rowCount(table), 0) << table;
    EXPECT_EQ(rowCount("Recurrences WHERE REC_ID = " + QString::number(meetingRule)), 0);
    EXPECT_EQ(rowCount("Folders WHERE FLD_Name IN ('Gone', 'Jobs', 'Dates', 'Rings')"), 0);
    EXPECT_EQ(rowCount("PhoneLogs"), 1) << "calls lie outside the tree";
    EXPECT_EQ(shapeOf(folderID("Notes")), others);
    expectNoTransaction();
}

TEST_F(FolderCopyTest, DeleteTakesProtectedFoldersToo)
{
    ASSERT_TRUE(session->DeleteFolder(folderID("Completed Tasks")));
    EXPECT_EQ(session->GetFolderID4Completedtasks(), -1);
}

TEST_F(FolderCopyTest, ADeleteThatCannotFinishChangesNothing)
{
    database().execute("CREATE TRIGGER refuse BEFORE DELETE ON Folders WHEN OLD.FLD_Name = 'Project' "
                       "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    const QStringList before = snapshot();

    EXPECT_FALSE(session->DeleteFolder(project));
    EXPECT_EQ(session->GetErrorProcedure(), "DeleteFolder");
    EXPECT_THAT(session->GetErrorDescription(), HasText("locked"));
    EXPECT_EQ(snapshot(), before) << "the notes and subfolders deleted first are back";
    expectNoTransaction();

    EXPECT_FALSE(session->DeleteFolder(999));
    EXPECT_FALSE(session->GetErrorFlag());
    session->SetUserRights(userRight::dataViewer);
    EXPECT_FALSE(session->DeleteFolder(old));
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CSession.DeleteFolder");
    EXPECT_EQ(snapshot(), before);
}

} // namespace
