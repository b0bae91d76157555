#include "zudu/common/Settings.h"

#include "tests/support/Values.h"

TEST(Settings, GarbageCountsAsAbsent)
{
    setting::MainLeft.setText("abc");
    setting::PrintLeft.setText("wide");
    setting::PlannerEnd.setText("99:99");
    EXPECT_EQ(setting::MainLeft(), 1000);
    EXPECT_EQ(setting::PrintLeft(), 0.5);
    EXPECT_EQ(setting::PlannerEnd(), Date().addMinutes(23 * 60 + 59));
}

TEST(Settings, EachFlagKeepsItsSpelling)
{
    setting::DeleteConfirmation.setText("True");
    setting::Planner12Hour.setText("True");
    setting::AskExit.set(false);
    EXPECT_FALSE(setting::DeleteConfirmation());
    EXPECT_TRUE(setting::Planner12Hour());
    EXPECT_EQ(setting::AskExit.text(), "0");
}
