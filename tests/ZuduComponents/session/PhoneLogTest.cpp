#include "ZuduComponents/records/CPhoneLog.h"
#include "ZuduComponents/session/Sequences.h"
#include "platform/base/Clock.h"
#include "tests/support/TestDatabase.h"

namespace {

class PhoneLogTest : public DatabaseTest {
protected:
    void addContact(int id, const QString& phone, const QString& mobile, const QString& work, const QString& fax) const
    {
        database().execute("INSERT INTO Contacts (CNT_ID, CNT_Phone, CNT_MobilePhone, CNT_WorkPhone, CNT_WorkFax) "
                           "VALUES (?, ?, ?, ?, ?)",
                           {id, phone, mobile, work, fax});
    }

    /// Saves a logged call and gives its ID.
    int addCall(int contactID, const QString& number, const QString& subject = {}) const
    {
        const auto call = session->require(session->CreatePhoneLog());
        call->SetContactID(contactID);
        call->SetDirection(DIR_OUTGOING);
        call->SetPhoneNumber(number);
        call->SetRecordDate(at("2027-01-04 09:15"));
        call->SetSubject(subject);
        session->require(call->Save());
        return call->ID();
    }
};

TEST_F(PhoneLogTest, ACallIsCreatedSavedAndLoaded)
{
    const auto first = session->CreatePhoneLog();
    const auto second = session->CreatePhoneLog();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->ID(), first->ID() + 1);
    EXPECT_TRUE(first->IsNew());
    EXPECT_EQ(rowCount("PhoneLogs"), 0);

    Clock::set(at("2027-01-04 09:16"));
    const int id = addCall(12, "555-0100", "Tom's offer");
    EXPECT_EQ(
        rowsOf("SELECT * FROM PhoneLogs"),
        QStringList{QString("%1|12|2027-01-04 09:16:00|Tom's offer|555-0100|NULL|2027-01-04 09:15:00|1").arg(id)});

    const auto call = session->GetPhoneLog(id);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->Subject(), "Tom's offer");
    EXPECT_EQ(call->Direction(), DIR_OUTGOING);
    EXPECT_EQ(call->Notes(), "");
    EXPECT_FALSE(session->GetPhoneLog(id + 1));
    EXPECT_FALSE(session->GetErrorFlag());
}

TEST_F(PhoneLogTest, CallsLoadWithCriteria)
{
    const int a = addCall(1, "1");
    addCall(2, "2");
    const int c = addCall(1, "3");

    CPhoneLogs calls;
    ASSERT_TRUE(session->LoadPhoneLogsWithCriteria(calls, "PL_ContactID = ?", {1}));
    ASSERT_EQ(calls.Count(), 2);
    EXPECT_EQ(calls.ItemByIdx(1)->ID(), a);
    EXPECT_EQ(calls.ItemByIdx(2)->ID(), c);
    EXPECT_FALSE(session->LoadPhoneLogsWithCriteria(calls, "PL_Nonsense = 1"));
    EXPECT_EQ(session->GetErrorProcedure(), "LoadPhoneLogsWithCriteria");
    EXPECT_EQ(calls.Count(), 2);
}

TEST_F(PhoneLogTest, ADataViewerCannotCreateSaveOrDeleteCalls)
{
    const int id = addCall(1, "1");
    const auto call = session->GetPhoneLog(id);
    session->SetUserRights(userRight::dataViewer);

    const struct {
        const char* procedure;
        std::function<bool()> attempt;
    } cases[] = {
        {"CSession.CreatePhoneLog", [&] { return session->CreatePhoneLog() != nullptr; }},
        {"CSession.DeletePhoneLog", [&] { return session->DeletePhoneLog(id); }},
        {"CPhoneLog.Save",
         [&] {
             call->SetNotes("changed");
             return call->Save();
         }},
    };
    for (const auto& test : cases) {
        session->ClearError();
        EXPECT_FALSE(test.attempt()) << test.procedure;
        EXPECT_EQ(session->GetErrorCode(), 105) << test.procedure;
        EXPECT_EQ(session->GetErrorProcedure(), test.procedure);
    }
    EXPECT_EQ(rowsOf("SELECT PL_ID, PL_Notes FROM PhoneLogs"), QStringList{QString("%1|NULL").arg(id)});
    EXPECT_EQ(database().queryInteger("SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = ?", {sequence::phoneLog}), id);
}

TEST_F(PhoneLogTest, DeletingACallThatIsGoneSucceeds)
{
    const int id = addCall(1, "1");
    EXPECT_TRUE(session->DeletePhoneLog(id));
    EXPECT_TRUE(session->DeletePhoneLog(id));
    EXPECT_EQ(rowCount("PhoneLogs"), 0);
}

TEST_F(PhoneLogTest, ACallerIsFoundByAnyOfFourNumbers)
{
    addContact(3, "", "", "", "");
    addContact(4, "555 0101", "555-0102", "555-0103", "555-0104");
    addContact(5, "555-0101", "", "", "");
    addContact(6, "', ''", "", "", "");

    const struct {
        const char* number;
        int contact;
    } cases[] = {
        {"555-0101", 5}, {"555-0102", 4}, {"555-0103", 4}, {"555-0104", 4},     {"5550101", -1},
        {"", -1},        {"555", -1},     {"', ''", 6},    {"' OR 1=1 --", -1},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(session->GetContactIDByPhoneNumber(test.number), test.contact) << test.number;
        EXPECT_FALSE(session->GetErrorFlag()) << test.number;
    }

    session->DisconnectFromDatabase();
    EXPECT_EQ(session->GetContactIDByPhoneNumber("555-0101"), -1);
    EXPECT_EQ(session->GetErrorProcedure(), "GetContactIDByPhoneNumber");
}

TEST_F(PhoneLogTest, AnObjectIDComesFromTheFirstRowOfAQuery)
{
    addContact(4, "1", "", "", "");
    database().execute("UPDATE Contacts SET CNT_FolderID = 1");
    const QString search = "SELECT CNT_ID AS ID, CNT_FolderID as FolderID FROM Contacts WHERE CNT_Phone = ?";

    int id = -5;
    int folderID = -6;
    EXPECT_TRUE(session->GetObjectID(search, id, folderID, {"2"}));
    EXPECT_EQ(id, -5);
    EXPECT_EQ(folderID, -6);
    EXPECT_TRUE(session->GetObjectID(search, id, folderID, {"1"}));
    EXPECT_EQ(id, 4);
    EXPECT_EQ(folderID, 1);
    EXPECT_THROW(session->GetObjectID("SELECT CNT_ID AS ID FROM Contacts", id, folderID), Error);
}

} // namespace
