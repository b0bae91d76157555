#include "ZuduComponents/session/CFolder.h"
#include "platform/base/Clock.h"
#include "tests/support/TestDatabase.h"

namespace {

class FolderTest : public DatabaseTest {
protected:
    /// A folder made as the program makes one, not yet saved.
    std::shared_ptr<CFolder> newFolder(const QString& name, int parentID = 0) const
    {
        auto folder = session->CreateFolder();
        folder->SetName(name);
        folder->SetItemsType(FT_Notes);
        folder->SetParentID(parentID);
        return folder;
    }

    void expectNoTransaction() const
    {
        EXPECT_FALSE(session->TransactionStarted());
        EXPECT_FALSE(database().inTransaction());
    }

    void expectRefused(const char* procedure) const
    {
        EXPECT_EQ(session->GetErrorCode(), 105);
        EXPECT_EQ(session->GetErrorProcedure(), procedure);
        EXPECT_EQ(session->GetErrorDescription(), "You don't have rights to insert/edit data");
    }
};

TEST_F(FolderTest, SaveStoresEveryFieldAndStampsTheRow)
{
    Clock::set(at("2025-06-01 10:15"));
    const auto folder = session->require(session->CreateFolder());
    folder->SetName("O'Brien's");
    folder->SetDescription("Jo's notes");
    folder->SetItemsType(FT_ALARMS);
    folder->SetParentID(folderID("Alarms"));
    folder->SetOptions(7);
    folder->SetProtected(true);
    ASSERT_TRUE(folder->Save());
    EXPECT_FALSE(folder->IsNew());
    EXPECT_FALSE(folder->IsModified());
    EXPECT_TRUE(folder->DateLastUpdate().isZero()) << "the object keeps the stamp that it was read with";

    const auto stored = session->GetFolder(folder->ID());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Name(), "O'Brien's");
    EXPECT_EQ(stored->Description(), "Jo's notes");
    EXPECT_EQ(stored->ItemsType(), FT_ALARMS);
    EXPECT_EQ(stored->ParentID(), folderID("Alarms"));
    EXPECT_EQ(stored->Options(), 7);
    EXPECT_TRUE(stored->Protected());
    EXPECT_EQ(stored->DateLastUpdate(), at("2025-06-01 10:15"));
    EXPECT_EQ(stored->ContentUpdated(), at("2025-06-01 10:15"));
    EXPECT_FALSE(stored->IsNew());
    EXPECT_FALSE(stored->IsModified());
    Clock::reset();
}

TEST_F(FolderTest, AnEmptyNameIsInsertedAsNullAndUpdatedAsEmptyText)
{
    const auto folder = session->CreateFolder();
    ASSERT_TRUE(folder->Save()) << "a new folder is stored even when nothing was set";
    const QString row =
        "SELECT FLD_Name, FLD_Description, FLD_Protected FROM Folders WHERE FLD_ID = " + QString::number(folder->ID());
    EXPECT_EQ(rowsOf(row), QStringList{"NULL||0"});
    EXPECT_EQ(session->GetFolder(folder->ID())->Name(), "");

    folder->SetName("x");
    folder->SetName("");
    ASSERT_TRUE(folder->Save());
    EXPECT_EQ(rowsOf(row), QStringList{"||0"});
}

TEST_F(FolderTest, NamesAreUniqueAmongSiblingsInAnyLetterCase)
{
    const int work = addFolder("Ärzte in Köln", FT_CONTACTS);
    const int other = addFolder("Other", FT_CONTACTS);
    addFolder("Sub", FT_CONTACTS, other);

    struct Case {
        const char* what;
        QString name;
        int parentID;
        bool saved;
    };
    const Case cases[] = {
        {"a sibling's name in capitals beyond ASCII", "ÄRZTE IN KÖLN", 0, false},
        {"a sibling's name in small letters", "ärzte in köln", 0, false},
        {"the name of a folder under another parent", "Sub", 0, true},
        {"a child's name under its parent", "sub", other, false},
        {"a name of its own", "Ärzte in Bonn", 0, true},
    };
    for (const Case& test : cases) {
        const int before = rowCount("Folders");
        const auto folder = newFolder(test.name, test.parentID);
        EXPECT_EQ(folder->Save(), test.saved) << test.what;
        EXPECT_EQ(rowCount("Folders"), before + int(test.saved)) << test.what;
        if (!test.saved) {
            EXPECT_EQ(session->GetErrorCode(), 1000) << test.what;
            EXPECT_EQ(session->GetErrorProcedure(), "CFolder.Save");
            EXPECT_EQ(session->GetErrorDescription(), "A folder with this name already exists");
            EXPECT_TRUE(folder->IsNew()) << test.what;
        }
        expectNoTransaction();
    }

    const auto renamed = session->GetFolder(work);
    renamed->SetName("ÄRZTE IN KÖLN");
    EXPECT_TRUE(renamed->Save()) << "a folder does not clash with itself";
    EXPECT_EQ(session->GetFolder(work)->Name(), "ÄRZTE IN KÖLN");
}

TEST_F(FolderTest, AFailedSaveInsideTheCallersTransactionUndoesOnlyItself)
{
    addFolder("Taken", FT_Notes);
    ASSERT_TRUE(session->BeginTransaction());
    const int kept = addFolder("Kept", FT_Notes);
    EXPECT_FALSE(newFolder("taken")->Save());
    EXPECT_TRUE(session->TransactionStarted()) << "the caller decides";
    ASSERT_TRUE(session->CommitTransaction());
    EXPECT_TRUE(session->GetFolder(kept));
    expectNoTransaction();
}

TEST_F(FolderTest, ADataViewerMayNeitherCreateNorSave)
{
    const auto folder = session->GetFolder(folderID("Notes"));
    const QStringList sequences = rowsOf("SELECT * FROM Sequences");
    session->SetUserRights(userRight::dataViewer);

    EXPECT_FALSE(session->CreateFolder());
    expectRefused("CSession.CreateFolder");
    EXPECT_FALSE(folder->Save()) << "even when nothing has changed";
    expectRefused("CFolder.Save");
    EXPECT_EQ(rowsOf("SELECT * FROM Sequences"), sequences);
}

TEST_F(FolderTest, GetFolderFindsNothingWithoutFailing)
{
    for (const int id : {0, -1, 999}) {
        session->RecordError("before", 105, "left over");
        EXPECT_FALSE(session->GetFolder(id));
        EXPECT_FALSE(session->GetErrorFlag());
    }
}

TEST_F(FolderTest, ProtectedIsOnlyTheStoredOne)
{
    database().execute("UPDATE Folders SET FLD_Protected = 2 WHERE FLD_Name = 'Notes'");
    EXPECT_FALSE(session->GetFolder(folderID("Notes"))->Protected());
    EXPECT_TRUE(session->GetFolder(folderID("Contacts"))->Protected());
}

TEST_F(FolderTest, TheOverviewFoldersKnowThemselves)
{
    EXPECT_TRUE(session->GetFolder(folderID("All Events"))->IsAllEventsFolder());
    EXPECT_TRUE(session->GetFolder(folderID("All Tasks"))->IsAllTasksFolder());
    EXPECT_FALSE(session->GetFolder(folderID("All Tasks"))->IsAllEventsFolder());

    const auto copy = session->GetFolder(addFolder("ALL EVENTS", FT_EVENTS));
    EXPECT_FALSE(copy->IsAllEventsFolder()) << "an unprotected folder of that name is just a folder";
    copy->SetProtected(true);
    EXPECT_TRUE(copy->IsAllEventsFolder());
}

TEST_F(FolderTest, GetRoot4FolderClimbsToTheTopLevel)
{
    const int top = addFolder("Top", FT_Notes);
    const int deep = addFolder("Three", FT_Notes, addFolder("Two", FT_Notes, addFolder("One", FT_Notes, top)));

    const auto fromDeep = session->GetRoot4Folder(deep);
    ASSERT_TRUE(fromDeep);
    EXPECT_EQ(fromDeep->ID(), top);
    EXPECT_EQ(fromDeep->Name(), "Top");
    EXPECT_EQ(session->GetRoot4Folder(top)->ID(), top);
    EXPECT_FALSE(session->GetErrorFlag());
}

TEST_F(FolderTest, GetRoot4FolderFailsOnABrokenChain)
{
    const int a = addFolder("A", FT_Notes);
    const int b = addFolder("B", FT_Notes, a);
    const int orphan = addFolder("Orphan", FT_Notes, b);
    const int nullParent = addFolder("Null parent", FT_Notes);
    database().execute("UPDATE Folders SET FLD_ParentID = NULL WHERE FLD_ID = ?", {nullParent});

    struct Case {
        const char* what;
        std::function<void()> damage;
        int start;
    };
    const Case cases[] = {
        {"no such folder", [] {}, 999},
        {"a parent of Null", [] {}, nullParent},
        {"a parent that is gone", [&] { database().execute("DELETE FROM Folders WHERE FLD_ID = ?", {b}); }, orphan},
        {"a chain that loops",
         [&] {
             const int c = addFolder("C", FT_Notes, a);
             database().execute("UPDATE Folders SET FLD_ParentID = ? WHERE FLD_ID = ?", {c, a});
         },
         a},
    };
    for (const Case& test : cases) {
        test.damage();
        EXPECT_FALSE(session->GetRoot4Folder(test.start)) << test.what;
        EXPECT_TRUE(session->GetErrorFlag()) << test.what;
        EXPECT_EQ(session->GetErrorProcedure(), "GetRoot4Folder") << test.what;
    }
}

TEST_F(FolderTest, SystemFoldersAreFoundByTypeNameAndProtection)
{
    struct Case {
        const char* name;
        int (CSession::*lookup)();
    };
    const Case cases[] = {
        {"Phone Calls Notes", &CSession::GetFolderID4PhoneCallNotes},
        {"Contacts", &CSession::GetFolderID4Contacts},
        {"Completed Tasks", &CSession::GetFolderID4Completedtasks},
        {"All Tasks", &CSession::GetFolderID4Alltasks},
        {"All Events", &CSession::GetFolderID4AllEvents},
    };
    for (const Case& test : cases)
        EXPECT_EQ((*session.*test.lookup)(), folderID(test.name)) << test.name;

    // Each of these hides its folder from the lookup.
    const char* const damages[] = {
        "UPDATE Folders SET FLD_Protected = 0",
        "UPDATE Folders SET FLD_Type = 5",
        "UPDATE Folders SET FLD_Name = FLD_Name || ' (old)'",
    };
    for (const char* damage : damages) {
        ASSERT_TRUE(session->BeginTransaction());
        database().execute(damage);
        for (const Case& test : cases) {
            EXPECT_EQ((*session.*test.lookup)(), -1) << test.name << " after " << damage;
            EXPECT_FALSE(session->GetErrorFlag());
        }
        ASSERT_TRUE(session->RollbackTransaction());
    }
}

TEST_F(FolderTest, CallNotesGoToTheFolderThatTheUpgradeNamed)
{
    const int notes = folderID("Phone Calls Notes");
    database().execute("UPDATE Folders SET FLD_Name = 'Phone Call Notes' WHERE FLD_ID = ?", {notes});
    EXPECT_EQ(session->GetFolderID4PhoneCallNotes(), notes);
    EXPECT_EQ(session->GetFolder(notes)->Name(), "Phone Call Notes") << "neither folder is renamed";

    const auto older = session->CreateFolder();
    older->SetName("Phone Calls Notes");
    older->SetItemsType(FT_Notes);
    older->SetProtected(true);
    ASSERT_TRUE(older->Save());
    EXPECT_EQ(session->GetFolderID4PhoneCallNotes(), older->ID()) << "the usual name comes first";
}

TEST_F(FolderTest, GetFolderIDByCriteria)
{
    const int work = addFolder("Work", FT_TASKS, folderID("Tasks"));
    EXPECT_EQ(session->GetFolderIDByCriteria({}), 1) << "the first in key order";
    EXPECT_EQ(session->GetFolderIDByCriteria("FLD_Name = ? AND FLD_Type = ?", {"WORK", FT_TASKS}), work);
    EXPECT_EQ(session->GetFolderIDByCriteria("FLD_Protected=1 and FLD_Name='Birthdays'"), folderID("Birthdays"));
    EXPECT_EQ(session->GetFolderIDByCriteria("FLD_Name = 'nowhere'"), -1);
    EXPECT_FALSE(session->GetErrorFlag());

    EXPECT_EQ(session->GetFolderIDByCriteria("FLD_Nonsense = 1"), -1);
    EXPECT_TRUE(session->GetErrorFlag());
    EXPECT_EQ(session->GetErrorProcedure(), "GetFolderIDByCriteria");
}

TEST_F(FolderTest, LoadersGiveFoldersInTheOrderOfTheirNames)
{
    const int parent = folderID("Notes");
    for (const char* name : {"beta", "Älpler", "alpha", "Gamma", "zeta"})
        addFolder(name, FT_Notes, parent);

    CFolders folders;
    folders.Add(session->GetFolder(folderID("Contacts")));
    ASSERT_TRUE(session->LoadChildFolders(folders, parent));
    QStringList names;
    for (const auto& folder : folders) {
        names << folder->Name();
        EXPECT_EQ(folder->Session(), session);
        EXPECT_FALSE(folder->IsNew());
    }
    EXPECT_EQ(names, (QStringList{"alpha", "Älpler", "beta", "Gamma", "Phone Calls Notes", "zeta"}));

    ASSERT_TRUE(session->LoadRootFolders(folders));
    names.clear();
    for (const auto& folder : folders)
        names << folder->Name();
    EXPECT_EQ(names, (QStringList{"Alarms", "Calendar", "Contacts", "Notes", "Tasks"}));

    EXPECT_TRUE(session->LoadChildFolders(folders, folderID("Contacts")));
    EXPECT_EQ(folders.Count(), 0);

    ASSERT_TRUE(session->LoadFoldersWithCriteria(folders, "FLD_Type = ? OR FLD_Type = ?", {FT_TASKS, FT_ALARMS}));
    EXPECT_EQ(folders.Count(), 4) << "the criteria are one condition";
    ASSERT_TRUE(session->LoadFoldersWithCriteria(folders));
    EXPECT_EQ(folders.Count(), rowCount("Folders"));

    EXPECT_FALSE(session->LoadFoldersWithCriteria(folders, "FLD_Nonsense = 1"));
    EXPECT_EQ(session->GetErrorProcedure(), "LoadFoldersWithCriteria");
}

} // namespace
