#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "tests/support/TestDatabase.h"

#include <functional>

namespace {

/// What the session does alike for each kind of item.
struct Kind {
    const char* name;
    int missingCode;
    std::function<std::shared_ptr<ItemRecord>(CSession&)> create;
    std::function<std::shared_ptr<ItemRecord>(CSession&, int)> duplicate;
    std::function<bool(CSession&, int)> remove;
};

const Kind kinds[] = {
    {"Alarm", 100, &CSession::CreateAlarm, &CSession::DuplicateAlarm, &CSession::DeleteAlarm},
    {"Note", 101, &CSession::CreateNote, &CSession::DuplicateNote, &CSession::DeleteNote},
    {"Task", 102, &CSession::CreateTask, &CSession::DuplicateTask, &CSession::DeleteTask},
    {"Contact", 104, &CSession::CreateContact, &CSession::DuplicateContact, &CSession::DeleteContact},
};

using ItemAccessTest = DatabaseTest;

TEST_F(ItemAccessTest, ADataViewerIsRefusedEveryChange)
{
    for (const Kind& kind : kinds) {
        const auto item = kind.create(*session);
        ASSERT_TRUE(item && item->Save()) << kind.name;
        session->SetUserRights(userRight::dataViewer);

        const auto expectRefusal = [&](const char* operation) {
            EXPECT_EQ(session->GetErrorCode(), 105) << operation << kind.name;
            EXPECT_EQ(session->GetErrorProcedure(), QString("CSession.%1%2").arg(operation, kind.name));
            EXPECT_FALSE(session->TransactionStarted());
        };
        EXPECT_FALSE(kind.create(*session));
        expectRefusal("Create");
        EXPECT_FALSE(kind.duplicate(*session, item->ID()));
        expectRefusal("Duplicate");
        EXPECT_FALSE(kind.remove(*session, item->ID()));
        expectRefusal("Delete");
        session->SetAdministratorRights();
    }
}

TEST_F(ItemAccessTest, AChangedItemWhoseRowIsGoneIsNotWrittenAgain)
{
    for (const Kind& kind : kinds) {
        const auto item = kind.create(*session);
        item->SetFolderID(1);
        ASSERT_TRUE(item->Save()) << kind.name;
        ASSERT_TRUE(kind.remove(*otherSession(), item->ID()));

        item->SetCategoryID(7);
        EXPECT_FALSE(item->Save()) << kind.name;
        EXPECT_EQ(session->GetErrorCode(), kind.missingCode) << kind.name;
        EXPECT_TRUE(item->IsModified()) << kind.name;
        EXPECT_EQ(rowCount(QString("%1s").arg(kind.name)), 0) << kind.name;
    }
}

TEST_F(ItemAccessTest, AFailedSaveInsideATransactionLeavesItRunning)
{
    const auto note = session->CreateNote();
    ASSERT_TRUE(note->Save());
    ASSERT_TRUE(session->BeginTransaction());
    ASSERT_TRUE(session->DeleteNote(note->ID()));
    note->SetTitle("gone");
    EXPECT_FALSE(note->Save());
    EXPECT_TRUE(session->TransactionStarted());
    ASSERT_TRUE(session->RollbackTransaction());
    EXPECT_EQ(rowCount("Notes"), 1);
}

} // namespace
