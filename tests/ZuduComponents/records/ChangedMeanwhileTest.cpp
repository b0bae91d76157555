#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CPhoneLog.h"
#include "ZuduComponents/records/PackedRecord.h"
#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CUser.h"
#include "platform/base/Clock.h"
#include "platform/database/DatabaseError.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Values.h"

using testing::ElementsAre;

// Two sessions on one file, as two copies of the program are. The clock stands still, so that every save falls in the
// same second and the stamps cannot tell them apart.

namespace {

class ChangedMeanwhile : public DatabaseTest {
protected:
    ChangedMeanwhile() { Clock::set(at("2024-05-15 10:00")); }
    ~ChangedMeanwhile() override { Clock::reset(); }

    int storedContact() const
    {
        const auto contact = session->require(session->CreateContact());
        contact->SetFolderID(folderID("Contacts"));
        contact->SetFirstName("Ann");
        contact->SetLastName("Miller");
        contact->SetPhone("555 0100");
        EXPECT_TRUE(contact->Save());
        return contact->ID();
    }

    int storedEvent() const
    {
        const auto event = session->require(session->CreateEvent());
        event->SetFolderID(folderID("Calendar"));
        event->SetText("Dentist");
        event->Notification().SetSubject("Remember");
        event->Recurrence().SetRType(REC_DAILY);
        event->Recurrence().SetOptions1(1);
        EXPECT_TRUE(event->Save());
        return event->ID();
    }

    bool refused() const { return session->GetErrorCode() == sessionError::changedMeanwhile; }

    const std::shared_ptr<CSession> other = otherSession();
};

} // namespace

TEST_F(ChangedMeanwhile, AConfirmedChangeIsNeverOverwrittenUnseen)
{
    const int id = storedContact();
    const auto mine = session->GetContact(id);
    const auto theirs = other->GetContact(id);

    theirs->SetFirstName("Anna");
    ASSERT_TRUE(theirs->Save());

    mine->SetPhone("555 0199");
    EXPECT_FALSE(mine->Save());
    EXPECT_TRUE(refused()) << qPrintable(session->GetEntireErrorDesc());
    EXPECT_THAT(rowsOf("SELECT CNT_FirstName, CNT_Phone FROM Contacts"), ElementsAre("Anna|555 0100"));
    // Nothing of the refused edit is lost from the object either: it can still be written when the user says so.
    EXPECT_TRUE(mine->IsModified());
    EXPECT_TRUE(mine->rowChanged());

    ASSERT_TRUE(mine->Save(IfChanged::Overwrite));
    EXPECT_THAT(rowsOf("SELECT CNT_FirstName, CNT_Phone FROM Contacts"), ElementsAre("Ann|555 0199"));

    // Now the other one holds the old row.
    theirs->SetLastName("Mills");
    EXPECT_FALSE(theirs->Save());
    EXPECT_EQ(other->GetErrorCode(), sessionError::changedMeanwhile);
}

TEST_F(ChangedMeanwhile, OwnSavesAndFreshCopiesAreNotRefused)
{
    const auto mine = session->GetContact(storedContact());
    for (const char* phone : {"1", "2", "3"}) {
        mine->SetPhone(phone);
        ASSERT_TRUE(mine->Save()) << qPrintable(session->GetEntireErrorDesc());
    }

    // Another save that left every value as it was changed nothing that could be lost.
    const auto same = other->GetContact(mine->ID());
    same->SetPhone("4");
    same->SetPhone("3");
    ASSERT_TRUE(same->Save());
    mine->SetMI("B");
    ASSERT_TRUE(mine->Save()) << qPrintable(session->GetEntireErrorDesc());

    const auto theirs = other->GetContact(mine->ID());
    theirs->SetFirstName("Anna");
    ASSERT_TRUE(theirs->Save());
    ASSERT_TRUE(mine->Refresh());
    mine->SetPhone("5");
    ASSERT_TRUE(mine->Save()) << qPrintable(session->GetEntireErrorDesc());
    EXPECT_THAT(rowsOf("SELECT CNT_FirstName, CNT_MI, CNT_Phone FROM Contacts"), ElementsAre("Anna|B|5"));
}

TEST_F(ChangedMeanwhile, ASubRecordCountsWhereTheSaveWritesIt)
{
    const int id = storedEvent();
    const auto mine = session->GetEvent(id);
    const auto theirs = other->GetEvent(id);
    const auto stored = [&] {
        return rowsOf("SELECT EVE_Text, NTF_Subject, REC_Options1 FROM Events JOIN Notifications ON NTF_ID = "
                      "EVE_NotificationID JOIN Recurrences ON REC_ID = EVE_RecurrenceID");
    };

    // As when a reminder has marked the notification sent: what this save leaves alone stays theirs.
    theirs->Notification().SetSubject("Bring the card");
    ASSERT_TRUE(theirs->Save());
    mine->SetText("Dentist at 10");
    ASSERT_TRUE(mine->Save()) << qPrintable(session->GetEntireErrorDesc());
    EXPECT_THAT(stored(), ElementsAre("Dentist at 10|Bring the card|1"));

    mine->Notification().SetSubject("Remember the card");
    EXPECT_FALSE(mine->Save());
    EXPECT_TRUE(refused());
    mine->Notification().SetSubject("");
    mine->Notification().SetEmail("");
    mine->Notification().SetMessage("");
    EXPECT_FALSE(mine->Save()) << "emptied, it would be deleted";

    // A change of the item's own row counts whatever part of the item the save writes.
    const auto again = session->GetEvent(id);
    const auto third = other->GetEvent(id);
    third->SetText("Dentist at 11");
    ASSERT_TRUE(third->Save());
    again->Recurrence().SetOptions1(2);
    EXPECT_FALSE(again->Save());
    EXPECT_TRUE(refused());
    EXPECT_THAT(stored(), ElementsAre("Dentist at 11|Bring the card|1"));
}

TEST_F(ChangedMeanwhile, FoldersCategoriesAndUsersAreWatchedAsWell)
{
    const int folderID = addFolder("Work", FT_CONTACTS);
    const int categoryID = addCategory("Clients");
    auto user = std::make_shared<CUser>();
    user->SetSession(session);
    user->SetName("anna");
    ASSERT_TRUE(user->Save());

    const auto folder = session->GetFolder(folderID);
    const auto category = session->GetCategory(categoryID);
    user = session->GetUser(user->ID());

    // Saving an item stamps its folder, which changes nothing that the folder's own dialog shows.
    const auto contact = other->require(other->CreateContact());
    contact->SetFolderID(folderID);
    contact->SetLastName("Miller");
    ASSERT_TRUE(contact->Save());
    folder->SetDescription("Clients and suppliers");
    ASSERT_TRUE(folder->Save()) << qPrintable(session->GetEntireErrorDesc());

    const auto theirFolder = other->GetFolder(folderID);
    theirFolder->SetName("Office");
    ASSERT_TRUE(theirFolder->Save());
    const auto theirCategory = other->GetCategory(categoryID);
    theirCategory->SetColor(0xFF);
    ASSERT_TRUE(theirCategory->Save());
    const auto theirUser = other->GetUser(user->ID());
    theirUser->SetRights(4);
    ASSERT_TRUE(theirUser->Save());

    folder->SetDescription("Suppliers");
    EXPECT_FALSE(folder->Save());
    EXPECT_TRUE(refused());
    category->SetName("Customers");
    EXPECT_FALSE(category->Save());
    EXPECT_TRUE(refused());
    user->SetFullName("Anna Smith");
    EXPECT_FALSE(user->Save());
    EXPECT_TRUE(refused());

    EXPECT_THAT(rowsOf(QString("SELECT FLD_Name, FLD_Description FROM Folders WHERE FLD_ID = %1").arg(folderID)),
                ElementsAre("Office|Clients and suppliers"));
    EXPECT_THAT(rowsOf(QString("SELECT CAT_Name, CAT_Color FROM Categories WHERE CAT_ID = %1").arg(categoryID)),
                ElementsAre("Clients|255"));
    EXPECT_THAT(rowsOf("SELECT USR_FullName, USR_Rights FROM Users WHERE USR_Name = 'anna'"), ElementsAre("|4"));
}

TEST_F(ChangedMeanwhile, AContactReadForAListKnowsWhenItsRowChanged)
{
    const int named = storedContact();
    const int phoned = storedContact();
    const int left = storedContact();
    PackedRecords packed;
    ASSERT_TRUE(session->LoadListedContacts(packed, {"CNT_Company"}));
    CContacts listed;
    for (const PackedRecord& contact : packed)
        listed.Add(std::static_pointer_cast<CContact>(contact.unpack()));

    // A column that the list read counts in the same second; any other counts through the stamp of a later one.
    const auto renamed = other->GetContact(named);
    renamed->SetFirstName("Anna");
    ASSERT_TRUE(renamed->Save());
    Clock::set(at("2024-05-15 10:00:01"));
    const auto rephoned = other->GetContact(phoned);
    rephoned->SetPhone("555 0199");
    ASSERT_TRUE(rephoned->Save());

    EXPECT_TRUE(listed.ItemByKey(QString::number(named))->rowChanged());
    EXPECT_TRUE(listed.ItemByKey(QString::number(phoned))->rowChanged());
    EXPECT_FALSE(listed.ItemByKey(QString::number(left))->rowChanged());
}

TEST_F(ChangedMeanwhile, ARecordThatAnotherUserDeletedIsNotWrittenAgain)
{
    struct Case {
        const char* kind;
        QString table;
        std::function<std::shared_ptr<Record>(CSession&, int)> get;
        std::function<bool(CSession&, int)> remove;
        std::function<void(Record&)> change;
    };
    const Case cases[] = {
        {"folder", "Folders", &CSession::GetFolder, &CSession::DeleteFolder,
         [](Record& folder) { static_cast<CFolder&>(folder).SetName("Office"); }},
        {"category", "Categories", &CSession::GetCategory, &CSession::DeleteCategory,
         [](Record& category) { static_cast<CCategory&>(category).SetName("Customers"); }},
        {"user", "Users", &CSession::GetUser, &CSession::DeleteUser,
         [](Record& user) { static_cast<CUser&>(user).SetFullName("Anna Smith"); }},
        {"call", "PhoneLogs", &CSession::GetPhoneLog, &CSession::DeletePhoneLog,
         [](Record& call) { static_cast<CPhoneLog&>(call).SetSubject("Offer"); }},
    };
    auto user = std::make_shared<CUser>();
    user->SetSession(session);
    user->SetName("anna");
    ASSERT_TRUE(user->Save());
    const auto call = session->require(session->CreatePhoneLog());
    call->SetSubject("Call back");
    ASSERT_TRUE(call->Save());
    const int ids[] = {addFolder("Work", FT_CONTACTS), addCategory("Clients"), user->ID(), call->ID()};

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const auto mine = c.get(*session, ids[i]);
        ASSERT_TRUE(mine) << c.kind;
        ASSERT_TRUE(c.remove(*other, ids[i])) << c.kind;
        c.change(*mine);
        // Also when the user has chosen to save over another user's change.
        for (const IfChanged ifChanged : {IfChanged::Refuse, IfChanged::Overwrite}) {
            EXPECT_FALSE(mine->Save(ifChanged)) << c.kind;
            EXPECT_EQ(session->GetErrorCode(), databaseError::noRow) << c.kind;
            EXPECT_EQ(session->GetErrorDescription(), QString("This %1 was deleted by another user.").arg(c.kind));
            EXPECT_TRUE(mine->IsModified()) << c.kind;
        }
        EXPECT_EQ(rowCount(QString("%1 WHERE %2 = %3").arg(c.table, mine->recordTable().key.column).arg(ids[i])), 0)
            << c.kind;
        EXPECT_FALSE(mine->Refresh()) << c.kind;
        EXPECT_EQ(session->GetErrorCode(), databaseError::noRow) << c.kind;
    }
}

TEST_F(ChangedMeanwhile, AFolderIsNotWrittenIntoAParentThatAnotherUserDeleted)
{
    const int gone = addFolder("Projects", FT_Notes);
    const auto moved = session->GetFolder(addFolder("Work", FT_Notes));
    const auto added = session->require(session->CreateFolder());
    added->SetName("Plans");
    added->SetItemsType(FT_Notes);
    added->SetParentID(gone);
    moved->SetParentID(gone);
    ASSERT_TRUE(other->DeleteFolder(gone));

    for (const auto& folder : {added, moved}) {
        EXPECT_FALSE(folder->Save()) << qPrintable(folder->Name());
        EXPECT_EQ(session->GetErrorCode(), databaseError::noRow);
        EXPECT_EQ(session->GetErrorDescription(), "The folder that is to hold this one was deleted by another user.");
    }
    EXPECT_THAT(rowsOf("SELECT FLD_Name, FLD_ParentID FROM Folders WHERE FLD_Name IN ('Plans', 'Work')"),
                ElementsAre("Work|0"));

    // One that went with its parent is itself gone.
    const int parent = addFolder("Plans", FT_Notes);
    const auto below = session->GetFolder(addFolder("Work", FT_Notes, parent));
    ASSERT_TRUE(other->DeleteFolder(parent));
    below->SetName("Office");
    EXPECT_FALSE(below->Save());
    EXPECT_EQ(session->GetErrorDescription(), "This folder was deleted by another user.");
}

TEST_F(ChangedMeanwhile, AnItemIsNotMovedIntoAFolderThatAnotherUserDeleted)
{
    const int gone = addFolder("Gone", FT_EVENTS);
    const auto event = session->GetEvent(storedEvent());
    event->SetFolderID(gone);
    ASSERT_TRUE(other->DeleteFolder(gone));

    EXPECT_FALSE(event->Save());
    EXPECT_EQ(session->GetErrorCode(), databaseError::noRow);
    EXPECT_EQ(session->GetErrorDescription(), "The folder that is to hold this item was deleted by another user.");
    EXPECT_TRUE(event->IsModified());
    EXPECT_THAT(rowsOf(QString("SELECT EVE_FolderID FROM Events WHERE EVE_ID = %1").arg(event->ID())),
                ElementsAre(QString::number(folderID("Calendar"))));

    // Back in a folder that is there, the same object saves as usual.
    event->SetFolderID(folderID("Calendar"));
    event->SetText("Dentist at 9");
    EXPECT_TRUE(event->Save()) << qPrintable(session->GetEntireErrorDesc());
}
