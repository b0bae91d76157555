#include "zudu/common/Ticker.h"

#include "platform/base/Error.h"
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

TEST(Ticker, ShowsAFailureAndIsNotReenteredFromItsBox)
{
    int runs = 0;
    const auto failing = [&] {
        ++runs;
        throw Error(57, "Broken");
    };
    Ticker ticker("tmWatch", std::chrono::seconds(1), failing, nullptr);
    ScriptedPrompts prompts;
    prompts.expect("[tmWatch_Timer] Error: 57 - Broken", QMessageBox::Ok, [&] { ticker.tick(); });

    ticker.tick();
    EXPECT_EQ(runs, 1);
}
