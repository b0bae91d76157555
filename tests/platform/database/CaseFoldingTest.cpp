#include "tests/platform/database/Items.h"
#include "tests/support/Values.h"

namespace {

struct Comparison {
    const char* text;
    const char* other;
    bool isMatch;
};

/// Each letter is compared with its simple case folding: one letter never becomes two.
const Comparison equalities[] = {
    {"Ärger", "ärger", true},  {"ÉCOLE", "école", true},     {"ЖУРНАЛ", "журнал", true},
    {"ΟΔΟΣ", "οδοσ", true},    {"ΟΔΟΣ", "οδος", true}, // a final sigma folds to sigma
    {"école", "ecole", false}, {"straße", "STRASSE", false}, {"", " ", false},
};

const Comparison patterns[] = {
    {"Ärger", "ä%", true},
    {"Crème brûlée", "%BRÛLÉE", true},
    {"Straße", "STRA_E", true},
    {"Straße", "STRASSE", false},
    {"Ärger", "a%", false},
    {"ΟΔΟΣ", "οδ_ς", true},
    {"Müller", "%LL%", true},
    {"Müller", "Mül", false},
    {"", "%", true},
};

} // namespace

TEST(CaseFolding, EqualityIgnoresTheCaseOfEveryLetter)
{
    Connection database(newItemsFile("words.mdb"));
    for (const auto& [text, other, isMatch] : equalities) {
        EXPECT_EQ(database.queryInteger("SELECT ? = ? COLLATE NOCASE", {text, other}), int(isMatch))
            << text << " = " << other;
    }
}

TEST(CaseFolding, LikeIgnoresTheCaseOfEveryLetter)
{
    Connection database(newItemsFile("words.mdb"));
    for (const auto& [text, pattern, isMatch] : patterns)
        EXPECT_EQ(database.queryInteger("SELECT ? LIKE ?", {text, pattern}), int(isMatch)) << text << " " << pattern;

    EXPECT_EQ(database.queryInteger(R"(SELECT ? LIKE ? ESCAPE '\')", {"50% off", R"(50\%%)"}), 1);
    EXPECT_EQ(database.queryInteger(R"(SELECT ? LIKE ? ESCAPE '\')", {"500 off", R"(50\%%)"}), 0);
    // A pattern of many wild cards that fails late takes no exponential time.
    EXPECT_EQ(database.queryInteger("SELECT ? LIKE ?", {QString(5000, 'a'), QString("%a").repeated(50) + "b"}), 0);
}

TEST(CaseFolding, AccentedLettersSortWithTheirBaseLetter)
{
    Connection database(newItemsFile("words.mdb", {"Zebra", "Über", "ärger", "birne", "Äpfel", "Apfel", "apfel"}));
    EXPECT_EQ(itemNames(database, "Name, ID"),
              QStringList({"Apfel", "apfel", "Äpfel", "ärger", "birne", "Über", "Zebra"}));
    EXPECT_EQ(database.queryInteger("SELECT count(*) FROM Items WHERE Name = 'APFEL'"), 2);
    EXPECT_EQ(database.queryInteger("SELECT count(*) FROM Items WHERE Name = 'ÄRGER'"), 1);
}
