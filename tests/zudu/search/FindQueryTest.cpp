#include "zudu/search/FindQuery.h"

#include "platform/base/Error.h"
#include "tests/support/TestDatabase.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FindQueryTest : public DatabaseTest {
protected:
    /// The IDs that a search hits one after the other, each going on after the last, as Find Next does.
    std::vector<int> hits(const FindRequest& request, int folder = 0)
    {
        std::vector<int> found;
        for (int after = 0;;) {
            const BoundQuery query = buildFindQuery(request, folder, after);
            const Recordset rows = database().query(query.sql, query.values);
            if (rows.atEnd())
                return found;
            after = rows.integer("ID");
            found.push_back(after);
        }
    }

    void addTask(int id, const QString& name, const QString& start, const QString& custom = {}, int category = 0,
                 int folder = 2)
    {
        database().execute("INSERT INTO Tasks (TSK_ID, TSK_FolderID, TSK_Name, TSK_StartDate, TSK_Priority, "
                           "TSK_CustomField1, TSK_CategoryID) VALUES (?,?,?,?,'Normal',?,?)",
                           {id, folder, name, start, custom, category ? Value(category) : Value()});
    }
};

TEST_F(FindQueryTest, ValuesAreBoundSoThatNoneChangesTheStatement)
{
    addNote("O'Brien's call");
    addNote("Smith");
    const auto request = [](const QString& value) {
        return FindRequest{FT_Notes, false, {{"NOT_Title", value}, {{}, value}}};
    };
    EXPECT_EQ(buildFindQuery(request("x"), 0, 0).sql, buildFindQuery(request("') OR 1=1 --"), 0, 0).sql);
    EXPECT_EQ(hits(request("O'Brien")).size(), 1U);
    EXPECT_THAT(hits(request("') OR 1=1 --")), IsEmpty());
    EXPECT_THAT(hits(request("\" OR \"\"=\"")), IsEmpty());
}

TEST_F(FindQueryTest, TextMatchesInAnyCaseBeyondAsciiAndPercentStaysAWildcard)
{
    const int upper = addNote("ÄRGER IM BÜRO");
    const int lower = addNote("Ärger", "im büro");
    addNote("Arger");
    EXPECT_THAT(hits({FT_Notes, false, {{"NOT_Title", "ärger"}}}), ElementsAre(upper, lower));
    EXPECT_THAT(hits({FT_Notes, false, {{{}, "BÜRO"}}}), ElementsAre(upper, lower));
    EXPECT_THAT(hits({FT_Notes, false, {{"not_title", "r%b"}}}), ElementsAre(upper));
}

TEST_F(FindQueryTest, EveryCriterionMustHoldAndHitsComeInOrderOfID)
{
    const int first = addNote("Call Bert", "about the roof");
    addNote("Call Anna", "about the roof");
    const int third = addNote("Call Bert", "about the rent");
    const int fourth = addNote("call bert");
    EXPECT_THAT(hits({FT_Notes, false, {{"NOT_Title", "bert"}}}), ElementsAre(first, third, fourth));
    EXPECT_THAT(hits({FT_Notes, false, {{"NOT_Title", "bert"}, {"NOT_Text", "about"}}}), ElementsAre(first, third));
    EXPECT_THAT(hits({FT_Notes, false, {}}).size(), 4U);
}

TEST_F(FindQueryTest, ADateMatchesAsTheUserSeesItAndNoDateMatchesNothing)
{
    addTask(1, "Roof", "2024-03-15 00:00:00");
    addTask(2, "Rent", Date().toStored());
    addTask(3, "Wall", "2024-11-02 09:30:00");
    database().execute("INSERT INTO Tasks (TSK_ID, TSK_FolderID, TSK_Name) VALUES (4, 2, 'Gate')");

    const struct {
        const char* value;
        std::vector<int> found;
    } cases[] = {
        {"3/15/2024", {1}}, {"/", {1, 3}}, {"9:30:00 AM", {3}}, {"2024-03", {}}, {"12/30/1899", {}}, {"1899", {}},
    };
    for (const auto& [value, found] : cases) {
        EXPECT_EQ(hits({FT_TASKS, false, {{"TSK_StartDate", value}}}), found) << value;
        EXPECT_EQ(hits({FT_TASKS, false, {{{}, value}}}), found) << "all fields, " << value;
    }
}

TEST_F(FindQueryTest, ACriterionSearchesItsOwnColumnTheCategoryAndTheFolder)
{
    const int work = addCategory("Work");
    addTask(1, "Roof", {}, "Priority", work);
    addTask(2, "Priority list", {}, {}, 0, 3);
    addTask(3, "Rent", {}, {}, work, 3);
    EXPECT_THAT(hits({FT_TASKS, false, {{"TSK_CustomField1", "prio"}}}), ElementsAre(1));
    EXPECT_THAT(hits({FT_TASKS, false, {{"TSK_Priority", "norm"}}}), ElementsAre(1, 2, 3));
    EXPECT_THAT(hits({FT_TASKS, false, {{"CAT_Name", "work"}}}), ElementsAre(1, 3));
    EXPECT_THAT(hits({FT_TASKS, true, {{"CAT_Name", "work"}}}, 3), ElementsAre(3));
    EXPECT_THAT(hits({FT_TASKS, true, {}}, 2), ElementsAre(1));
}

TEST_F(FindQueryTest, AlarmsAreFoundByTheirReminderMinutes)
{
    database().execute("INSERT INTO Alarms (ALA_ID, ALA_FolderID, ALA_Text, ALA_StartDate, ALA_Reminder) VALUES "
                       "(1, 6, 'Dentist', '2024-03-15 08:00:00', 15), (2, 6, 'Train', '2024-03-16 08:00:00', -1)");
    EXPECT_THAT(hits({FT_ALARMS, false, {{"ALA_ReminderDate", "15"}}}), ElementsAre(1));
    EXPECT_THAT(hits({FT_ALARMS, false, {{{}, "-1"}}}), ElementsAre(2));
    EXPECT_THAT(hits({FT_ALARMS, false, {{{}, "train"}}}), ElementsAre(2));
}

TEST_F(FindQueryTest, EveryKindCanBeSearchedInAllFieldsAndAnUnknownFieldIsRefused)
{
    for (const FolderType type : {FT_CONTACTS, FT_TASKS, FT_Notes, FT_EVENTS, FT_ALARMS}) {
        const BoundQuery query = buildFindQuery({type, true, {{{}, "x"}}}, 1, 0, true);
        EXPECT_NO_THROW(database().query(query.sql, query.values)) << type;
    }
    EXPECT_THROW(buildFindQuery({FT_Notes, false, {{"NOT_Title; DROP TABLE Notes", "x"}}}, 0, 0), Error);
    EXPECT_THROW(buildFindQuery({FolderType(5), false, {}}, 0, 0), Error);
}

TEST_F(FindQueryTest, TheListShowsAContactByNameOrElseByCompany)
{
    database().execute(
        "INSERT INTO Contacts (CNT_ID, CNT_FolderID, CNT_LastName, CNT_FirstName, CNT_MI, CNT_Company) "
        "VALUES (1, 1, 'Smith', 'Anna', 'B', 'Acme'), (2, 1, '', '', '', 'Acme'), (3, 1, '', '', '', '')");
    const BoundQuery query = buildFindQuery({FT_CONTACTS, false, {}}, 0, 0, true);
    QStringList shown;
    for (Recordset rows = database().query(query.sql, query.values); !rows.atEnd(); rows.next())
        shown << matchText(FT_CONTACTS, rows);
    EXPECT_EQ(shown, QStringList({"Smith, Anna B.", "Acme", ""}));
}

} // namespace
