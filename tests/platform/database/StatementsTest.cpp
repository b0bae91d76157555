#include "platform/database/DatabaseError.h"
#include "platform/database/Transaction.h"
#include "tests/platform/database/Items.h"
#include "tests/support/Values.h"

namespace {

class Statements : public testing::Test {
protected:
    const QString path = newItemsFile("items.mdb", {"Anna", "Bert", "Carl"});
    Connection database{path};
};

} // namespace

TEST_F(Statements, CountTheRowsThatEachChanged)
{
    const std::pair<const char*, int> statements[] = {
        {"UPDATE Items SET Name = upper(Name)", 3},
        {"CREATE TABLE Other (ID INTEGER)", 0},
        {"UPDATE Items SET Name = 'Dora' WHERE ID = 99", 0},
        {"INSERT INTO Items (Name) VALUES ('Dora')", 1},
        {"SELECT * FROM Items", 0},
        {"DELETE FROM Items WHERE Name LIKE '%a%'", 3},
        {"DELETE FROM Items", 1},
    };
    for (const auto& [sql, count] : statements)
        EXPECT_EQ(database.execute(sql), count) << sql;
}

TEST_F(Statements, ValuesAreBoundAndColumnsFoundInAnyCase)
{
    const QString awkward = "O'Hara'); DROP TABLE Items; --";
    database.execute("INSERT INTO Items (Name) VALUES (?)", {awkward});
    const Recordset row = database.query("SELECT id, NAME, content FROM Items WHERE name = ?", {awkward});
    EXPECT_EQ(row.text("Name"), awkward);
    EXPECT_EQ(row.integer("ID"), 4);
    EXPECT_TRUE(row.isNull("CONTENT"));
    EXPECT_FALSE(row.hasColumn("Phone"));
    EXPECT_EQ(errorOf([&] { row.text("Phone"); }).number(), databaseError::noSuchColumn);

    EXPECT_EQ(errorOf([&] { database.execute("SELECT ?", {}); }).number(), databaseError::statement);
    EXPECT_EQ(errorOf([&] { database.query("SELECT * FROM Nowhere"); }).description(), "no such table: Nowhere");
    EXPECT_EQ(database.lastError()->description(), "no such table: Nowhere");
}

TEST_F(Statements, BytesComeBackExactly)
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    const QByteArray contents[] = {everyByte, everyByte.repeated(4096), QByteArray("")};
    for (const QByteArray& content : contents) {
        database.execute("UPDATE Items SET Content = ? WHERE ID = 1", {content});
        const Recordset row = database.query("SELECT Content FROM Items WHERE ID = 1");
        EXPECT_FALSE(row.isNull(0));
        EXPECT_EQ(row.bytes(0), content);
        EXPECT_EQ(row.value(0), Value(content));
    }
}

TEST(NullToDefault, ReplacesNullAloneAndLeavesEmptyValues)
{
    const std::tuple<Value, Value, Value> cases[] = {
        {Value(), 0, 0},
        {Value(), -1, -1},
        {Value(), "E", "E"},
        {Value(), Date(), Date()},
        {Value(), Value(), Value()},
        {"", "E", ""},
        {0, -1, 0},
        {7, -1, 7},
        {at("2024-03-15"), Date(), at("2024-03-15")},
    };
    for (const auto& [value, fallback, expected] : cases)
        EXPECT_EQ(NullToDefault(value, fallback), expected);
}

TEST_F(Statements, AnInnerCommitCountsOnlyWithTheOuter)
{
    Connection other(path);
    {
        Transaction outer(database);
        database.execute("INSERT INTO Items (Name) VALUES ('Outer')");
        {
            Transaction inner(database);
            database.execute("INSERT INTO Items (Name) VALUES ('Inner')");
            inner.commit();
        }
        EXPECT_EQ(itemNames(other).size(), 3);
        EXPECT_EQ(itemNames(database).size(), 5);
    }
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(itemNames(database), QStringList({"Anna", "Bert", "Carl"}));

    {
        Transaction outer(database);
        database.execute("INSERT INTO Items (Name) VALUES ('Outer')");
        {
            Transaction inner(database);
            database.execute("INSERT INTO Items (Name) VALUES ('Inner')");
        }
        outer.commit();
    }
    EXPECT_EQ(itemNames(other), QStringList({"Anna", "Bert", "Carl", "Outer"}));
}

TEST_F(Statements, AFailureInsideRollsBackToTheStart)
{
    try {
        Transaction transaction(database);
        database.execute("DELETE FROM Items");
        Transaction inner(database);
        database.execute("INSERT INTO Nowhere VALUES (1)");
        inner.commit();
        transaction.commit();
    } catch (const Error&) {
    }
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(itemNames(database).size(), 3);

    EXPECT_THAT(errorOf([&] { database.commit(); }).description(), "No transaction is started.");
    EXPECT_THAT(errorOf([&] { database.rollback(); }).description(), "No transaction is started.");
}
