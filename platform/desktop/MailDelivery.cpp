#include "platform/desktop/MailDelivery.h"

#include "platform/base/Text.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <utility>

namespace {

constexpr int mailFailure = 32002;

QString sendmailPath()
{
    QString path = QStandardPaths::findExecutable("sendmail");
    // Debian keeps it in a folder that is on the administrator's PATH only.
    if (path.isEmpty())
        path = QStandardPaths::findExecutable("sendmail", {"/usr/sbin"});
    if (path.isEmpty())
        throw Error(mailFailure, "Mail cannot be sent because no sendmail program is installed");
    return path;
}

} // namespace

void MailDelivery::start(const MailMessage& message, Completion done, std::chrono::milliseconds timeLimit)
{
    auto* delivery = new MailDelivery(std::move(done), timeLimit);
    try {
        if (message.hasRecipients())
            delivery->run(message);
        else
            delivery->report(std::nullopt);
    } catch (...) {
        delivery->report(Error::current());
    }
}

void MailDelivery::waitForAll()
{
    const auto isPending = [](const MailDelivery* delivery) { return bool(delivery->mDone); };
    while (std::ranges::any_of(qApp->findChildren<MailDelivery*>(Qt::FindDirectChildrenOnly), isPending))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

MailDelivery::MailDelivery(Completion done, std::chrono::milliseconds timeLimit) : QObject(qApp), mDone(std::move(done))
{
    mTimeLimit.setSingleShot(true);
    mTimeLimit.setInterval(timeLimit);
    connect(&mTimeLimit, &QTimer::timeout, this, &MailDelivery::giveUp);
    connect(&mSendmail, &QProcess::finished, this, [this] { report(outcome()); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MailDelivery::waitForAll);
}

MailDelivery::~MailDelivery()
{
    mSendmail.disconnect(this);
}

void MailDelivery::run(const MailMessage& message)
{
    const QStringList arguments = QStringList{"-i", "--"} + message.recipients();
    const QByteArray mime = message.toMime();

    mSendmail.setProcessChannelMode(QProcess::MergedChannels);
    mSendmail.setChildProcessModifier([] { setsid(); });
    mSendmail.start(sendmailPath(), arguments);
    if (!mSendmail.waitForStarted())
        throw Error(mailFailure, "sendmail cannot be started: " + mSendmail.errorString());
    mSendmail.write(mime);
    mSendmail.closeWriteChannel();
    mTimeLimit.start();
}

void MailDelivery::giveUp()
{
    mTimedOut = true;
    // The whole process group, or a child of sendmail might still deliver what is reported as failed.
    if (const auto group = pid_t(mSendmail.processId()); group > 0)
        kill(-group, SIGKILL);
}

std::optional<Error> MailDelivery::outcome()
{
    if (mSendmail.exitStatus() == QProcess::NormalExit && mSendmail.exitCode() == 0)
        return std::nullopt;
    if (mTimedOut)
        return Error(mailFailure, "sendmail did not answer in time");
    const QString complaint = decodeText(mSendmail.read(500)).simplified();
    return Error(mailFailure, complaint.isEmpty() ? "sendmail failed" : "sendmail failed: " + complaint);
}

void MailDelivery::report(const std::optional<Error>& failure)
{
    mTimeLimit.stop();
    const auto callBack = [this, failure] {
        std::exchange(mDone, {})(failure);
        deleteLater();
    };
    QMetaObject::invokeMethod(this, callBack, Qt::QueuedConnection);
}
