#include "tests/support/Peer.h"
#include "tests/support/TestDatabase.h"

#include <QSet>

#include <memory>

namespace {

class SharedSequences : public DatabaseTest {};

} // namespace

TEST_F(SharedSequences, ProgramsDrawingAtOnceNeverGetTheSameID)
{
    constexpr int programs = 4;
    constexpr int each = 200;
    std::vector<std::unique_ptr<Peer>> peers;
    for (int started = 0; started < programs; ++started) {
        peers.push_back(std::make_unique<Peer>(QStringList{"draw", database().path(), QString::number(each)}));
        ASSERT_EQ(peers.back()->nextLine(), "ready");
    }
    for (const auto& peer : peers)
        peer->send("go");

    QSet<int> ids;
    for (const auto& peer : peers) {
        const QStringList drawn = peer->finish();
        EXPECT_EQ(drawn.size(), each);
        for (const QString& id : drawn)
            ids.insert(id.toInt());
    }
    EXPECT_EQ(ids.size(), programs * each);
    EXPECT_EQ(*std::ranges::min_element(ids), 1);
    EXPECT_EQ(*std::ranges::max_element(ids), programs * each);
    EXPECT_EQ(database().queryInteger("SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = 1"), programs * each);
}
