#include "tests/support/TestDatabase.h"

namespace {

using LoadList = bool (CSession::*)(CTags&);
using FetchTag = std::shared_ptr<CTag> (CSession::*)(int);

struct LookupList {
    const char* table;
    LoadList load;
    FetchTag fetch;
};

const LookupList lists[] = {
    {"lstTaskStatus", &CSession::LoadTaskStatusList, &CSession::GetTaskStatus},
    {"lstTaskPriority", &CSession::LoadTaskPriorityList, &CSession::GetTaskPriority},
    {"lstStates", &CSession::LoadStateTags, &CSession::GetStateTag},
    {"lstCountries", &CSession::LoadCountryTags, &CSession::GetCountryTag},
};

class LookupTest : public DatabaseTest {
protected:
    /// Each tag as "ID:Text".
    static QStringList entries(const CTags& tags)
    {
        QStringList texts;
        for (const auto& tag : tags)
            texts << QString("%1:%2").arg(tag->ID).arg(tag->Text);
        return texts;
    }

    QStringList tableRows(const char* table) const
    {
        return rowsOf(QString("SELECT * FROM %1").arg(table)).replaceInStrings("|", ":");
    }
};

TEST_F(LookupTest, AListHoldsExactlyTheRowsOfItsTable)
{
    for (const LookupList& list : lists) {
        CTags tags;
        tags.Add(std::make_shared<CTag>(CTag{-7, "from before"}));
        ASSERT_TRUE(((*session).*list.load)(tags)) << list.table;
        EXPECT_EQ(entries(tags), tableRows(list.table)) << list.table;
        EXPECT_GT(tags.Count(), 2) << list.table;
    }
    CTags statuses;
    session->LoadTaskStatusList(statuses);
    EXPECT_EQ(statuses.ItemByKey("3")->Text, "Completed");
}

TEST_F(LookupTest, OneEntryIsFetchedByItsID)
{
    for (const LookupList& list : lists) {
        const auto second = ((*session).*list.fetch)(2);
        ASSERT_TRUE(second) << list.table;
        EXPECT_EQ(QString("2:%1").arg(second->Text), tableRows(list.table).value(1)) << list.table;
        EXPECT_FALSE(((*session).*list.fetch)(-1)) << list.table;
        EXPECT_FALSE(session->GetErrorFlag()) << list.table;
    }
}

TEST_F(LookupTest, AnEmptyTableGivesAnEmptyList)
{
    database().execute("DELETE FROM lstTaskPriority");
    CTags tags;
    tags.Add(std::make_shared<CTag>(CTag{1, "Low"}));
    EXPECT_TRUE(session->LoadTaskPriorityList(tags));
    EXPECT_EQ(tags.Count(), 0);
}

TEST_F(LookupTest, ANullNameFailsTheLoadAfterTheRowsBeforeIt)
{
    database().execute("UPDATE lstStates SET ST_Name = NULL WHERE ST_ID = 3");
    CTags tags;
    EXPECT_FALSE(session->LoadStateTags(tags));
    EXPECT_EQ(session->GetErrorProcedure(), "LoadStateTags");
    EXPECT_EQ(entries(tags), (QStringList{"1:Alabama", "2:Alaska"}));
    EXPECT_FALSE(session->GetStateTag(3));
    EXPECT_EQ(session->GetErrorProcedure(), "GetStateTag");
}

TEST_F(LookupTest, AMissingTableLeavesTheListAsItWas)
{
    database().execute("DROP TABLE lstCountries");
    CTags tags;
    tags.Add(std::make_shared<CTag>(CTag{5, "Atlantis"}));
    EXPECT_FALSE(session->LoadCountryTags(tags));
    EXPECT_EQ(session->GetErrorProcedure(), "LoadCountryTags");
    EXPECT_EQ(entries(tags), QStringList{"5:Atlantis"});
    EXPECT_FALSE(session->GetCountryTag(1));
    EXPECT_EQ(session->GetErrorProcedure(), "GetCountryTag");
}

TEST_F(LookupTest, DatabaseInformationComesFromTheVersionRow)
{
    const auto info = session->GetDBInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "9.3.4");
    EXPECT_EQ(info->type, "ZUDU");

    database().execute("UPDATE _VersionInfo SET VI_Type = NULL");
    EXPECT_EQ(session->GetDBInfo()->type, "");
    EXPECT_EQ(session->GetDBInfo()->version, "9.3.4");

    database().execute("DELETE FROM _VersionInfo");
    EXPECT_EQ(session->GetDBInfo()->version, "");

    database().execute("DROP TABLE _VersionInfo");
    EXPECT_FALSE(session->GetDBInfo());
    EXPECT_EQ(session->GetErrorProcedure(), "GetDBInfo");
}

} // namespace
