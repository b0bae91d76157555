#include "platform/desktop/Launch.h"

#include "platform/desktop/Sound.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QFile>
#include <QTest>

using testing::ElementsAre;

TEST(Launch, TellsAMissingHandlerFromAFailure)
{
    const std::pair<const char*, LaunchResult> cases[] = {
        {"exit 0", LaunchResult::Started},
        {"exit 3", LaunchResult::NoHandler},
        {"exit 4", LaunchResult::Failed},
        {"while [ -d \"$HOME\" ]; do sleep 1; done >/dev/null 2>&1", LaunchResult::Started},
    };
    for (const auto& [ending, result] : cases) {
        const RecordingOpener opener(ending);
        EXPECT_EQ(openFile(homePath()), result) << ending;
    }
    EXPECT_EQ(openFile(homePath("missing.txt")), LaunchResult::Failed);

    qputenv("PATH", QFile::encodeName(homePath()));
    EXPECT_EQ(openFile(homePath()), LaunchResult::NoHandler);
}

TEST(Launch, TheBrowserGetsWebPagesOnly)
{
    const RecordingOpener opener;
    for (const char* address : {"--incognito", " -x.org", "file:///usr/share/applications/x.desktop", "ssh://x.org"})
        EXPECT_EQ(openInBrowser(address), LaunchResult::Failed) << address;
    for (const char* address : {"www.example.org:8080", "https://example.org/a --b", ""})
        EXPECT_EQ(openInBrowser(address), LaunchResult::Started) << address;
    EXPECT_THAT(opener.calls(),
                ElementsAre("http://www.example.org:8080", "https://example.org/a%20--b", HasText("blank.html")));
}

TEST(Launch, MaximizesTheWindowOfTheStartedProgram)
{
    installProgram("editor", "echo \"0x02  0 $$  host Editor\" > \"$HOME/windows\"");
    const RecordingProgram wmctrl(
        "wmctrl", "[ $1 = -l ] || exit; echo '0x01  0 1  host Other'; cat \"$HOME/windows\" 2>/dev/null");

    ASSERT_TRUE(startProgram("editor", {}, WindowSize::Maximized));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return wmctrl.calls().contains("-i -r 0x02 -b add,maximized_vert,maximized_horz"); }));
}

TEST(Sound, TheDefaultSoundIsShipped)
{
    const RecordingPlayer player;
    playDefaultSound();
    EXPECT_TRUE(QFile::exists(player.awaitCalls().value(0)));
}
