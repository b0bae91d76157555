#include "zudu/frame/OpenDatabase.h"

#include "ZuduComponents/session/CSession.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"
#include "zudu/common/ErrorBox.h"

#include <QFile>

TEST(OpenDatabase, AFileThatCannotBeOpenedGivesItsOwnReason)
{
    QFile notes(homePath("notes.mdb"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Shopping: bread, milk, eggs.\n");
    notes.close();

    const std::pair<QString, const char*> cases[] = {
        {homePath("missing.mdb"), "Could not find the database file"},
        {homePath("notes.mdb"), "Unrecognized database format"},
    };
    for (const auto& [path, reason] : cases) {
        CSession session;
        try {
            OpenDatabase(session, path);
            ADD_FAILURE() << "opened " << qUtf8Printable(path);
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.description(), HasText(reason));
            EXPECT_THAT(failure.description(), HasText("[OpenDatabase]"));
        }
        EXPECT_FALSE(session.IsConnected());
    }
}
