#pragma once

#include <QObject>
#include <QTimer>

class FolderContent;
class QWidget;

/// Follows the folder that FolderContent shows: every ListRefreshInterval minutes it reads the folder's change stamp
/// again, and shows the folder anew when another user has changed it, after asking when Ask4DataReload is on.
///
/// Stamps that this program wrote itself, by any route, are no news.
///
/// It stops following after a declined reload and when the folder is gone; the next folder shown is followed again.
class ContentWatch : public QObject {
    Q_OBJECT

public:
    /// The timer runs from here on. `window` owns the watch and is the parent of its questions.
    ContentWatch(FolderContent& content, QWidget* window);

    static constexpr int tickMilliseconds = 10000;
    /// One beat of the timer; tests call it directly.
    void tick();

private:
    void check();

    FolderContent& mContent;
    QWidget* mWindow;
    QTimer mTimer;
    int mTicks = 0;
    /// A question may be open while the timer fires again.
    bool mChecking = false;
};
