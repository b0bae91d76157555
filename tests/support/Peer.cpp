#include "tests/support/Peer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

constexpr int patience = 120'000;

} // namespace

Peer::Peer(const QStringList& arguments)
{
    mProcess.start(QCoreApplication::applicationDirPath() + "/database_peer", arguments);
    EXPECT_TRUE(mProcess.waitForStarted(patience)) << qPrintable(mProcess.errorString());
}

Peer::~Peer()
{
    if (mProcess.state() != QProcess::NotRunning) {
        mProcess.closeWriteChannel();
        mProcess.waitForFinished(patience);
    }
}

QString Peer::nextLine()
{
    while (!mProcess.canReadLine()) {
        if (!mProcess.waitForReadyRead(patience)) {
            ADD_FAILURE() << "the peer ended: " << mProcess.readAllStandardError().constData();
            return {};
        }
    }
    return QString::fromUtf8(mProcess.readLine()).trimmed();
}

void Peer::send(const QString& line)
{
    mProcess.write((line + '\n').toUtf8());
    mProcess.waitForBytesWritten(patience);
}

QStringList Peer::finish()
{
    mProcess.closeWriteChannel();
    const bool ended = mProcess.waitForFinished(patience);
    EXPECT_TRUE(ended && mProcess.exitStatus() == QProcess::NormalExit && mProcess.exitCode() == 0)
        << mProcess.readAllStandardError().constData();
    return QString::fromUtf8(mProcess.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool Peer::ended()
{
    return mProcess.state() == QProcess::NotRunning || mProcess.waitForFinished(0);
}

void Peer::kill()
{
    mProcess.kill();
    mProcess.waitForFinished(patience);
}
