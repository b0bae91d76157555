#include "zudu/common/Launching.h"

#include "platform/base/Files.h"
#include "platform/desktop/MailDelivery.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

using testing::ElementsAre;

TEST(Launching, TheMailProgramGetsEachTextAsOneField)
{
    const RecordingOpener opener;
    RunDefaultMailClient("a@x.org?bcc=b@y.org");
    RunDefaultMailClient({});
    CreateEmailMessage({"a@x.org; b@x.org;", "c@x.org", "d@x.org", "Q&A\r\nBcc: e", "50%\né"});
    CreateEmailMessage({.subject = "Forwarded"});
    EXPECT_THAT(opener.calls(), ElementsAre("mailto:a@x.org%3Fbcc%3Db@y.org", "mailto:",
                                            "mailto:a@x.org,b@x.org?cc=c@x.org&bcc=d@x.org&subject=Q%26A%20Bcc%3A%20e"
                                            "&body=50%25%0D%0A%C3%A9",
                                            "mailto:?subject=Forwarded"));
}

TEST(Launching, SendingReportsTheTrueResult)
{
    const RecordingSendmail sendmail("exit 1");
    QStringList reports;
    for (const char* to : {"", "a@x.org"}) {
        sendEmailMessage({.to = to}, [&](const std::optional<QString>& error) { reports << error.value_or("sent"); });
        MailDelivery::waitForAll();
    }
    EXPECT_THAT(reports, ElementsAre("sent", "[CreateEmailMessage] Error: 32002 - sendmail failed"));
    EXPECT_EQ(sendmail.messages().size(), 1);
}

TEST(Launching, FailuresSayWhatIsMissing)
{
    const QString sound = homePath("bell.WAV");
    writeTextFile(sound, {});
    const auto textOf = [](auto action) { return errorOf(action).description(); };
    const auto browse = [] { OpenWebPage("example.org"); };
    const auto play = [&] { playAttachedFile(sound, "PlaySound"); };

    installProgram("xdg-open", "exit 3");
    EXPECT_EQ(textOf(browse), "Could not find associated Browser");
    EXPECT_EQ(textOf(play), "[PlaySound] Error:1003-Cannot find default application");
    EXPECT_THAT(textOf([] { CreateEmailMessage({}); }), HasText("[CreateEmailMessage] Error: 1003 - No mail program"));

    installProgram("xdg-open", "exit 4");
    EXPECT_EQ(textOf(browse), "Web Page not Opened");
    EXPECT_EQ(textOf(play), "[PlaySound] Error:1002-Error running default application");
    EXPECT_THAT(textOf([] { RunDefaultMailClient({}); }), HasText("[error code:1002]"));
}
