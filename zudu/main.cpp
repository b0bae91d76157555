// The program: the splash, then the main window until it closes.

#include "zudu/common/Icons.h"
#include "zudu/common/Widgets.h"
#include "zudu/frame/frmSplash.h"
#include "zudu/mainwindow/frmMain.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrova");
    QApplication::setApplicationVersion(KESTROVA_VERSION);
    QApplication::setDesktopFileName("kestrova");
    // Windows of their own, such as the reminders and the dialer, show it too.
    QApplication::setWindowIcon(programIcon());
    if (const QPalette palette = withReadableHints(QApplication::palette()); palette != QApplication::palette())
        QApplication::setPalette(palette);
    // The tray icon and hidden windows are no reason to go on; the main window says when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    std::unique_ptr<frmMain> window;
    frmSplash splash;
    QObject::connect(&splash, &frmSplash::finished, [&] {
        window = std::make_unique<frmMain>();
        QObject::connect(window.get(), &frmMain::exited, &application, &QApplication::quit, Qt::QueuedConnection);
        window->show();
    });
    splash.show();
    return QApplication::exec();
}
