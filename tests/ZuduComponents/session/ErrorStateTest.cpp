#include "platform/database/DatabaseError.h"
#include "tests/support/TestDatabase.h"

namespace {

class ErrorStateTest : public DatabaseTest {};

} // namespace

TEST(ErrorState, ANewSessionHasNoErrorUserOrConnection)
{
    const CSession session;
    EXPECT_FALSE(session.GetErrorFlag());
    EXPECT_FALSE(session.IsConnected());
    EXPECT_FALSE(session.TransactionStarted());
    EXPECT_EQ(session.UserID(), -1);
    EXPECT_EQ(session.UserRights(), 0);
}

TEST_F(ErrorStateTest, ACodeAboveZeroIsRecordedWithItsMessage)
{
    session->RecordError("CContact.Save", 105, "You don't have rights to insert/edit data");
    EXPECT_TRUE(session->GetErrorFlag());
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CContact.Save");
    EXPECT_EQ(session->GetErrorDescription(), "You don't have rights to insert/edit data");
    EXPECT_EQ(session->GetEntireErrorDesc(), "[CContact.Save] Error: 105 - You don't have rights to insert/edit data");

    session->ClearError();
    EXPECT_FALSE(session->GetErrorFlag());
    EXPECT_EQ(session->GetEntireErrorDesc(), "[] Error: 0 - ");
}

TEST_F(ErrorStateTest, ACodeOfZeroOrLessTakesTheLatestFailureAndIgnoresTheMessage)
{
    errorOf([&] { database().execute("DELETE FROM Nowhere"); });
    session->RecordError("Mine", 0, "not this");
    EXPECT_EQ(session->GetEntireErrorDesc(),
              QString("[Mine] Error: %1 - no such table: Nowhere").arg(databaseError::statement));

    // Within a handler the exception being handled is the failure.
    try {
        throw Error(errorNumber::fileNotFound, "File not found");
    } catch (const Error&) {
        session->RecordError("Yours", -1, "not this either");
    }
    EXPECT_EQ(session->GetEntireErrorDesc(), "[Yours] Error: 53 - File not found");

    // With no failure anywhere there is nothing to tell.
    database().execute("SELECT 1");
    session->RecordError("Theirs", 0, "nor this");
    EXPECT_TRUE(session->GetErrorFlag());
    EXPECT_EQ(session->GetEntireErrorDesc(), "[Theirs] Error: 0 - ");
}

TEST_F(ErrorStateTest, TrapRecordsUnderTheOperationOrTheErrorsOwnProcedure)
{
    EXPECT_FALSE(session->trap("Doing", [] { throw Error(7, "Out of memory"); }));
    EXPECT_EQ(session->GetEntireErrorDesc(), "[Doing] Error: 7 - Out of memory");

    EXPECT_EQ(session->trap("Doing", [] { return std::optional(3); }), 3);
    EXPECT_EQ(session->GetErrorProcedure(), "Doing") << "a success leaves the last error alone";

    EXPECT_EQ(session->attempt("Doing",
                               [this]() -> int {
                                   session->refuseViewer("CSession.Nothing");
                                   return 4;
                               }),
              4);
    EXPECT_FALSE(session->GetErrorFlag()) << "attempt clears the last error first";

    session->SetUserRights(userRight::dataViewer);
    EXPECT_EQ(session->attempt("Doing", [this] { session->refuseViewer("CSession.Nothing"); }), false);
    EXPECT_EQ(session->GetEntireErrorDesc(),
              "[CSession.Nothing] Error: 105 - You don't have rights to insert/edit data");
}
