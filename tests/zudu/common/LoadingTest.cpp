#include "zudu/common/Loading.h"

#include "tests/support/TestDatabase.h"
#include "zudu/common/Globals.h"

namespace {

class LoadingTest : public DatabaseTest {
protected:
    LoadingTest() { gobjSession = session; }
    ~LoadingTest() override { resetGlobals(); }
};

TEST_F(LoadingTest, NothingIsPassedOnAndOnlyAFailureOfThisOperationIsThrown)
{
    // An error left from an earlier operation is not this one's, even when this one does not clear it itself.
    session->RecordError("Earlier", 7, "already shown");
    EXPECT_FALSE(unlessFailed([] { return false; }));
    EXPECT_EQ(unlessFailed([&] { return session->GetUser(12345); }), nullptr);
    EXPECT_NE(unlessFailed([&] { return session->GetUser(1); }), nullptr);

    const Error error = errorOf([&] {
        unlessFailed([&] {
            session->RecordError("Save", 5, "disk full");
            return false;
        });
    });
    EXPECT_EQ(error.description(), "[Save] Error: 5 - disk full");
}

} // namespace
