// kestrova-player FILE: plays a WAV file to its end, and fails when it cannot.

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || QMediaDevices::defaultAudioOutput().isNull())
        return EXIT_FAILURE;

    QSoundEffect sound;
    const auto exitWhenDone = [&sound] {
        if (sound.status() == QSoundEffect::Error)
            QCoreApplication::exit(EXIT_FAILURE);
        else if (sound.status() == QSoundEffect::Ready && !sound.isPlaying())
            QCoreApplication::exit(EXIT_SUCCESS);
    };
    QObject::connect(&sound, &QSoundEffect::statusChanged, &application, exitWhenDone, Qt::QueuedConnection);
    QObject::connect(&sound, &QSoundEffect::playingChanged, &application, exitWhenDone, Qt::QueuedConnection);
    sound.setSource(QUrl::fromLocalFile(arguments[1]));
    sound.play();
    return QCoreApplication::exec();
}
