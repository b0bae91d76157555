#include "bench/CalendarWindow.h"

#include "ZuduComponents/session/CSession.h"
#include "bench/BenchSession.h"
#include "bench/BenchWorkspace.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/database/Connection.h"
#include "zudu/calendar/DateSelector.h"
#include "zudu/calendar/DayGrid.h"
#include "zudu/calendar/Planner.h"
#include "zudu/calendar/frmYearAtGlance.h"
#include "zudu/commands/Actions.h"
#include "zudu/common/Globals.h"
#include "zudu/mainwindow/CalendarCommands.h"
#include "zudu/mainwindow/CalendarHost.h"
#include "zudu/mainwindow/ContentFrames.h"
#include "zudu/mainwindow/FolderContent.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>

class CalendarWindow::Parts {
public:
    Parts(const QString& databasePath, CalendarViewType type) : type(type)
    {
        gobjSession = benchSession(databasePath);
        folderID = gobjSession->database()
                       .queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Type=? AND lower(FLD_Name)='all events'",
                                     {int(FT_EVENTS)})
                       .value_or(0);
        window.setCentralWidget(frames);
        window.resize(1400, 900);
        window.show();
        host = new CalendarHost(workspace, *frames, content, &window);
        new CalendarCommands(actions, workspace, *host, content);
        QObject::connect(&content, &FolderContent::contentShown, frames, &ContentFrames::display);
        content.setCalendarViewType(type);
        if (!content.DisplayFolderContent(folderID))
            throw Error(0, "All Events could not be shown");
    }

    ~Parts() { gobjSession.reset(); }

    CalendarViewType type;
    QMainWindow window;
    BenchWorkspace workspace{window};
    Actions actions{window};
    ContentFrames* frames = new ContentFrames;
    FolderContent content{workspace, [this](ListType type) -> ItemList& { return frames->list(type); }};
    CalendarHost* host = nullptr;
    int folderID = 0;
    bool forward = true;
};

CalendarWindow::CalendarWindow(const QString& databasePath, CalendarViewType type)
    : mParts(std::make_unique<Parts>(databasePath, type))
{
}

CalendarWindow::~CalendarWindow() = default;

void CalendarWindow::goToAnother()
{
    const Date day = mParts->frames->dateSelector().value();
    const int step = mParts->forward ? 1 : -1;
    mParts->forward = !mParts->forward;
    switch (mParts->type) {
    case CalendarViewType::Daily:
        mParts->host->goToDate(day.addDays(step));
        mParts->host->daily().viewport()->repaint();
        return;
    case CalendarViewType::Weekly:
        mParts->host->goToDate(day.addDays(7 * step));
        break;
    default:
        mParts->host->goToDate(day.addMonths(step));
        break;
    }
    mParts->host->grid().viewport()->repaint();
}

void CalendarWindow::showYear()
{
    frmYearAtGlance year(gobjSession, mParts->folderID, &mParts->window);
    year.show();
    // The window marks its days a moment after it appears; the measure takes the marking without that pause.
    auto* marking = year.findChild<QTimer*>("tmActivate");
    marking->setInterval(0);
    while (marking->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    year.repaint();
}
