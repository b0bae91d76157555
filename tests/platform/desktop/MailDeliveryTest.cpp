#include "platform/desktop/MailDelivery.h"

#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QFile>

using namespace std::chrono_literals;

namespace {

/// The failure's description, or "sent".
QString deliver(const MailMessage& message, std::chrono::milliseconds timeLimit = MailDelivery::defaultTimeLimit)
{
    QStringList reports;
    const auto note = [&](const std::optional<Error>& failure) {
        reports << (failure ? failure->description() : "sent");
    };
    MailDelivery::start(message, note, timeLimit);
    EXPECT_TRUE(reports.isEmpty()) << "reported before returning";
    MailDelivery::waitForAll();
    return reports.join(" and ");
}

} // namespace

TEST(MailDelivery, AnyTextArrivesAndBlindCopiesStayHidden)
{
    const RecordingSendmail sendmail;
    const QString subject = QString("Grüße 🎂 ").repeated(20) + "=?x?=";
    const QString body = "a=b \n.\n\n" + QString("é🎂 word").repeated(20'000);

    EXPECT_EQ(deliver({" a@x.org ; Bo Li <b@x.org>; ", "c@x.org", "d@x.org", subject, body}), "sent");

    const SentMail mail = sendmail.messages().value(0);
    EXPECT_EQ(mail.recipients.join(' '), "a@x.org b@x.org c@x.org d@x.org");
    EXPECT_EQ(mail.to, "a@x.org, b@x.org");
    EXPECT_EQ(mail.cc, "c@x.org");
    EXPECT_FALSE(mail.headerNames.contains("Bcc"));
    EXPECT_EQ(mail.subject, subject);
    EXPECT_TRUE(mail.body == body);
}

TEST(MailDelivery, SharedDataAddsNoHeaderAndNoOption)
{
    const RecordingSendmail sendmail;
    for (const char* to :
         {"-oQ/tmp", "X <-C/tmp/x>", "|/bin/sh", "/tmp/file", "a@x.org\nBcc: b@y.org", "a@x.org;;b@x.org"})
        EXPECT_THAT(deliver({.to = to}), HasText("Unknown recipient")) << to;
    EXPECT_TRUE(sendmail.messages().isEmpty());

    deliver({.to = "a@x.org", .subject = "Hello\r\nBcc: b@y.org"});
    EXPECT_EQ(sendmail.messages().value(0).subject, "Hello Bcc: b@y.org");
}

TEST(MailDelivery, ReportsASendmailThatFailsOrHangs)
{
    installProgram("sendmail", "echo 'no route' >&2; exit 75");
    EXPECT_EQ(deliver({.to = "a@x.org", .body = QString(500'000, 'x')}), "sendmail failed: no route");

    installProgram("sendmail", "sleep 600");
    EXPECT_EQ(deliver({.to = "a@x.org"}, 20ms), "sendmail did not answer in time");
}

TEST(MailDelivery, ReportsAMissingSendmail)
{
    if (QFile::exists("/usr/sbin/sendmail"))
        GTEST_SKIP() << "this would send real mail";
    qputenv("PATH", QFile::encodeName(homePath()));
    EXPECT_THAT(deliver({.to = "a@x.org"}), HasText("no sendmail program"));
}
