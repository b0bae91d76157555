// Fetching and deleting recurrences, notifications and attachments by their IDs.

#include "ZuduComponents/records/CAttachement.h"
#include "ZuduComponents/records/CNotification.h"
#include "ZuduComponents/records/CRecurrence.h"
#include "tests/support/TestDatabase.h"

#include <functional>

namespace {

/// One kind of sub-record, with a row of its own and what the session offers for it.
struct SubRecordKind {
    const char* table;
    const char* key;
    const char* row;
    /// The ID of the fetched object, or -1 when there was none; a loaded object must be neither new nor modified.
    std::function<int(CSession&, int)> fetch;
    bool (CSession::*remove)(int);
    const char* fetchProcedure;
    const char* deleteProcedure;
    /// A text field of the object as loaded from `row`.
    std::function<QString(CSession&, int)> text;
};

template <typename Kind>
int fetchedID(const std::shared_ptr<Kind>& record, const std::shared_ptr<CSession>& session)
{
    if (!record)
        return -1;
    EXPECT_FALSE(record->IsNew());
    EXPECT_FALSE(record->IsModified());
    EXPECT_EQ(record->Session(), session);
    return record->ID();
}

const SubRecordKind kinds[] = {
    {"Recurrences", "REC_ID", "INSERT INTO Recurrences (REC_ID, REC_Type, REC_OccurencesNo) VALUES (7, 1, 3)",
     [](CSession& s, int id) { return fetchedID(s.GetRecurrence(id), s.shared_from_this()); },
     &CSession::DeleteRecurrence, "GetRecurrence", "DeleteRecurrence",
     [](CSession& s, int id) { return QString::number(s.GetRecurrence(id)->OccurencesNo()); }},
    {"Notifications", "NTF_ID", "INSERT INTO Notifications (NTF_ID, NTF_Subject, NTF_Type) VALUES (7, 'Jo''s', 1)",
     [](CSession& s, int id) { return fetchedID(s.GetNotification(id), s.shared_from_this()); },
     &CSession::DeleteNotification, "GetNotification", "DeleteNotification",
     [](CSession& s, int id) { return s.GetNotification(id)->Subject(); }},
    {"Attachements", "ATC_ID", "INSERT INTO Attachements (ATC_ID, ATC_Name, ATC_Content) VALUES (7, 'Bell', X'0102')",
     [](CSession& s, int id) { return fetchedID(s.GetAttachement(id), s.shared_from_this()); },
     &CSession::DeleteAttachement, "GetAttachement", "DeleteAttachement",
     [](CSession& s, int id) { return s.GetAttachement(id)->Name(); }},
};

const char* const loadedTexts[] = {"3", "Jo's", "Bell"};

class SubRecordAccessTest : public DatabaseTest {
protected:
    void recordEarlierError() const { session->RecordError("earlier", 1, "left over"); }
};

TEST_F(SubRecordAccessTest, FetchesAndDeletesByID)
{
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const SubRecordKind& kind = kinds[i];
        database().execute(kind.row);

        recordEarlierError();
        EXPECT_EQ(kind.fetch(*session, 7), 7) << kind.table;
        EXPECT_FALSE(session->GetErrorFlag()) << kind.table;
        EXPECT_EQ(kind.text(*session, 7), loadedTexts[i]) << kind.table;

        for (const int none : {0, -1, 8}) {
            recordEarlierError();
            EXPECT_EQ(kind.fetch(*session, none), -1) << kind.table << " " << none;
            EXPECT_FALSE(session->GetErrorFlag()) << "finding nothing is no failure";

            recordEarlierError();
            EXPECT_TRUE((*session.*kind.remove)(none)) << kind.table << " " << none;
            EXPECT_FALSE(session->GetErrorFlag());
            EXPECT_EQ(rowCount(kind.table), 1) << kind.table;
        }

        session->SetUserRights(userRight::dataViewer);
        EXPECT_TRUE((*session.*kind.remove)(7)) << "the callers check the rights";
        session->SetAdministratorRights();
        EXPECT_EQ(rowCount(kind.table), 0) << kind.table;
        EXPECT_EQ(kind.fetch(*session, 7), -1) << kind.table;
    }
}

TEST_F(SubRecordAccessTest, AFailureIsRecordedUnderTheOperation)
{
    for (const SubRecordKind& kind : kinds) {
        database().execute(kind.row);
        database().execute(QString("CREATE TEMP TRIGGER refuse BEFORE DELETE ON %1 "
                                   "BEGIN SELECT RAISE(ABORT, 'kept'); END")
                               .arg(kind.table));
        EXPECT_FALSE((*session.*kind.remove)(7)) << kind.table;
        EXPECT_EQ(session->GetErrorProcedure(), kind.deleteProcedure);
        EXPECT_THAT(session->GetErrorDescription(), HasText("kept"));
        EXPECT_EQ(rowCount(kind.table), 1) << kind.table;
        EXPECT_FALSE(database().inTransaction());
        database().execute("DROP TRIGGER refuse");

        database().execute(QString("ALTER TABLE %1 RENAME TO Gone").arg(kind.table));
        EXPECT_EQ(kind.fetch(*session, 7), -1) << kind.table;
        EXPECT_EQ(session->GetErrorProcedure(), kind.fetchProcedure);
        EXPECT_TRUE(session->GetErrorFlag());
        database().execute(QString("ALTER TABLE Gone RENAME TO %1").arg(kind.table));
    }
}

} // namespace
