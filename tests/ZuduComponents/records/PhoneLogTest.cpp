#include "ZuduComponents/records/CPhoneLog.h"
#include "platform/base/Clock.h"
#include "tests/support/TestDatabase.h"

namespace {

class PhoneLogTest : public DatabaseTest {
protected:
    std::shared_ptr<CPhoneLog> outgoingCall() const
    {
        auto call = session->require(session->CreatePhoneLog());
        call->SetContactID(12);
        call->SetDirection(DIR_OUTGOING);
        call->SetPhoneNumber("555-0100");
        call->SetRecordDate(at("2024-05-01 10:00"));
        return call;
    }

    QStringList stored() const
    {
        return rowsOf("SELECT PL_ContactID, PL_Direction, PL_PhoneNumber, PL_RecordDate, PL_Subject, PL_Notes, "
                      "PL_DateLastUpdate FROM PhoneLogs");
    }
};

TEST_F(PhoneLogTest, ACallIsStoredAsItWasGivenWithTheTimeOfEachSave)
{
    Clock::set(at("2024-05-01 10:01"));
    const auto call = outgoingCall();
    ASSERT_TRUE(call->Save());
    EXPECT_THAT(stored(), testing::ElementsAre("12|1|555-0100|2024-05-01 10:00:00|NULL|NULL|2024-05-01 10:01:00"));
    EXPECT_EQ(call->DateLastUpdate(), at("2024-05-01 10:01"));

    Clock::set(at("2024-05-02 08:30"));
    const auto loaded = session->GetPhoneLog(call->ID());
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->Save());
    EXPECT_THAT(stored(), testing::ElementsAre(HasText("|2024-05-01 10:01:00"))) << "an unchanged call is not written";
    loaded->SetNotes("Call back on Monday");
    loaded->SetSubject("O'Neill's order");
    ASSERT_TRUE(loaded->Save());
    EXPECT_THAT(stored(), testing::ElementsAre("12|1|555-0100|2024-05-01 10:00:00|O'Neill's order|Call back on "
                                               "Monday|2024-05-02 08:30:00"));

    loaded->SetSubject({});
    ASSERT_TRUE(loaded->Save());
    EXPECT_THAT(stored(), testing::ElementsAre(HasText("|Call back on Monday|")));
    EXPECT_THAT(rowsOf("SELECT PL_Subject FROM PhoneLogs"), testing::ElementsAre(""));
}

TEST_F(PhoneLogTest, ANewCallIsInsertedEvenWhenNothingWasEntered)
{
    const auto call = session->CreatePhoneLog();
    ASSERT_TRUE(call->Save());
    EXPECT_EQ(rowCount("PhoneLogs"), 1);
    EXPECT_FALSE(call->IsNew());

    ASSERT_TRUE(call->Save());
    EXPECT_EQ(rowCount("PhoneLogs"), 1);
}

TEST_F(PhoneLogTest, ADataViewerCannotLogACall)
{
    const auto call = outgoingCall();
    session->SetUserRights(userRight::dataViewer);
    EXPECT_FALSE(call->Save());
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CPhoneLog.Save");
    EXPECT_EQ(rowCount("PhoneLogs"), 0);
    EXPECT_TRUE(call->IsNew());
}

} // namespace
