#include "zudu/mainwindow/frmMain.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/calendar/DateSelector.h"
#include "zudu/commands/Actions.h"
#include "zudu/commands/AdministrationCommands.h"
#include "zudu/commands/CallCommands.h"
#include "zudu/commands/ContactCommands.h"
#include "zudu/commands/DatabaseCommands.h"
#include "zudu/commands/ExchangeCommands.h"
#include "zudu/commands/FindCommands.h"
#include "zudu/commands/FolderCommands.h"
#include "zudu/commands/HelpCommands.h"
#include "zudu/commands/ItemCommands.h"
#include "zudu/commands/LetterCommands.h"
#include "zudu/commands/NoteCommands.h"
#include "zudu/commands/PrintCommands.h"
#include "zudu/commands/ToolCommands.h"
#include "zudu/common/Confirmations.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Fonts.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Icons.h"
#include "zudu/common/ItemKinds.h"
#include "zudu/common/KeyboardReturn.h"
#include "zudu/common/LetterTabs.h"
#include "zudu/common/Loading.h"
#include "zudu/common/NewWindows.h"
#include "zudu/common/OpenWindows.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/SharedWindow.h"
#include "zudu/common/ToolWindowKeys.h"
#include "zudu/common/Widgets.h"
#include "zudu/editors/Editors.h"
#include "zudu/frame/StartUp.h"
#include "zudu/frame/frmTip.h"
#include "zudu/mainwindow/CalendarCommands.h"
#include "zudu/mainwindow/CalendarHost.h"
#include "zudu/mainwindow/ContentFrames.h"
#include "zudu/mainwindow/ContentWatch.h"
#include "zudu/mainwindow/FolderContent.h"
#include "zudu/mainwindow/FolderTree.h"
#include "zudu/mainwindow/SplitterBar.h"
#include "zudu/mainwindow/TrayIcon.h"
#include "zudu/mainwindow/ViewCommands.h"
#include "zudu/mainwindow/WindowPlacement.h"
#include "zudu/reminders/ReminderTimers.h"
#include "zudu/reminders/TodayPage.h"
#include "zudu/search/Finder.h"
#include "zudu/telephony/CallerID.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

/// The splitter is as wide as the tree's bottom margin.
constexpr int splitterTwips = 75;

CalendarViewType storedCalendarViewType()
{
    // Yearly is a window of its own; a stored 4 stands for the month.
    const int stored = setting::CalendarViewType();
    if (stored < 0 || stored > int(CalendarViewType::EventsList) || stored == int(CalendarViewType::Yearly))
        return CalendarViewType::Monthly;
    return CalendarViewType(stored);
}

} // namespace

frmMain::frmMain()
    : mActions(new Actions(*this)), mTree(new FolderTree(*mActions)), mContent(new ContentFrames),
      mTitle(plainLabel("lblTitle")), mSplitter(named<QSplitter>("imgSplitter", Qt::Horizontal)),
      mStatusText(plainLabel("sbStatusBarPanel1")), mTray(new TrayIcon(*this)), mFinder(new Finder(*this, this)),
      mReminders(new ReminderTimers(this)), mCallerID(new CallerID(*this, this))
{
    gblnExiting = false;
    setObjectName("frmMain");
    setWindowTitle(productName);
    setWindowIcon(programIcon());
    new NewWindows(*this);
    new KeyboardReturn(*this);
    new ToolWindowKeys(this);
    setCentralWidget(centralArea());
    statusBar()->setObjectName("sbStatusBar");
    statusBar()->addWidget(mStatusText, 1);
    addContent();
    addTodayPage();
    addCommands();
    readViewSettings();
    restorePlacement(*this);

    gobjSession = std::make_shared<CSession>();
    ShowDisconnectedState();
    ApplyInterfaceFont();
    mReminders->start();
}

frmMain::~frmMain() = default;

QWidget* frmMain::centralArea()
{
    mTree->setObjectName("tvFolders");
    mSplitter->addWidget(mTree);
    mSplitter->addWidget(mContent);
    mSplitter->setChildrenCollapsible(false);
    mSplitter->setStretchFactor(1, 1);
    mSplitter->setHandleWidth(splitterTwips / twipsPerPixel);
    mSplitter->setSizes({setting::SlidebarPos() / twipsPerPixel, width()});
    mBar = new SplitterBar(*this, *mSplitter);

    connect(mTree, &FolderTree::folderWanted, this, &frmMain::DisplayFolderContent);
    connect(mTree, &FolderTree::itemMoved, this, &frmMain::UpdateFolderContent);
    connect(mTree, &FolderView::titleChanged, mTitle, &QLabel::setText);

    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(mTitle);
    layout->addWidget(mSplitter, 1);
    QFont titleFont = mTitle->font();
    titleFont.setBold(true);
    mTitle->setFont(titleFont);
    return area;
}

void frmMain::addContent()
{
    mFolderContent = new FolderContent(
        *this, [this](ListType type) -> ItemList& { return mContent->list(type); }, this);
    mWatch = new ContentWatch(*mFolderContent, this);
    connect(mFolderContent, &FolderContent::aboutToShow, mContent, &ContentFrames::releaseHiddenBy);
    connect(mFolderContent, &FolderContent::contentShown, mContent, &ContentFrames::display);
    connect(mFolderContent, &FolderContent::contentShown, this, &frmMain::showContent);
    connect(mFolderContent, &FolderContent::deleteWanted, this,
            [this](FolderType type) { mActions->run(itemMenu(type).remove); });
    connect(mFolderContent, &FolderContent::menuWanted, this,
            [this](FolderType type, const QPoint& position) { mActions->menu(itemMenu(type).menu)->popup(position); });
    connect(&mContent->letterTabs(), &LetterTabs::letterClicked, this, [this](const QString& initial) {
        selectContactsByInitial(mContent->list(ListType::Contacts), mContent->contactCriteria(), initial);
    });
}

void frmMain::addTodayPage()
{
    TodayPage& page = mContent->todayPage();
    connect(&page, &TodayPage::itemWanted, this,
            [this](FolderType type, int folderID, int itemID) { GoToItem(type, folderID, itemID, false); });
    connect(&page, &TodayPage::contactsWanted, this, [this] { GoToFolder(gobjSession->GetFolderID4Contacts()); });
}

void frmMain::addCommands()
{
    new DatabaseCommands(*mActions, *this);
    new ExchangeCommands(*mActions, *this);
    new FolderCommands(*mActions, *this, *mTree);
    new ItemCommands(*mActions, *this);
    new ContactCommands(*mActions, *this);
    new LetterCommands(*mActions, *this);
    new NoteCommands(*mActions, *this);
    new FindCommands(*mActions, *this, *mFinder);
    new AdministrationCommands(*mActions, *this);
    new ToolCommands(*mActions, *this);
    new CallCommands(*mActions, *this);
    new HelpCommands(*mActions, *this);
    auto* calendar = new CalendarHost(*this, *mContent, *mFolderContent, this);
    new CalendarCommands(*mActions, *this, *calendar, *mFolderContent);
    new PrintCommands(
        *mActions, *this,
        {[calendar] { return calendar->drawnDays(); }, [this] { return mContent->dateSelector().value(); }});
    mView = new ViewCommands(
        *mActions, *this, *this, *mContent, *mFolderContent, *mTree, [this] { updateActions(); },
        [this](const std::function<void()>& change) { mBar->keepPlaceWhile(change); });
}

void frmMain::readViewSettings()
{
    if (findItemKind(setting::LastFolderType()))
        mFolderContent->setLastFolderType(FolderType(setting::LastFolderType()));
    mFolderContent->setCalendarViewType(storedCalendarViewType());
    mContent->setContactCriteria(setting::RolodexCriteria());
    mContent->dateSelector().setValue(Clock::today());
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!mFirstActivation || event->spontaneous())
        return;
    mFirstActivation = false;
    mView->restore();
    layout()->activate();
    centralWidget()->layout()->activate();
    mBar->setLeft(setting::SlidebarPos());
    // Once the window is on the screen, so that the questions of the start have something to stand in front of.
    QTimer::singleShot(0, this, &frmMain::startUp);
}

void frmMain::startUp()
{
    const bool connected = connectAtStart(this);
    if (QFile::exists(gstrDatabasePath) && setting::StartupTips() && QFile::exists(frmTip::tipsPath()))
        showSharedWindow<frmTip>();
    // The Today page takes the place of the folder that the tree would show first, which is then not loaded at all.
    const bool today = connected && setting::ShowTodayAtStart();
    if (today)
        ShowConnectedState(true);
    else
        showConnectionState();
    if (setting::StartMinimized())
        showMinimized();
    if (today)
        ShowTodayPage();
    CallerID::start();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // Only the tray icon can bring back a window without a task-bar button, so without one it stays.
    if (!setting::ShowInTaskBar() && mTray->mayHideWhenMinimised())
        QTimer::singleShot(0, this, &QWidget::hide);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (gblnExiting || unload()) {
        event->accept();
        emit exited();
    } else {
        event->ignore();
    }
}

bool frmMain::unload()
{
    if (!confirmExit(this))
        return false;
    gblnExiting = true;
    if (!closeOtherWindows(this)) {
        gblnExiting = false;
        return false;
    }

    // Each step goes on after a failure of the one before, so that the program still ends cleanly.
    CallerID::stop();
    guarded(this, "Form_Unload", [this] { saveWindowState(); });
    guarded(this, "SaveListColumnLayouts",
            [this] { mContent->forEachList([](const ItemList& list) { list.SaveListColumnLayouts(); }); });
    if (gobjSession->IsConnected()) {
        gobjSession->DisconnectFromDatabase();
        ShowDisconnectedState();
    }
    mTray->DeleteIcon();
    if (!gstrOpenedDatabasePath.isEmpty() && gstrDatabasePath == gstrOpenedDatabasePath)
        setting::LastDatabase.set(gstrDatabasePath);
    if (const int criteria = mContent->contactCriteria(); criteria >= 0)
        setting::RolodexCriteria.set(criteria);
    return true;
}

void frmMain::saveWindowState() const
{
    if (isMinimized())
        return;
    savePlacement(*this);
    setting::CalendarViewType.set(int(calendarViewType()));
    if (gobjSession->IsConnected())
        setting::LastFolderType.set(shownContent().type);
    mView->save();
    setting::SlidebarPos.set(mBar->left());
}

void frmMain::showConnectionState()
{
    if (gobjSession && gobjSession->IsConnected())
        ShowConnectedState();
    else
        ShowDisconnectedState();
}

void frmMain::ShowConnectedState(bool todayFollows)
{
    // Once the failed save is over and its box is up.
    gobjSession->setFolderGoneListener([window = QPointer(this)](int folderID) {
        if (window)
            QTimer::singleShot(0, window, [window, folderID] { window->forgetGoneFolder(folderID); });
    });
    clearContent();
    mStatusText->setText("Your current data is " + gstrDatabasePath);
    updateActions();
    mTree->LoadFolderTree(todayFollows ? std::nullopt : std::optional(shownContent().type));
    widenTreeToFit();
}

void frmMain::forgetGoneFolder(int folderID)
{
    guarded(this, "LoadFolderTree", [&] {
        if (!gobjSession->IsConnected() || !mTree->node(folderID) ||
            unlessFailed([&] { return gobjSession->GetFolder(folderID); }))
            return;
        const ShownContent before = shownContent();
        const int shown = before.isFolder() ? shownFolderID() : 0;
        const int kept = mTree->reloadKeeping(shown);
        if (shown > 0)
            GoToFolder(kept);
        else if (before.page == ShownContent::Page::Today)
            ShowTodayPage();
    });
}

void frmMain::ShowDisconnectedState()
{
    clearContent();
    mStatusText->setText("Not connected");
    updateActions();
}

void frmMain::clearContent()
{
    mTree->clear();
    mContent->clearLists();
    mFolderContent->setShownPage(ShownContent::Page::Nothing);
}

void frmMain::widenTreeToFit()
{
    // Until the user has chosen a width, every folder name is to be seen whole.
    if (!setting::SlidebarPos.stored())
        widenFirstPane(*mSplitter, mTree->neededWidth());
}

void frmMain::updateActions()
{
    // The entries suit the folder on show, whatever the tree has selected meanwhile.
    const int shownID = shownFolderID();
    const ShownContent shown = shownContent();
    bool withinCalendar = false;
    if (shownID > 0) {
        const auto root = gobjSession->GetRoot4Folder(shownID);
        withinCalendar = root && root->ItemsType() == FT_EVENTS;
    }
    mActions->setFacts({
        .connected = gobjSession && gobjSession->IsConnected(),
        .administrator = gobjSession && gobjSession->IsAdministrator(),
        .toolbarVisible = !mActions->toolbar()->isHidden(),
        .shown = shown,
        .withinCalendar = withinCalendar,
        .isDefaultView = shownID > 0 && shownID == setting::DefaultView(),
    });
}

void frmMain::DisplayFolderContent(int folderID)
{
    if (folderID == 0)
        ShowTodayPage();
    else
        mFolderContent->DisplayFolderContent(folderID);
}

void frmMain::showContent(const ShownContent& shown)
{
    if (shown.page == ShownContent::Page::Nothing) {
        mTitle->clear();
    } else if (shown.page == ShownContent::Page::Today) {
        mTitle->setText("Zudu Today");
    } else if (const int shownID = shownFolderID(); shownID > 0) {
        if (const auto folder = gobjSession->GetFolder(shownID))
            mTitle->setText(folderTitle(*folder));
    }
    updateActions();
}

void frmMain::placeAtBottomLeft(QWidget& window)
{
    // A little inside the corner, so that the window's own edges stand clear of the main window's.
    const int inset = 100 / twipsPerPixel;
    const QWidget* bar = statusBar();
    const int bottom = bar->isVisible() ? bar->mapToGlobal(QPoint()).y() : mapToGlobal(rect().bottomLeft()).y() + 1;
    window.move(frameGeometry().left() + inset, bottom - inset - window.frameGeometry().height());
}

int frmMain::selectedFolderID() const
{
    return mTree->selectedFolderID();
}

ShownContent frmMain::shownContent() const
{
    return mFolderContent->shownContent();
}

int frmMain::shownFolderID() const
{
    return mFolderContent->shownFolderID();
}

bool frmMain::watchesShownFolder() const
{
    return mFolderContent->watching();
}

ListedItems frmMain::listedItems() const
{
    const ItemList* list = mFolderContent->shownList();
    return list ? list->listedItems() : ListedItems{};
}

void frmMain::selectRow(int row)
{
    if (ItemList* list = mFolderContent->shownList())
        list->selectRow(row);
}

void frmMain::UpdateFolderContent()
{
    // What is shown, not what the tree would show for a click: no default view takes the calendar's place.
    if (shownContent().page == ShownContent::Page::Today)
        ShowTodayPage();
    else
        mFolderContent->reload();
}

void frmMain::showItemChange(const ItemChange& change)
{
    if (shownContent().page == ShownContent::Page::Today)
        ShowTodayPage();
    else
        mFolderContent->showChange(change);
}

void frmMain::ShowTodayPage()
{
    // The root stands for the page, so that the folder commands do not act on a folder that is no longer shown.
    if (QTreeWidgetItem* root = mTree->node(0))
        mTree->setCurrentItem(root);
    mFolderContent->setShownPage(ShownContent::Page::Today);
    mContent->todayPage().load(*gobjSession);
}

void frmMain::printTodayPage()
{
    mContent->todayPage().clickPrint();
}

void frmMain::GoToFolder(int folderID)
{
    if (mTree->selectFolder(folderID))
        DisplayFolderContent(folderID);
}

void frmMain::GoToItem(FolderType type, int folderID, int itemID, bool open)
{
    if (type == FT_EVENTS)
        mFolderContent->setCalendarViewType(CalendarViewType::EventsList);
    GoToFolder(folderID);
    if (shownContent().isListOf(type))
        mContent->list(listTypeOf(type)).selectItem(itemID);
    if (open)
        openItem(type, itemID);
}

void frmMain::openItem(FolderType type, int itemID)
{
    editItem(*this, type, itemID);
}

void frmMain::findCallNotes(const QString& name)
{
    mFinder->findCallNotes(name);
}

CalendarViewType frmMain::calendarViewType() const
{
    return mFolderContent->calendarViewType();
}

void frmMain::applySettings()
{
    ApplyInterfaceFont();
    bool columnsChanged = false;
    mContent->forEachList([&](ItemList& list) { columnsChanged |= list.BuildListColumnHeaders(); });
    // A list holds only what its columns showed.
    if (columnsChanged && shownContent().isFolder())
        UpdateFolderContent();
}
