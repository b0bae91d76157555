#include "platform/desktop/Sound.h"

#include "platform/base/Paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString playerPath()
{
    const QString name = "kestrova-player";
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QCoreApplication::applicationDirPath() + '/' + name : onPath;
}

} // namespace

void playSound(const QString& path)
{
    static QPointer<QProcess> player;
    if (player)
        player->kill();

    player = new QProcess(qApp);
    QObject::connect(player, &QProcess::errorOccurred, player, &QObject::deleteLater);
    QObject::connect(player, &QProcess::finished, player, &QObject::deleteLater);
    QObject::connect(player, &QProcess::finished, player, [](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code != 0)
            QApplication::beep();
    });
    player->start(playerPath(), {QFileInfo(path).absoluteFilePath()});
}

void playDefaultSound()
{
    playSound(shippedFile("reminder.wav"));
}
