#include "zudu/telephony/DialString.h"

#include <gtest/gtest.h>

namespace {

const DialSettings local{"9", "1", "416", "1"};

struct Case {
    const char* what;
    QString number;
    DialSettings settings;
    QString command;
};

const Case cases[] = {
    {"a long number in the own area loses the code", "4165550100", local, "ATDT95550100"},
    {"a long number elsewhere gets the long-distance prefix", "9055550100", local, "ATDT919055550100"},
    {"a short number is dialled as it is", "5550100", local, "ATDT95550100"},
    {"an eight-digit number keeps the own area code", "41655501", local, "ATDT941655501"},
    {"spaces around the number are trimmed", "  5550100 ", local, "ATDT95550100"},
    {"pulse dialling", "5550100", {"", "", "", "0"}, "ATDP5550100"},
    {"an empty area code strips nothing and keeps the prefix away", "9055550100", {"", "1", "", "1"}, "ATDT9055550100"},
    {"the area code is matched with case", "ABC5550100", {"", "1", "abc", "1"}, "ATDT1ABC5550100"},
    {"a line break cannot start a second command", "555\r\nATH0\r\n0100", local, "ATDT91555ATH00100"},
    {"nothing after a semicolon is dialled", "5550100;ATS0=1", local, "ATDT95550100"},
};

TEST(DialString, IsBuiltFromTheNumberAndTheSettings)
{
    for (const Case& c : cases)
        EXPECT_EQ(dialCommand(c.number, c.settings), c.command) << c.what;
}

} // namespace
