#include "bench/StartWindow.h"

#include "ZuduComponents/session/CUser.h"
#include "bench/BenchSession.h"
#include "platform/base/Error.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/mainwindow/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

StartWindow::StartWindow(const QString& databasePath)
{
    setting::LastDatabase.set(databasePath);
    setting::StartupTips.set(false);
    setting::AskExit.set(false);
    setting::ShowTodayAtStart.set(true);
    const auto session = benchSession(databasePath);
    CUsers users;
    if (session->LoadUsersWithCriteria(users) && !users.empty()) {
        const auto user = *users.begin();
        setting::LastUserName.set(user->Name());
        setting::LastUserPwd.set(session->issueLoginToken(*user));
    }
}

void StartWindow::start()
{
    auto window = open();
    window->close();
    window.reset();
    resetGlobals();
}

std::unique_ptr<frmMain> StartWindow::open()
{
    auto window = std::make_unique<frmMain>();
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (window->shownContent().page != ShownContent::Page::Today) {
        if (waited.hasExpired(60'000))
            throw Error(0, "The main window did not come up with the Today page");
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QApplication::processEvents();
    return window;
}
