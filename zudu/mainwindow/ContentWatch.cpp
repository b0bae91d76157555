#include "zudu/mainwindow/ContentWatch.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/mainwindow/FolderContent.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int ticksPerMinute = 60000 / ContentWatch::tickMilliseconds;
/// A year; longer intervals would overflow the count of ticks.
constexpr int longestInterval = 366 * 24 * 60;

const QString conflictTitle = "Database conflict";

} // namespace

ContentWatch::ContentWatch(FolderContent& content, QWidget* window)
    : QObject(window), mContent(content), mWindow(window)
{
    mTimer.setInterval(tickMilliseconds);
    connect(&mTimer, &QTimer::timeout, this, &ContentWatch::tick);
    mTimer.start();
}

void ContentWatch::tick()
{
    const int interval = setting::ListRefreshInterval();
    if (interval < 1 || mChecking)
        return;
    mTicks = (mTicks + 1) % (std::min(interval, longestInterval) * ticksPerMinute);
    if (mTicks != 0 || !mContent.watching() || !gobjSession || !gobjSession->IsConnected())
        return;

    const QScopedValueRollback checking(mChecking, true);
    check();
}

void ContentWatch::check()
{
    const int folderID = mContent.shownFolderID();
    std::shared_ptr<CFolder> folder;
    if (!guarded(
            mWindow, "tmListsRefresh_Timer", [&] { folder = loadFolder(folderID); }, conflictTitle)) {
        mContent.stopWatching();
        return;
    }
    // Our own stamps are no news, whichever way we wrote them.
    if (folder->ContentUpdated() <= gobjSession->ownStamps().from(folderID, mContent.contentUpdated()))
        return;

    if (setting::Ask4DataReload()) {
        const Message question{"This folder was modified by another user. Do you want to reload your data?",
                               conflictTitle, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No};
        if (prompt::show(mWindow, question) != QMessageBox::Yes) {
            mContent.stopWatching();
            return;
        }
    }
    mContent.DisplayFolderContent(folderID);
}
