#include "tests/support/Desktop.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/support/Home.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const char* const mailReader = R"(
import email, email.policy, json, sys
arguments, text = open(sys.argv[1], 'rb').read().split(b'\n', 1)
message = email.message_from_bytes(text, policy=email.policy.default)
fields = {name: str(message.get(name, '')) for name in ('to', 'cc', 'subject')}
print(json.dumps(fields | {'recipients': arguments.decode().split(' -- ', 1)[1].split(), 'headerNames': message.keys(),
                           'body': message.get_content().removesuffix('\n')}))
)";

QString mailFolder()
{
    return homePath(".sent");
}

} // namespace

RecordingProgram::RecordingProgram(const QString& name, const QString& ending) : mLog(homePath('.' + name + ".log"))
{
    writeTextFile(mLog, {});
    installProgram(name, QString(R"(printf '%s\n' "$*" >> ')") + mLog + "'\n" + ending);
}

QStringList RecordingProgram::calls() const
{
    return splitLines(readTextFile(mLog));
}

QStringList RecordingProgram::awaitCalls(int count) const
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls().size() >= count; }, 20'000)) << "the program was not run";
    return calls();
}

RecordingSendmail::RecordingSendmail(const QString& ending)
{
    QDir().mkpath(mailFolder());
    installProgram("sendmail",
                   QString(R"({ printf '%s\n' "$*"; cat; } > ')") + mailFolder() + "'/$(date +%s%N)-$$\n" + ending);
}

QList<SentMail> RecordingSendmail::messages() const
{
    QList<SentMail> messages;
    for (const QFileInfo& file : QDir(mailFolder()).entryInfoList(QDir::Files, QDir::Name)) {
        const QString json = outputOf("/usr/bin/python3", {"-c", mailReader, file.filePath()});
        const QVariantMap fields = QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap();
        messages.append({fields["recipients"].toStringList(), fields["headerNames"].toStringList(),
                         fields["to"].toString(), fields["cc"].toString(), fields["subject"].toString(),
                         fields["body"].toString()});
    }
    return messages;
}
