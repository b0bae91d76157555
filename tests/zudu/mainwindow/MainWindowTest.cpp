#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/StagedFile.h"
#include "platform/database/Connection.h"
#include "tests/support/Desktop.h"
#include "tests/support/FakeModem.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/commands/Actions.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemList.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Ticker.h"
#include "zudu/editors/FolderView.h"
#include "zudu/mainwindow/ContentWatch.h"
#include "zudu/mainwindow/FolderTree.h"
#include "zudu/mainwindow/frmMain.h"
#include "zudu/telephony/Modem.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

namespace {

/// A window whose user keeps it open, as an editor does after Cancel at "Do you want to save it?".
class StubbornWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

class MainWindow : public testing::Test {
protected:
    MainWindow()
    {
        setting::StartupTips.set(false);
        setting::AskExit.set(false);
        // Caller identification is on by default; no test is to reach the machine's own serial ports.
        setting::ModemDevice.set(homePath("no modem"));
    }

    ~MainWindow() override
    {
        if (window)
            window->close();
        window.reset();
        QApplication::closeAllWindows();
        settle();
        resetGlobals();
    }

    /// Starts the program's window; `login` works the login dialog, which must come.
    void start(std::function<void(QWidget&)> login = [](QWidget& dialog) { click(dialog, "cmdOK"); })
    {
        std::optional<ExpectedDialog> dialog;
        if (login)
            dialog.emplace("frmLogin", std::move(login));
        window = std::make_unique<frmMain>();
        window->show();
        settle();
    }

    void startWithoutLogin() { start(nullptr); }

    bool exit() { return window->close(); }

    QString statusText() const { return child<QLabel>(*window, "sbStatusBarPanel1").text(); }
    bool offered(const QString& entry) const { return child<QAction>(*window, entry).isVisible(); }

    /// Saves a new folder; one without a parent stands at the top of the tree.
    static std::shared_ptr<CFolder> addFolder(const QString& name, FolderType type, int parentID = 0)
    {
        const auto folder = gobjSession->require(gobjSession->CreateFolder());
        folder->SetName(name);
        folder->SetItemsType(type);
        folder->SetParentID(parentID);
        gobjSession->require(folder->Save());
        return folder;
    }

    /// Saves a new contact in the folder "Contacts" and gives its ID.
    static int addContact(const QString& first, const QString& last)
    {
        const auto contact = gobjSession->require(gobjSession->CreateContact());
        contact->SetFirstName(first);
        contact->SetLastName(last);
        contact->SetFolderID(gobjSession->GetFolderID4Contacts());
        gobjSession->require(contact->Save());
        return contact->ID();
    }

    /// Works the choice of a folder: `folderID` is picked, `deleteIt` takes it away meanwhile, and OK is clicked, which
    /// must say that it was deleted.
    std::function<void(QWidget&)> pickingGoneFolder(int folderID, std::function<void(int)> deleteIt)
    {
        return [this, folderID, deleteIt = std::move(deleteIt)](QWidget& box) {
            auto& picker = child<FolderView>(box, "tvFolders");
            ASSERT_TRUE(picker.LoadFolderInTreeView(folderID));
            picker.setCurrentItem(picker.node(folderID));
            deleteIt(folderID);
            prompts.expect(folderDeletedText);
            click(box, "cmdOK");
        };
    }

    /// A call note "Call from Bert", found through Find, which leaves the Matches List open; gives the note.
    std::shared_ptr<CNote> findCallFromBert() const
    {
        const auto note = gobjSession->CreateNote();
        note->SetFolderID(gobjSession->GetFolderID4PhoneCallNotes());
        note->SetTitle("Call from Bert");
        EXPECT_TRUE(note->Save());
        window->findCallNotes("Bert");
        click(openWindow("frmFind"), "cmdFind");
        return note;
    }

    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
};

QString writeTextFile(const QString& name)
{
    QFile file(homePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Shopping: bread, milk, eggs.\n");
    return file.fileName();
}

} // namespace

TEST_F(MainWindow, TheFirstStartCreatesTheLocalDatabaseAndTheExitRemembersIt)
{
    start();

    ASSERT_TRUE(gobjSession->IsConnected());
    EXPECT_EQ(gstrDatabasePath, localDatabasePath());
    EXPECT_EQ(statusText(), "Your current data is " + localDatabasePath());
    for (const char* entry : {"mnuView", "mnuFind", "mnuTools", "mnuUsers", "mnuFileCloseDB", "mnuFolder"})
        EXPECT_TRUE(offered(entry)) << entry;
    EXPECT_EQ(child<QAction>(*window, "mnuFileOpenDB").text(), "Se&lect Another User's Data");
    EXPECT_TRUE(window->findChild<QToolBar*>("tbToolbar")->isEnabled());
    EXPECT_EQ(child<QTreeWidget>(*window, "tvFolders").topLevelItem(0)->childCount(), 5);
    EXPECT_EQ(window->shownContent().page, ShownContent::Page::Today);

    ASSERT_TRUE(exit());
    EXPECT_FALSE(gobjSession->IsConnected());
    EXPECT_EQ(setting::LastDatabase.stored(), localDatabasePath());
    EXPECT_EQ(setting::LastUserName.stored(), "administrator");
    EXPECT_EQ(setting::LastUserPwd.stored(), "");
    EXPECT_EQ(setting::LastFolderType.stored(), FT_EVENTS);
}

TEST_F(MainWindow, TheStartRemovesWhatAWriterKilledInAnEarlierRunLeftAnywhere)
{
    // An export that was killed, and the record of its folder in the data folder.
    ASSERT_TRUE(QDir().mkpath(homePath("exports")));
    {
        const StagedFile recorded(homePath("exports/list.csv"));
    }
    const QString records = localDataFolder() + "/unfinished";
    const auto recordsNow = [&] {
        return QDir(records).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // The settings that the fixture wrote have a record of their folder too.
    const QStringList before = recordsNow();
    const auto recordOfExports = std::ranges::find_if(before, [&](const QString& name) {
        return QFileInfo(records + '/' + name).symLinkTarget() == homePath("exports");
    });
    ASSERT_NE(recordOfExports, before.end()) << before.join(' ').toStdString();
    ASSERT_THAT(before, testing::SizeIs(2));
    const QString exportsRecord = *recordOfExports;
    const QString left = homePath("exports/.list.csv.00112233445566aa.kestrova-partial");
    QFile half(left);
    ASSERT_TRUE(half.open(QIODevice::WriteOnly) && half.write("half") == 4);
    half.close();

    start();
    EXPECT_FALSE(QFile::exists(left));
    // What the start itself writes is recorded anew.
    EXPECT_THAT(recordsNow(), testing::Not(testing::Contains(exportsRecord)));
}

TEST_F(MainWindow, CallerIdentificationRunsFromTheStartToTheExit)
{
    FakeModem modem;
    modem.answer = [](const QByteArray& line) { return line == "AT#CID=1" ? QByteArray("OK\r\n") : QByteArray(); };
    start();
    ASSERT_TRUE(QTest::qWaitFor([] { return Modem::instance().listening(); }));
    ASSERT_TRUE(exit());
    EXPECT_EQ(Modem::instance().state(), Modem::State::Closed);
    EXPECT_EQ(modem.received(), "AT#CID=1\r\n");
}

TEST_F(MainWindow, CallerIdentificationSwitchedOffLeavesThePortAlone)
{
    FakeModem modem;
    setting::CallerID.set(false);
    start();
    settle();
    EXPECT_EQ(Modem::instance().state(), Modem::State::Closed);
    ASSERT_TRUE(exit());
    EXPECT_EQ(modem.received(), "");
}

TEST_F(MainWindow, TheTodayPageStandsOnTheRootAndAFolderTakesItsPlace)
{
    start();
    const auto& tree = child<QTreeWidget>(*window, "tvFolders");
    const auto& title = child<QLabel>(*window, "lblTitle");
    const auto& print = child<QAction>(*window, "mnuFilePrint");

    // The folder selected by the start is not the one shown, so no folder command may act on it.
    ASSERT_EQ(window->shownContent().page, ShownContent::Page::Today);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    EXPECT_EQ(window->selectedFolderID(), 0);
    EXPECT_EQ(title.text(), "Zudu Today");
    EXPECT_EQ(print.text(), "Print");
    EXPECT_FALSE(offered("mnuPpFolderDelete"));

    const int contacts = gobjSession->GetFolderID4Contacts();
    window->GoToFolder(contacts);
    EXPECT_EQ(window->selectedFolderID(), contacts);
    EXPECT_TRUE(window->shownContent().isListOf(FT_CONTACTS));
    EXPECT_EQ(title.text(), "Kestrova - Contacts");
    EXPECT_EQ(print.text(), "&Print Current Item");
    EXPECT_TRUE(offered("mnuPpFolderDelete"));

    window->ShowTodayPage();
    EXPECT_EQ(window->selectedFolderID(), 0);
    EXPECT_FALSE(window->watchesShownFolder());
}

TEST_F(MainWindow, TheSplitterAndTheLetterStripFollowTheWindow)
{
    setting::SlidebarPos.set(3000);
    setting::MainWidth.set(12000);
    setting::MainHeight.set(7500);
    start();
    window->GoToFolder(gobjSession->GetFolderID4Contacts());
    window->resize(window->width() + 200, window->height() + 150);
    settle();

    // The strip of letter buttons runs the full height of the contact list, also after the window has grown.
    const auto& list = child<QWidget>(*window, "lvContacts");
    const auto& strip = child<QWidget>(*window, "fraFirstLetter");
    EXPECT_GE(strip.height(), list.height() - 3);
    // The stored place is the bar's left edge, counted from the window's edge.
    const auto barLeft = [&] {
        return child<QSplitter>(*window, "imgSplitter").handle(1)->mapTo(window.get(), QPoint()).x();
    };
    const auto contentLeft = [&] { return child<QWidget>(*window, "fraContent").mapTo(window.get(), QPoint()).x(); };
    EXPECT_EQ(barLeft(), 200);

    // A toolbar at the left edge narrows the tree, and leaves the bar and the content where they were.
    const int content = contentLeft();
    const int tree = child<QWidget>(*window, "tvFolders").width();
    child<QAction>(*window, "mnuViewToolbarPos0").trigger();
    settle();
    auto* toolbar = window->findChild<QToolBar*>();
    ASSERT_EQ(window->toolBarArea(toolbar), Qt::LeftToolBarArea);
    EXPECT_EQ(barLeft(), 200);
    EXPECT_EQ(contentLeft(), content);
    EXPECT_LE(child<QWidget>(*window, "tvFolders").width(), tree - toolbar->width());
    child<QAction>(*window, "mnuViewToolbarPos2").trigger();
    settle();
    EXPECT_EQ(barLeft(), 200);

    // Dragged, the bar stops 500 twips from either edge of the window.
    QWidget& handle = *child<QSplitter>(*window, "imgSplitter").handle(1);
    const auto drag = [&](int toX) {
        QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(2, 10));
        QMouseEvent move(QEvent::MouseMove, handle.mapFromGlobal(window->mapToGlobal(QPoint(toX, 100))),
                         window->mapToGlobal(QPoint(toX, 100)), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&handle, &move);
        QTest::mouseRelease(&handle, Qt::LeftButton, {}, handle.mapFromGlobal(window->mapToGlobal(QPoint(toX, 100))));
        settle();
    };
    // The pixel nearest to the stop, which is stored as the stop itself.
    const int stop = (500 + twipsPerPixel / 2) / twipsPerPixel;
    drag(window->width() + 50);
    EXPECT_EQ(barLeft(), window->width() - stop);
    drag(-50);
    EXPECT_EQ(barLeft(), stop);

    ASSERT_TRUE(exit());
    EXPECT_EQ(SettingKey("SlidebarPos").text(), "500");
}

TEST_F(MainWindow, TheBarDraggedToAStopBesideASideToolbarStoresTheStop)
{
    // A toolbar at the edge holds the bar further off than the stop; its place is still counted from the window's
    // edge.
    const struct {
        const char* toolbarPos;
        Qt::ToolBarArea area;
        bool toTheLeft;
    } cases[] = {{"3", Qt::LeftToolBarArea, true}, {"4", Qt::RightToolBarArea, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toolbarPos);
        SettingKey("ToolbarPos").setText(c.toolbarPos);
        setting::SlidebarPos.set(3000);
        setting::MainWidth.set(12000);
        start();
        window->GoToFolder(gobjSession->GetFolderID4Contacts());
        settle();
        auto* toolbar = window->findChild<QToolBar*>("tbToolbar");
        ASSERT_EQ(window->toolBarArea(toolbar), c.area);
        QWidget& handle = *child<QSplitter>(*window, "imgSplitter").handle(1);
        const int toX = c.toTheLeft ? -50 : window->width() + 50;
        QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(2, 10));
        QMouseEvent move(QEvent::MouseMove, handle.mapFromGlobal(window->mapToGlobal(QPoint(toX, 100))),
                         window->mapToGlobal(QPoint(toX, 100)), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&handle, &move);
        QTest::mouseRelease(&handle, Qt::LeftButton, {}, handle.mapFromGlobal(window->mapToGlobal(QPoint(toX, 100))));
        settle();
        // Beside the toolbar, not over it.
        const int barLeft = handle.mapTo(window.get(), QPoint()).x();
        if (c.toTheLeft)
            EXPECT_GE(barLeft, toolbar->width());
        else
            EXPECT_LE(barLeft + handle.width(), toolbar->mapTo(window.get(), QPoint()).x());
        const int width = window->width();
        ASSERT_TRUE(exit());
        window.reset();
        EXPECT_EQ(SettingKey("SlidebarPos").text(), QString::number(c.toTheLeft ? 500 : width * twipsPerPixel - 500));
    }
}

TEST_F(MainWindow, AStoredSplitterPlaceIsKeptUntilTheBarIsDragged)
{
    // One that falls between two pixels, and ones nearer the edge than a drag could bring the bar, as earlier
    // versions stored them.
    for (const char* place : {"2000", "495", "300"}) {
        SettingKey("SlidebarPos").setText(place);
        start();
        window->GoToFolder(gobjSession->GetFolderID4Contacts());
        settle();
        ASSERT_TRUE(exit());
        window.reset();
        EXPECT_EQ(SettingKey("SlidebarPos").text(), place);
    }
}

TEST_F(MainWindow, FitsAShortScreenWithEveryLetterButtonWhole)
{
    // 1280 x 720 at scale factor two, less a title bar of ten.
    const QSize shortScreen(640, 350);
    start();
    window->GoToFolder(gobjSession->GetFolderID4Contacts());
    settle();
    EXPECT_LE(window->minimumSizeHint().height(), shortScreen.height());
    EXPECT_LE(window->minimumSizeHint().width(), shortScreen.width());

    window->resize(window->minimumSizeHint().expandedTo({shortScreen.width(), 0}));
    settle();
    const QRect inside = window->rect();
    for (const auto* button : window->findChildren<QToolButton*>(QRegularExpression("^cmdFirstLetter"))) {
        const QRect place(button->mapTo(window.get(), QPoint()), button->size());
        EXPECT_TRUE(inside.contains(place)) << qPrintable(button->text());
        EXPECT_GE(button->height(), button->fontMetrics().height()) << qPrintable(button->text());
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
            << qPrintable(button->text());
    }
    EXPECT_TRUE(inside.contains(QRect(child<QWidget>(*window, "sbStatusBar").mapTo(window.get(), QPoint()),
                                      child<QWidget>(*window, "sbStatusBar").size())));
    ASSERT_TRUE(exit());
}

TEST_F(MainWindow, AStoredPlaceLargerThanTheScreenIsCutToIt)
{
    setting::MainLeft.set(600);
    setting::MainTop.set(300);
    setting::MainWidth.set(40000);
    setting::MainHeight.set(30000);
    start();
    // Frame and all, as a size stored from a maximised window is the whole screen without the frame.
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    ASSERT_NE(frame, window->geometry());
    EXPECT_EQ(frame.width(), screen.width());
    EXPECT_EQ(frame.height(),
              std::max(screen.height(), window->minimumSizeHint().height() + frame.height() - window->height()));
    EXPECT_TRUE(screen.contains(frame.topLeft()));
    ASSERT_TRUE(exit());
}

TEST_F(MainWindow, GarbageInTheSettingsDoesNotStopTheStart)
{
    const std::pair<const char*, const char*> garbage[] = {
        {"MainLeft", "abc"},          {"MainTop", "1e99"},         {"MainWidth", ""},
        {"MainHeight", "-"},          {"SlidebarPos", "wide"},     {"ToolbarPos", "9"},
        {"ListViewType", "?"},        {"CalendarViewType", "4"},   {"RolodexCriteria", "all"},
        {"LastFolderType", "banana"}, {"StatusBarVisible", "yes"}, {"DefaultView", "x"},
    };
    for (const auto& [key, value] : garbage)
        SettingKey(key).setText(value);

    start();
    ASSERT_TRUE(gobjSession->IsConnected());
    ASSERT_TRUE(exit());

    const std::pair<const char*, const char*> written[] = {
        {"ToolbarPos", "1"},       {"ListViewType", "3"},   {"CalendarViewType", "3"},
        {"StatusBarVisible", "0"}, {"LastFolderType", "4"},
    };
    for (const auto& [key, value] : written)
        EXPECT_EQ(SettingKey(key).text(), value) << key;
}

TEST_F(MainWindow, AFileThatIsNoDatabaseOfOursLeavesAUsableDisconnectedWindow)
{
    setting::DefaultDatabase.set(writeTextFile("notes.mdb"));
    setting::LastDatabase.set(homePath("good.mdb"));
    prompts.expect("Unrecognized database format");
    startWithoutLogin();

    EXPECT_EQ(prompts.shown().back().title, "Connection error");
    EXPECT_FALSE(gobjSession->IsConnected());
    EXPECT_EQ(statusText(), "Not connected");
    for (const char* entry : {"mnuView", "mnuFind", "mnuTools", "mnuFileCloseDB", "mnuFileReconnect", "mnuFolder"})
        EXPECT_FALSE(offered(entry)) << entry;
    EXPECT_TRUE(offered("mnuFileOpenDB"));
    EXPECT_EQ(child<QAction>(*window, "mnuFileOpenDB").text(), "Open &User Data");
    EXPECT_TRUE(child<QAction>(*window, "mnuFileOpenDB").isEnabled());
    EXPECT_FALSE(window->findChild<QToolBar*>("tbToolbar")->isEnabled());

    // The last good file stays the one to try next time.
    ASSERT_TRUE(exit());
    EXPECT_EQ(setting::LastDatabase.stored(), homePath("good.mdb"));
}

TEST_F(MainWindow, ACancelledLoginLeavesTheSessionDisconnected)
{
    start([](QWidget& dialog) { click(dialog, "cmdCancel"); });

    EXPECT_FALSE(gobjSession->IsConnected());
    EXPECT_EQ(statusText(), "Not connected");
    EXPECT_EQ(child<QTreeWidget>(*window, "tvFolders").topLevelItemCount(), 0);
    EXPECT_FALSE(window->watchesShownFolder());
}

TEST_F(MainWindow, AWindowThatStaysOpenCallsTheExitOff)
{
    start();
    setting::AskExit.set(true);
    StubbornWindow editor;
    editor.show();

    const ExpectedDialog question("frmExit", [](QWidget& dialog) { click(dialog, "cmdYes"); });
    EXPECT_FALSE(exit());
    EXPECT_FALSE(gblnExiting);
    EXPECT_TRUE(gobjSession->IsConnected());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(setting::LastDatabase.exists());

    editor.hide();
    const ExpectedDialog again("frmExit", [](QWidget& dialog) { click(dialog, "cmdYes"); });
    EXPECT_TRUE(exit());
    EXPECT_FALSE(gobjSession->IsConnected());
}

TEST_F(MainWindow, TheViewTogglesOutliveTheRun)
{
    start();
    for (const char* entry : {"mnuViewToolbarPos0", "mnuViewStatusBar", "mnuViewDateSelector", "mnuViewToolbar"})
        click(*window, entry);
    auto* toolbar = window->findChild<QToolBar*>("tbToolbar");
    EXPECT_EQ(window->toolBarArea(toolbar), Qt::LeftToolBarArea);
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(offered("mnuViewToolbarPosition"));
    EXPECT_TRUE(child<QAction>(*window, "mnuViewToolbarPos0").isChecked());
    EXPECT_FALSE(child<QAction>(*window, "mnuViewToolbarPos2").isChecked());
    ASSERT_TRUE(exit());

    const std::pair<const char*, const char*> written[] = {
        {"ToolbarPos", "3"},          {"ToolbarVisible", "0"},          {"StatusBarVisible", "0"},
        {"DateSelectorVisible", "0"}, {"CALENDARCONTACTSVISIBLE", "1"},
    };
    for (const auto& [key, value] : written)
        EXPECT_EQ(SettingKey(key).text(), value) << key;

    window.reset();
    start();
    EXPECT_EQ(window->toolBarArea(toolbar = window->findChild<QToolBar*>("tbToolbar")), Qt::LeftToolBarArea);
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(child<QAction>(*window, "mnuViewToolbar").isChecked());
    EXPECT_FALSE(child<QAction>(*window, "mnuViewStatusBar").isChecked());
    EXPECT_TRUE(child<QAction>(*window, "mnuViewContactsList").isChecked());
}

TEST_F(MainWindow, AMinimisedWindowStaysReachableWithoutANotificationArea)
{
    setting::ShowInTaskBar.set(false);
    start();
    window->showMinimized();
    settle();
    EXPECT_TRUE(window->isVisible());

    // A minimised window keeps the place, size and views it had: the exit writes none of them.
    const char* const kept[] = {"MainLeft",       "MainWidth",        "CalendarViewType", "LastFolderType",
                                "ToolbarVisible", "StatusBarVisible", "SlidebarPos"};
    for (const char* key : kept)
        SettingKey(key).setText("as before");
    ASSERT_TRUE(exit());
    for (const char* key : kept)
        EXPECT_EQ(SettingKey(key).text(), "as before") << key;
    EXPECT_EQ(setting::LastDatabase.stored(), localDatabasePath());
}

TEST_F(MainWindow, TheRemindersTickEveryMinute)
{
    start();
    for (const char* timer : {"tmAlarm", "tmEvent"}) {
        EXPECT_TRUE(child<QTimer>(*window, timer).isActive()) << timer;
        EXPECT_EQ(child<QTimer>(*window, timer).interval(), 60'000) << timer;
    }
}

/// An event from nine to ten today in the calendar that "All Events" gathers.
std::shared_ptr<CEvent> storeDentistToday()
{
    const auto event = gobjSession->CreateEvent();
    event->SetFolderID(gobjSession->GetFolder(gobjSession->GetFolderID4AllEvents())->ParentID());
    event->SetText("Dentist");
    event->SetStartDate(Clock::today().addSeconds(9 * 3600));
    event->SetEndDate(Clock::today().addSeconds(10 * 3600));
    EXPECT_TRUE(event->Save());
    return event;
}

TEST_F(MainWindow, TheTodayPageIsFilledAnewWhenShownAgain)
{
    start();
    storeDentistToday();
    auto& page = child<QTextBrowser>(*window, "wbToday");
    EXPECT_FALSE(page.toPlainText().contains("Dentist"));
    click(*window, "mnuToday");
    EXPECT_TRUE(page.toPlainText().contains("Dentist")) << "shown again, the page is filled anew";
}

TEST_F(MainWindow, AnEventSavedInItsEditorShowsOnTheTodayPageAtOnce)
{
    start();
    const int id = storeDentistToday()->ID();
    auto& page = child<QTextBrowser>(*window, "wbToday");
    click(*window, "mnuToday");
    ASSERT_TRUE(page.toPlainText().contains("Dentist"));

    window->openItem(FT_EVENTS, id);
    typeInto(openWindow("frmEvent"), "txtText", "Optician");
    click(openWindow("frmEvent"), "cmdOK");
    settle();
    EXPECT_EQ(window->shownContent().page, ShownContent::Page::Today);
    EXPECT_TRUE(page.toPlainText().contains("Optician")) << page.toPlainText().toStdString();
}

TEST_F(MainWindow, TheTodayPageLetsItsListsGoWhileAFolderTakesItsPlace)
{
    start();
    storeDentistToday();
    auto& page = child<QTextBrowser>(*window, "wbToday");
    click(*window, "mnuToday");
    ASSERT_TRUE(page.toPlainText().contains("Dentist"));

    window->GoToFolder(gobjSession->GetFolderID4Contacts());
    EXPECT_TRUE(page.document()->isEmpty()) << "a hidden page holds none of its lists";
    click(*window, "mnuToday");
    EXPECT_TRUE(page.toPlainText().contains("Dentist"));
}

TEST_F(MainWindow, TheTodayPageComesBackScrolledAsFarAsItWasLeft)
{
    start();
    for (int index = 0; index < 60; ++index)
        storeDentistToday();
    auto& page = child<QTextBrowser>(*window, "wbToday");
    click(*window, "mnuToday");
    ASSERT_GT(page.verticalScrollBar()->maximum(), 0) << "the page is to be longer than its window";
    page.setFocus();
    QTest::keyClick(&page, Qt::Key_PageDown);
    const int scrolled = page.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    window->GoToFolder(gobjSession->GetFolderID4Contacts());
    click(*window, "mnuToday");
    EXPECT_EQ(page.verticalScrollBar()->value(), scrolled);
}

TEST_F(MainWindow, TheTodayPageLeadsToItsItemsAndFolders)
{
    start();
    const auto event = storeDentistToday();
    auto& page = child<QTextBrowser>(*window, "wbToday");
    emit page.anchorClicked(QUrl(QString("javascript:OpenItem('E%1,%2');").arg(event->ID()).arg(event->FolderID())));
    EXPECT_TRUE(window->shownContent().isListOf(FT_EVENTS));
    EXPECT_EQ(window->listedItems().current, event->ID());
    EXPECT_EQ(window->calendarViewType(), CalendarViewType::EventsList);

    window->ShowTodayPage();
    emit page.anchorClicked(QUrl("click:ancContacts"));
    EXPECT_EQ(window->selectedFolderID(), gobjSession->GetFolderID4Contacts());
}

TEST_F(MainWindow, ADueAlarmPopsUpWhileTheWindowIsHidden)
{
    const RecordingPlayer player;
    start();
    const auto alarm = gobjSession->CreateAlarm();
    CFolders folders;
    ASSERT_TRUE(gobjSession->LoadFoldersWithCriteria(folders, "FLD_Type = 6"));
    alarm->SetFolderID((*folders.begin())->ID());
    alarm->SetText("Stretch");
    alarm->SetStartDate(at("2027-03-10 09:00"));
    ASSERT_TRUE(alarm->Save());

    window->hide();
    Clock::set(at("2027-03-10 09:00:30"));
    child<Ticker>(*window, "tmAlarm").tick();
    settle();
    EXPECT_TRUE(openWindow("frmAlarmPopup").isVisible());
    child<Ticker>(*window, "tmAlarm").tick();
    EXPECT_EQ(openWindows("frmAlarmPopup").size(), 1) << "once";
    click(openWindow("frmAlarmPopup"), "cmdDismiss");
}

TEST_F(MainWindow, TheContactsMenuOffersItsEntriesInOrder)
{
    start();
    QStringList captions;
    for (const QAction* entry : child<QAction>(*window, "mnuContacts").menu()->actions())
        captions << (entry->isSeparator() ? "-" : entry->text());
    EXPECT_EQ(captions, QStringList({"&New Contact",
                                     "New From Sa&me Company",
                                     "&Edit Contact",
                                     "&Delete Contact",
                                     "-",
                                     "Dupl&icate Contact",
                                     "Mo&ve To Folder",
                                     "Copy",
                                     "-",
                                     "&Letter To Contact",
                                     "Envelope &To  Contact",
                                     "-",
                                     "&Forward Contact",
                                     "-",
                                     "&Call",
                                     "Fa&x",
                                     "Find Call Notes",
                                     "-",
                                     "Go To Contact &Web Page",
                                     "&Send Email To Contact",
                                     "-",
                                     "Print C&ontact",
                                     "&Print Contact List",
                                     "-",
                                     "Find Contact In The Same Compan&y",
                                     "-",
                                     "Expo&rt Contacts"}));
}

TEST_F(MainWindow, TheContactsMenuLeadsToAColleagueInAFolderNeverOpened)
{
    start();
    const int contacts = gobjSession->GetFolderID4Contacts();
    const auto folder = addFolder("Clients", FT_CONTACTS, contacts);
    const auto add = [](const QString& first, int folderID) {
        const auto contact = gobjSession->require(gobjSession->CreateContact());
        contact->SetFirstName(first);
        contact->SetCompany("Acme");
        contact->SetFolderID(folderID);
        gobjSession->require(contact->Save());
        return contact->ID();
    };
    add("Ann", contacts);
    add("Cy", folder->ID());
    const int bo = add("Bo", folder->ID());

    window->GoToFolder(contacts);
    window->selectRow(0);
    for (const char* entry : {"mnuContactsFindSameCo", "mnuContactsLetter", "Letter"})
        EXPECT_TRUE(child<QAction>(*window, entry).isEnabled()) << entry;
    {
        const ExpectedDialog choosing("frmSameCompany", [](QWidget& dialog) {
            auto& list = child<QListWidget>(dialog, "lstContacts");
            list.setCurrentItem(list.findItems("Bo", Qt::MatchExactly).value(0));
            click(dialog, "cmdOK");
        });
        click(*window, "mnuContactsFindSameCo");
    }
    EXPECT_EQ(window->selectedFolderID(), folder->ID());
    EXPECT_EQ(window->listedItems().selected, QList<int>({bo}));
}

TEST_F(MainWindow, EveryEntryHasACommand)
{
    start();
    using Page = ShownContent::Page;
    std::vector<ActionFacts> situations{{}, {.connected = true, .administrator = true, .shown = {Page::Today}}};
    for (const FolderType type : {FT_CONTACTS, FT_TASKS, FT_Notes, FT_EVENTS, FT_ALARMS})
        situations.push_back({.connected = true, .administrator = true, .shown = {Page::List, type}});
    situations.push_back({.connected = true, .shown = {Page::Calendar, FT_EVENTS}, .withinCalendar = true});

    // A hidden entry is disabled too, so each is looked at where it is offered.
    auto& actions = *window->findChild<Actions*>();
    QSet<QString> runnable;
    for (const ActionFacts& facts : situations) {
        actions.setFacts(facts);
        for (const QAction* action : window->findChildren<QAction*>()) {
            if (action->isEnabled())
                runnable << action->objectName();
        }
    }
    QStringList unbound;
    for (const QAction* action : window->findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (!name.isEmpty() && !runnable.contains(name))
            unbound << name;
    }
    EXPECT_THAT(unbound, testing::IsEmpty());
}

TEST_F(MainWindow, TheItemTypeButtonStepsThroughTheKinds)
{
    start();
    QList<int> shown;
    for (int press = 0; press < 6; ++press) {
        child<QAction>(*window, "Item").trigger();
        shown << window->shownContent().type;
    }
    EXPECT_THAT(shown, testing::ElementsAre(FT_CONTACTS, FT_Notes, FT_TASKS, FT_ALARMS, FT_EVENTS, FT_CONTACTS));

    child<QAction>(*window, "Alarms").trigger();
    EXPECT_TRUE(window->shownContent().isListOf(FT_ALARMS));
}

TEST_F(MainWindow, AColumnDraggedToTheFrontOfAListComesFirstAtTheNextStart)
{
    start();
    child<QAction>(*window, "Notes").trigger();
    settle();
    QHeaderView& header = *child<QWidget>(*window, "lvNotes").findChild<QTreeView*>()->header();
    const int text = header.logicalIndex(1);
    const int y = header.height() / 2;
    dragWithMouse(*header.viewport(), {header.sectionViewportPosition(text) + 10, y}, {2, y});
    ASSERT_TRUE(exit());
    EXPECT_EQ(setting::Fields4Lists[3].stored(), ";NOT_Text;NOT_Title;CAT_Name;");
}

TEST_F(MainWindow, ANewFolderLeavesTheTitleToTheFolderOnShow)
{
    start();
    child<QAction>(*window, "Notes").trigger();
    settle();
    const int notes = window->selectedFolderID();
    const auto& title = child<QLabel>(*window, "lblTitle");
    ASSERT_EQ(title.text(), "Kestrova - Notes");

    const ExpectedDialog dialog("frmFolder", [](QWidget& box) {
        typeInto(box, "txtName", "Z");
        QTest::keyClick(&child(box, "txtName"), Qt::Key_Return);
    });
    click(*window, "mnuFolderNew");
    settle();
    const auto& tree = child<FolderView>(*window, "tvFolders");
    const QTreeWidgetItem& last = *tree.node(notes)->child(tree.node(notes)->childCount() - 1);
    ASSERT_EQ(last.text(0), "Z");
    EXPECT_EQ(window->selectedFolderID(), notes);
    EXPECT_EQ(window->shownFolderID(), notes);
    EXPECT_EQ(title.text(), "Kestrova - Notes");
}

TEST_F(MainWindow, TheMatchesListOpensItsItemWhateverTheWindowShowsMeanwhile)
{
    start();
    const auto note = findCallFromBert();
    EXPECT_EQ(window->selectedFolderID(), note->FolderID());
    EXPECT_EQ(window->listedItems().current, note->ID());
    EXPECT_TRUE(openWindows("frmNote").isEmpty()) << "the hit is selected, not opened";

    // Inset by 100 twips from the main window's left edge and from its status bar.
    QWidget& list = openWindow("frmFindList");
    const int inset = 100 / twipsPerPixel;
    EXPECT_EQ(list.frameGeometry().left(), window->frameGeometry().left() + inset);
    EXPECT_EQ(list.frameGeometry().bottom() + 1,
              child<QWidget>(*window, "sbStatusBar").mapToGlobal(QPoint()).y() - inset);

    window->ShowTodayPage();
    auto& matches = child<QTreeWidget>(list, "lvMatches");
    ASSERT_EQ(matches.topLevelItemCount(), 1);
    matches.setCurrentItem(matches.topLevelItem(0));
    QTest::keyClick(&matches, Qt::Key_Return);
    EXPECT_EQ(window->selectedFolderID(), note->FolderID());
    EXPECT_EQ(window->listedItems().current, note->ID());
    ASSERT_EQ(openWindows("frmNote").size(), 1);
    openWindow("frmNote").close();
}

TEST_F(MainWindow, AltDInTheMatchesListPressesDisplayNotTheFindMenu)
{
    start();
    const auto note = findCallFromBert();
    QWidget& list = openWindow("frmFindList");
    window->ShowTodayPage();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    auto& matches = child<QTreeWidget>(list, "lvMatches");
    matches.setCurrentItem(matches.topLevelItem(0));
    matches.setFocus();
    QTest::keyClick(&matches, Qt::Key_D, Qt::AltModifier);
    QTest::qWait(300);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window->listedItems().current, note->ID());
}

TEST_F(MainWindow, TheLetterButtonsSelectByTheChosenNameAndTheChoiceOutlivesTheRun)
{
    start();
    const int contacts = gobjSession->GetFolderID4Contacts();
    const int smith = addContact("Anna", "Smith");
    const int stone = addContact("Sam", "Stone");
    window->GoToFolder(contacts);

    // The rule itself is the list's; here the buttons reach it. "S" is button 18, "0-9" button 26.
    const auto selectedBy = [this](const char* criterion, int letter) {
        click(*window, criterion);
        click(*window, "cmdFirstLetter" + QString::number(letter));
        QList<int> selected = window->listedItems().selected;
        std::ranges::sort(selected);
        return selected;
    };
    EXPECT_EQ(selectedBy("rbContactCriteria1", 18), QList<int>({smith, stone}));
    EXPECT_EQ(selectedBy("rbContactCriteria0", 18), QList<int>({stone}));
    EXPECT_EQ(selectedBy("rbContactCriteria0", 26), QList<int>());

    ASSERT_TRUE(exit());
    EXPECT_EQ(setting::RolodexCriteria(), 0);
    window.reset();
    start();
    EXPECT_TRUE(child<QAbstractButton>(*window, "rbContactCriteria0").isChecked());
}

TEST_F(MainWindow, DeletingContactsFromTheListAsksAboutThoseThatAnotherUserChangedSinceTheListReadThem)
{
    start();
    setting::DeleteConfirmation.set(false);
    const int contacts = gobjSession->GetFolderID4Contacts();
    const int ames = addContact("Abel", "Ames");
    const int brandt = addContact("Bea", "Brandt");
    const int cole = addContact("Cy", "Cole");
    window->GoToFolder(contacts);
    QWidget* view = child<QWidget>(*window, "lvContacts").focusProxy();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(window->listedItems().selected.size(), 3);

    // A name that the list shows counts in the same second; the notes, which it did not read, through the stamp of
    // a later save.
    const auto other = std::make_shared<CSession>();
    other->Connect2Database(gstrDatabasePath, "sa", setting::DatabasePassword());
    other->SetUserID(1);
    other->SetAdministratorRights();
    const auto renamed = other->require(other->GetContact(ames));
    renamed->SetFirstName("Abe");
    ASSERT_TRUE(renamed->Save());
    Clock::set(Clock::now().addSeconds(1));
    const auto noted = other->require(other->GetContact(cole));
    noted->SetNotes("Call back");
    ASSERT_TRUE(noted->Save());

    prompts.expect("The data was modified.", QMessageBox::Ok);
    prompts.expect("The data was modified.", QMessageBox::Cancel);
    QTest::keyClick(view, Qt::Key_Delete);
    settle();
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].title, "Data changed for Ames, Abel");
    EXPECT_EQ(prompts.shown()[1].title, "Data changed for Cole, Cy");
    EXPECT_NE(gobjSession->GetContact(ames), nullptr) << "its stored version was chosen";
    EXPECT_EQ(gobjSession->GetContact(brandt), nullptr);
    EXPECT_EQ(gobjSession->GetContact(cole), nullptr);
    EXPECT_EQ(window->listedItems().all, QList<int>{ames});
}

TEST_F(MainWindow, TheDeleteKeyAndTheRightButtonOfAListWorkItsKindsCommands)
{
    start();
    setting::DeleteConfirmation.set(false);
    const int contacts = gobjSession->GetFolderID4Contacts();
    const auto contact = gobjSession->require(gobjSession->CreateContact());
    contact->SetFirstName("Ann");
    contact->SetFolderID(contacts);
    gobjSession->require(contact->Save());
    window->GoToFolder(contacts);
    window->selectRow(0);

    auto& list = child<QWidget>(*window, "lvContacts");
    QWidget* view = list.focusProxy();
    ASSERT_NE(view, nullptr);
    auto* area = qobject_cast<QAbstractScrollArea*>(view);
    ASSERT_NE(area, nullptr);
    // Below the rows: the menu comes wherever the button is released.
    const QPoint place(5, area->viewport()->height() - 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, place, area->viewport()->mapToGlobal(place));
    QApplication::sendEvent(area->viewport(), &rightClick);
    QMenu* menu = child<QAction>(*window, "mnuContacts").menu();
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(gobjSession->GetContact(contact->ID()), nullptr);
    EXPECT_TRUE(window->listedItems().all.isEmpty());
}

namespace {

int folderNamed(FolderType type, const QString& name)
{
    CFolders folders;
    EXPECT_TRUE(gobjSession->LoadFoldersWithCriteria(folders, "FLD_Type = ? AND FLD_Name = ?", {int(type), name}));
    return folders.empty() ? 0 : (*folders.begin())->ID();
}

void clickNode(QTreeWidget& tree, int folderID)
{
    QTreeWidgetItem* node = static_cast<FolderView&>(tree).node(folderID);
    ASSERT_NE(node, nullptr);
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
    settle();
}

} // namespace

TEST_F(MainWindow, ContactsListedInPartAreMovedDroppedAndDuplicatedWhole)
{
    start();
    setting::DeleteConfirmation.set(false);
    const int contacts = gobjSession->GetFolderID4Contacts();
    const auto clients = addFolder("Clients", FT_CONTACTS);
    child<FolderTree>(*window, "tvFolders").AddFolderInTreeView(*clients);
    const auto contact = gobjSession->require(gobjSession->CreateContact());
    contact->SetLastName("Miller");
    contact->SetEmail("ann@example.com");
    contact->SetNotes("met at the fair");
    contact->SetFolderID(contacts);
    gobjSession->require(contact->Save());
    const auto stored = [&] {
        return rowsOf(gobjSession->database(), "SELECT CNT_FolderID, CNT_LastName, CNT_Email, CNT_Notes FROM Contacts");
    };
    const auto row = [&](int folder) { return QString("%1|Miller|ann@example.com|met at the fair").arg(folder); };

    // The list reads only the columns that it shows.
    window->GoToFolder(contacts);
    window->selectRow(0);
    {
        const ExpectedDialog picking("frmFolderMove", [&](QWidget& box) {
            auto& picker = child<FolderView>(box, "tvFolders");
            ASSERT_TRUE(picker.LoadFolderInTreeView(clients->ID()));
            picker.setCurrentItem(picker.node(clients->ID()));
            click(box, "cmdOK");
        });
        click(*window, "mnuContactsAction1");
        settle();
    }
    EXPECT_THAT(stored(), testing::ElementsAre(row(clients->ID())));

    window->GoToFolder(clients->ID());
    window->selectRow(0);
    child<FolderTree>(*window, "tvFolders").drop("C" + QString::number(contact->ID()), contacts);
    settle();
    EXPECT_THAT(stored(), testing::ElementsAre(row(contacts)));

    window->GoToFolder(contacts);
    window->selectRow(0);
    click(*window, "mnuContactsAction0");
    click(openWindow("frmContact"), "cmdOK");
    settle();
    EXPECT_THAT(stored(), testing::ElementsAre(row(contacts), row(contacts)));
}

TEST_F(MainWindow, ASavedItemReloadsTheShownListWithItsSelectionWhereverTheTreeHasGone)
{
    start();
    const int notes = folderNamed(FT_Notes, "Notes");
    const auto ideas = addFolder("Ideas", FT_Notes, notes);
    QList<int> ids;
    for (const char* title : {"a", "b", "c"}) {
        const auto note = gobjSession->require(gobjSession->CreateNote());
        note->SetTitle(title);
        note->SetFolderID(notes);
        gobjSession->require(note->Save());
        ids << note->ID();
    }
    window->GoToFolder(ideas->ID());
    window->GoToFolder(notes);
    auto& list = child<ItemList>(*window, "lvNotes");
    list.selectRows([&](int row) { return list.model().idAt(row) != ids[1]; });

    // A click selects a folder that another user has deleted; the notes stay on show.
    ASSERT_TRUE(gobjSession->DeleteFolder(ideas->ID()));
    prompts.expect(folderDeletedText);
    clickNode(child<QTreeWidget>(*window, "tvFolders"), ideas->ID());
    ASSERT_EQ(window->selectedFolderID(), ideas->ID());

    window->openItem(FT_Notes, ids[1]);
    typeInto(openWindow("frmNote"), "txtTitle", "b, changed");
    click(openWindow("frmNote"), "cmdOK");
    settle();
    EXPECT_EQ(window->shownFolderID(), notes);
    EXPECT_EQ(list.model().textAt(1, 0), "b, changed");
    EXPECT_EQ(window->listedItems().selected, QList<int>({ids[0], ids[2]}));
}

TEST_F(MainWindow, AnotherCalendarViewShowsTheCalendarAgainWhereAClickGoesToTheDefaultView)
{
    start();
    const int calendar = folderNamed(FT_EVENTS, "Calendar");
    const int birthdays = folderNamed(FT_EVENTS, "Birthdays");
    setting::DefaultView.set(birthdays);
    window->GoToFolder(calendar);
    ASSERT_EQ(window->shownFolderID(), calendar);

    // Collapsed by the key, the calendar folder stays the one on show.
    auto& tree = child<FolderView>(*window, "tvFolders");
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Left);
    ASSERT_FALSE(tree.node(calendar)->isExpanded());
    click(*window, "mnuViewCalendarType2");
    EXPECT_EQ(window->calendarViewType(), CalendarViewType::Weekly);
    EXPECT_EQ(window->shownFolderID(), calendar);
    EXPECT_EQ(window->selectedFolderID(), calendar);
    EXPECT_EQ(child<QLabel>(*window, "lblTitle").text(), "Kestrova - Calendar");
    EXPECT_TRUE(child<QWidget>(*window, "dgDays").isVisible());

    clickNode(tree, calendar);
    EXPECT_EQ(window->shownFolderID(), birthdays);
}

TEST_F(MainWindow, DeletingTheShownFolderShowsItsParent)
{
    start();
    setting::DeleteConfirmation.set(false);
    const int notes = folderNamed(FT_Notes, "Notes");
    const struct {
        const char* name;
        int parent;
        const char* title;
    } cases[] = {{"Work", notes, "Kestrova - Notes"}, {"Home", 0, "Zudu Today"}};
    for (const auto& c : cases) {
        const auto folder = addFolder(c.name, FT_Notes, c.parent);
        window->GoToFolder(folder->ID());
        ASSERT_EQ(window->shownFolderID(), folder->ID()) << c.name;

        auto& tree = child<QTreeWidget>(*window, "tvFolders");
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Delete);
        settle();
        EXPECT_EQ(window->selectedFolderID(), c.parent) << c.name;
        EXPECT_EQ(window->shownContent().page, c.parent ? ShownContent::Page::List : ShownContent::Page::Today)
            << c.name;
        EXPECT_EQ(window->shownFolderID(), c.parent) << c.name;
        EXPECT_EQ(child<QLabel>(*window, "lblTitle").text(), c.title) << c.name;
    }
}

TEST_F(MainWindow, AFolderThatAnotherUserDeletedWhileItsPropertiesWereOpenIsNotSavedAndLeavesTheTree)
{
    start();
    const int notes = folderNamed(FT_Notes, "Notes");
    const struct {
        const char* parent;
        /// Whether the other user deletes the parent, and so the folder with it.
        bool withParent;
        const char* title;
    } cases[] = {{"Projects", false, "Notes - Projects"}, {"Plans", true, "Kestrova - Notes"}};
    for (const auto& c : cases) {
        const int projects = addFolder(c.parent, FT_Notes, notes)->ID();
        const int work = addFolder("Work", FT_Notes, projects)->ID();
        window->GoToFolder(work);
        ASSERT_EQ(child<QLabel>(*window, "lblTitle").text(), c.parent + QString(" - Work")) << c.parent;

        bool stayedOpen = false;
        {
            const ExpectedDialog properties("frmFolder", [&](QWidget& box) {
                const auto other = std::make_shared<CSession>();
                ASSERT_TRUE(other->Connect2Database(gobjSession->database().path(), "sa", setting::DatabasePassword()));
                other->SetAdministratorRights();
                ASSERT_TRUE(other->DeleteFolder(c.withParent ? projects : work));
                typeInto(box, "txtName", "Office");
                prompts.expect("This folder was deleted by another user.");
                QTest::mouseClick(&child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
                stayedOpen = box.isVisible();
                click(box, "cmdCancel");
            });
            click(*window, "mnuFolderProperties");
        }
        settle();
        EXPECT_TRUE(stayedOpen) << c.parent;
        EXPECT_TRUE(rowsOf(gobjSession->database(), "SELECT FLD_ID FROM Folders WHERE FLD_Name IN ('Work', 'Office')")
                        .isEmpty())
            << c.parent;
        const auto& tree = child<FolderView>(*window, "tvFolders");
        EXPECT_EQ(tree.node(work), nullptr) << c.parent;
        EXPECT_TRUE(tree.findItems("Office", Qt::MatchExactly | Qt::MatchRecursive).isEmpty()) << c.parent;
        const int shown = c.withParent ? notes : projects;
        EXPECT_EQ(window->selectedFolderID(), shown) << c.parent;
        EXPECT_EQ(window->shownFolderID(), shown) << c.parent;
        EXPECT_EQ(child<QLabel>(*window, "lblTitle").text(), c.title) << c.parent;
    }
}

TEST_F(MainWindow, AnItemDroppedOnAnotherFolderLeavesTheShownListWhereAClickGoesToTheDefaultView)
{
    start();
    const int calendar = folderNamed(FT_EVENTS, "Calendar");
    const auto trips = addFolder("Trips", FT_EVENTS);
    auto& tree = child<FolderTree>(*window, "tvFolders");
    tree.AddFolderInTreeView(*trips);
    const auto event = gobjSession->require(gobjSession->CreateEvent());
    event->SetText("Flight");
    event->SetFolderID(calendar);
    event->SetStartDate(Clock::today().addSeconds(9 * 3600));
    event->SetEndDate(Clock::today().addSeconds(10 * 3600));
    gobjSession->require(event->Save());
    click(*window, "mnuViewCalendarType5");
    window->GoToFolder(calendar);
    setting::DefaultView.set(folderNamed(FT_EVENTS, "Birthdays"));
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Left);
    ASSERT_FALSE(tree.node(calendar)->isExpanded());
    ASSERT_TRUE(window->listedItems().all.contains(event->ID()));

    // What a drop of the list's row on the folder's node does, once the drag has let go of the mouse.
    tree.drop("E" + QString::number(event->ID()), trips->ID());
    settle();
    EXPECT_EQ(gobjSession->GetEvent(event->ID())->FolderID(), trips->ID());
    EXPECT_EQ(window->shownFolderID(), calendar);
    EXPECT_FALSE(window->listedItems().all.contains(event->ID()));
    EXPECT_EQ(child<QLabel>(*window, "lblTitle").text(), "Kestrova - Calendar");
}

namespace {

/// Another user, on the same file, a minute later.
std::shared_ptr<CSession> anotherUserAMinuteLater()
{
    Clock::set(Clock::now().addMinutes(1));
    auto other = std::make_shared<CSession>();
    other->Connect2Database(gstrDatabasePath, "sa", setting::DatabasePassword());
    other->SetUserID(1);
    other->SetAdministratorRights();
    return other;
}

int addNote(CSession& session, const QString& title, int folderID)
{
    const auto note = session.require(session.CreateNote());
    note->SetTitle(title);
    note->SetFolderID(folderID);
    session.require(note->Save());
    return note->ID();
}

} // namespace

TEST_F(MainWindow, AFolderWhoseItemsCannotBeLoadedIsTheOneThatTheTitleNames)
{
    start();
    const int notes = folderNamed(FT_Notes, "Notes");
    addNote(*gobjSession, "kept", notes);
    const auto ideas = addFolder("Ideas", FT_Notes, notes);
    auto& tree = child<FolderTree>(*window, "tvFolders");
    tree.AddFolderInTreeView(*ideas);
    clickNode(tree, notes);
    const auto& title = child<QLabel>(*window, "lblTitle");
    ASSERT_EQ(title.text(), "Kestrova - Notes");

    gobjSession->database().execute("ALTER TABLE Notes RENAME TO NotesElsewhere");
    prompts.expect("Error");
    clickNode(tree, ideas->ID());
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(window->selectedFolderID(), ideas->ID());
    EXPECT_EQ(window->shownFolderID(), ideas->ID());
    EXPECT_FALSE(window->watchesShownFolder());
    EXPECT_TRUE(window->listedItems().all.isEmpty());
    EXPECT_EQ(title.text(), "Notes - Ideas") << "the list on show is that of Ideas, empty as it could not be loaded";

    // Once the items can be read again, the same folder comes back whole.
    gobjSession->database().execute("ALTER TABLE NotesElsewhere RENAME TO Notes");
    clickNode(tree, notes);
    EXPECT_EQ(title.text(), "Kestrova - Notes");
    EXPECT_EQ(window->listedItems().all.size(), 1);
}

TEST_F(MainWindow, AfterADeclinedReloadASaveAndRefreshStillShowTheFolder)
{
    setting::ListRefreshInterval.set(1);
    start();
    const int notes = folderNamed(FT_Notes, "Notes");
    const int first = addNote(*gobjSession, "a", notes);
    addNote(*gobjSession, "b", notes);
    window->GoToFolder(notes);
    auto& list = child<ItemList>(*window, "lvNotes");
    ASSERT_EQ(list.model().rowCount(), 2);

    addNote(*anotherUserAMinuteLater(), "c", notes);
    prompts.expect("This folder was modified by another user. Do you want to reload your data?", QMessageBox::No);
    auto& watch = *window->findChild<ContentWatch*>();
    for (int tick = 0; tick < 6; ++tick)
        watch.tick();
    ASSERT_EQ(prompts.shown().size(), 1u);
    ASSERT_EQ(list.model().rowCount(), 2) << "declined";
    EXPECT_FALSE(window->watchesShownFolder());
    EXPECT_EQ(window->shownFolderID(), notes);

    window->openItem(FT_Notes, first);
    typeInto(openWindow("frmNote"), "txtTitle", "a, changed");
    click(openWindow("frmNote"), "cmdOK");
    settle();
    ASSERT_GE(list.model().rowCount(), 2);
    EXPECT_EQ(list.model().textAt(0, 0), "a, changed");
    EXPECT_EQ(child<QLabel>(*window, "lblTitle").text(), "Kestrova - Notes");

    click(*window, "mnuViewRefresh");
    settle();
    EXPECT_TRUE(window->shownContent().isListOf(FT_Notes));
    EXPECT_EQ(list.model().rowCount(), 3);
    EXPECT_EQ(child<QLabel>(*window, "lblTitle").text(), "Kestrova - Notes");
    EXPECT_TRUE(window->watchesShownFolder());
}

TEST_F(MainWindow, AnotherUsersChangeJustBeforeOurSaveStillBringsTheQuestion)
{
    setting::ListRefreshInterval.set(1);
    start();
    const int notes = folderNamed(FT_Notes, "Notes");
    const int first = addNote(*gobjSession, "a", notes);
    const int second = addNote(*gobjSession, "b", notes);
    window->GoToFolder(notes);
    auto& list = child<ItemList>(*window, "lvNotes");
    ASSERT_EQ(list.model().rowCount(), 2);
    auto& watch = *window->findChild<ContentWatch*>();
    const auto tickAMinute = [&] {
        for (int tick = 0; tick < 6; ++tick)
            watch.tick();
    };

    // Our own save alone is no news.
    Clock::set(Clock::now().addMinutes(1));
    window->openItem(FT_Notes, second);
    typeInto(openWindow("frmNote"), "txtTitle", "b, changed");
    click(openWindow("frmNote"), "cmdOK");
    settle();
    tickAMinute();
    ASSERT_TRUE(prompts.shown().empty());

    const int theirs = addNote(*anotherUserAMinuteLater(), "c", notes);
    window->openItem(FT_Notes, first);
    typeInto(openWindow("frmNote"), "txtTitle", "a, changed");
    click(openWindow("frmNote"), "cmdOK");
    settle();
    ASSERT_EQ(list.model().rowCount(), 2) << "our save shows its own row alone";

    prompts.expect("This folder was modified by another user. Do you want to reload your data?", QMessageBox::Yes);
    tickAMinute();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_GE(list.model().rowOf(theirs), 0);
    EXPECT_EQ(list.model().rowCount(), 3);
    tickAMinute();
    EXPECT_EQ(prompts.shown().size(), 1u) << "asked once";
}

TEST_F(MainWindow, ASavedContactTakesItsSortedRowWithoutTheFolderReadAgain)
{
    setting::ListRefreshInterval.set(1);
    start();
    const int contacts = gobjSession->GetFolderID4Contacts();
    QList<int> ids;
    for (int index = 0; index < 80; ++index) {
        const QString number = QString("%1").arg(index, 2, 10, QChar('0'));
        ids << addContact("First " + number, "Last " + number);
    }
    window->GoToFolder(contacts);
    auto& list = child<ItemList>(*window, "lvContacts");
    auto& scrollBar = *list.view()->verticalScrollBar();
    ASSERT_GT(scrollBar.maximum(), 0) << "the list is to be longer than its window";
    const int changed = ids[40];
    const int other = ids[70];
    list.selectRows([&](int row) { return list.model().idAt(row) == changed || list.model().idAt(row) == other; });
    scrollBar.setValue(scrollBar.maximum() / 2);
    const int scrolled = scrollBar.value();
    const QSignalSpy resets(&list.model(), &QAbstractItemModel::modelReset);

    window->openItem(FT_CONTACTS, changed);
    typeInto(openWindow("frmContact"), "txtFirstName", "Aaron");
    typeInto(openWindow("frmContact"), "txtLastName", "Zimmer");
    click(openWindow("frmContact"), "cmdOK");
    settle();
    EXPECT_EQ(resets.size(), 0) << "the folder was read again";
    EXPECT_EQ(scrollBar.value(), scrolled);
    QList<int> selected = window->listedItems().selected;
    std::ranges::sort(selected);
    EXPECT_EQ(selected, QList<int>({changed, other}));
    const int row = list.model().rowOf(changed);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(list.model().textAt(row, 0).contains("Zimmer") || list.model().textAt(row, 0).contains("Aaron"));
    // The save was our own, so the watch has nothing to ask.
    auto& watch = *window->findChild<ContentWatch*>();
    for (int tick = 0; tick < 6; ++tick)
        watch.tick();

    // Where a reading of the whole folder puts it.
    const QList<int> inPlace = window->listedItems().all;
    window->UpdateFolderContent();
    EXPECT_EQ(window->listedItems().all, inPlace);
}

TEST_F(MainWindow, ATaskCompletedInItsEditorLeavesTheShownListForTheCompletedTasks)
{
    setting::AutoMoveComplTasks.set(true);
    start();
    const int tasks = folderNamed(FT_TASKS, "Tasks");
    const auto addTask = [&](const QString& name) {
        const auto task = gobjSession->require(gobjSession->CreateTask());
        task->SetName(name);
        task->SetFolderID(tasks);
        gobjSession->require(task->Save());
        return task->ID();
    };
    const int report = addTask("Report");
    const int review = addTask("Review");
    window->GoToFolder(tasks);
    auto& list = child<ItemList>(*window, "lvTasks");
    ASSERT_EQ(list.model().rowCount(), 2);

    window->openItem(FT_TASKS, report);
    choose(openWindow("frmTask"), "cmbStatus", "Completed");
    click(openWindow("frmTask"), "cmdOK");
    settle();
    ASSERT_EQ(gobjSession->require(gobjSession->GetTask(report))->FolderID(),
              gobjSession->GetFolderID4Completedtasks());
    EXPECT_EQ(window->listedItems().all, QList<int>({review}));

    window->GoToFolder(gobjSession->GetFolderID4Completedtasks());
    EXPECT_EQ(window->listedItems().all, QList<int>({report}));

    // The folder of all tasks holds those of every folder.
    window->GoToFolder(folderNamed(FT_TASKS, "All Tasks"));
    ASSERT_EQ(window->listedItems().all.size(), 2);
    window->openItem(FT_TASKS, review);
    typeInto(openWindow("frmTask"), "txtName", "Review, read");
    click(openWindow("frmTask"), "cmdOK");
    settle();
    const int row = list.model().rowOf(review);
    ASSERT_GE(row, 0);
    QStringList texts;
    for (int column = 0; column < list.model().columnCount(); ++column)
        texts << list.model().textAt(row, column);
    EXPECT_TRUE(texts.contains("Review, read")) << texts.join(" | ").toStdString();
}

TEST_F(MainWindow, ANameChangedInItsEditorShowsInTheEventsFolderOfItsDate)
{
    start();
    const auto contact = gobjSession->require(gobjSession->GetContact(addContact("Ann", "Ames")));
    contact->SetBirthDate(Clock::now().addDays(3));
    gobjSession->require(contact->Save());
    const auto task = gobjSession->require(gobjSession->CreateTask());
    task->SetName("Report");
    task->SetDueDate(Clock::now().addDays(3));
    task->SetFolderID(folderNamed(FT_TASKS, "Tasks"));
    gobjSession->require(task->Save());

    const struct {
        const char* folder;
        FolderType type;
        int id;
        const char* editor;
        const char* field;
        const char* name;
    } cases[] = {{"Birthdays", FT_CONTACTS, contact->ID(), "frmContact", "txtLastName", "Brandt"},
                 {"Tasks Due Dates", FT_TASKS, task->ID(), "frmTask", "txtName", "Review"}};
    for (const auto& c : cases) {
        window->GoToFolder(folderNamed(FT_EVENTS, c.folder));
        click(*window, "mnuViewCalendarType5");
        auto& list = child<ItemList>(*window, "lvEvents");
        ASSERT_EQ(list.model().rowCount(), 1) << c.folder;
        window->openItem(c.type, c.id);
        typeInto(openWindow(c.editor), c.field, c.name);
        click(openWindow(c.editor), "cmdOK");
        settle();
        ASSERT_EQ(list.model().rowCount(), 1) << c.folder;
        EXPECT_TRUE(list.model().textAt(0, 0).contains(c.name))
            << c.folder << ": " << list.model().textAt(0, 0).toStdString();
    }
}

TEST_F(MainWindow, ASaveThatMovesAContactOutOfTheShownFolderTakesItsRowAway)
{
    start();
    const int contacts = gobjSession->GetFolderID4Contacts();
    const auto friends = addFolder("Friends", FT_CONTACTS, contacts);
    const int ann = addContact("Ann", "Ames");
    const int bo = addContact("Bo", "Brandt");
    window->GoToFolder(contacts);
    auto& list = child<ItemList>(*window, "lvContacts");
    ASSERT_EQ(list.model().rowCount(), 2);
    list.selectItem(ann);

    // As the editor's choice of folder does.
    const auto moved = gobjSession->require(gobjSession->GetContact(ann));
    moved->SetFolderID(friends->ID());
    ASSERT_TRUE(moved->Save());
    window->showItemChange({FT_CONTACTS, ann, contacts, friends->ID(), Clock::now()});
    EXPECT_EQ(window->listedItems().all, QList<int>({bo}));
    // As after a delete, the row now in its place is selected, so that the next command has the row it frames.
    EXPECT_EQ(window->listedItems().selected, QList<int>({bo}));
    EXPECT_EQ(window->listedItems().current, bo);

    // A new one in the shown folder comes in; one saved elsewhere does not.
    const int cy = addContact("Cy", "Cole");
    window->showItemChange({FT_CONTACTS, cy, 0, contacts, Clock::now()});
    window->showItemChange({FT_CONTACTS, ann, friends->ID(), friends->ID(), Clock::now()});
    EXPECT_EQ(window->listedItems().all, QList<int>({bo, cy}));
}

TEST_F(MainWindow, TheDeleteKeyInTheTreeDeletesTheFolderWhicheverWayItWasShown)
{
    setting::ListRefreshInterval.set(1);
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    setting::DeleteConfirmation.set(false);
    const int contacts = gobjSession->GetFolderID4Contacts();
    const auto clients = addFolder("Clients", FT_CONTACTS, contacts);
    auto& tree = child<FolderTree>(*window, "tvFolders");
    tree.AddFolderInTreeView(*clients);
    const struct {
        const char* route;
        std::function<void()> reach;
    } routes[] = {
        {"a click on the shown folder", [&] { clickNode(tree, contacts); }},
        {"a click on another folder, then back",
         [&] {
             clickNode(tree, clients->ID());
             clickNode(tree, contacts);
         }},
        {"the arrow keys between folders of one kind",
         [&] {
             clickNode(tree, contacts);
             QTest::keyClick(&tree, Qt::Key_Down);
             settle();
             ASSERT_EQ(window->shownFolderID(), clients->ID());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
             settle();
         }},
        {"a refresh",
         [&] {
             clickNode(tree, contacts);
             click(*window, "mnuViewRefresh");
             settle();
         }},
        {"F5 in the tree",
         [&] {
             clickNode(tree, contacts);
             QTest::keyClick(&tree, Qt::Key_F5);
             settle();
         }},
        {"a double-click on the shown folder",
         [&] {
             clickNode(tree, contacts);
             QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.node(contacts)).center());
             settle();
         }},
        {"the folder's properties, closed",
         [&] {
             clickNode(tree, contacts);
             {
                 const ExpectedDialog properties("frmFolder", [](QWidget& box) { click(box, "cmdCancel"); });
                 click(*window, "mnuFolderProperties");
             }
             settle();
             // The offscreen desktop hands the keyboard back to no window; the window manager would.
             window->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
         }},
        {"another user's change, reloaded",
         [&] {
             clickNode(tree, contacts);
             const auto other = anotherUserAMinuteLater();
             const auto contact = other->require(other->CreateContact());
             contact->SetLastName("Zeta");
             contact->SetFolderID(contacts);
             other->require(contact->Save());
             prompts.expect("This folder was modified by another user. Do you want to reload your data?",
                            QMessageBox::Yes);
             const size_t asked = prompts.shown().size();
             auto& watch = *window->findChild<ContentWatch*>();
             for (int tick = 0; tick < 6 && prompts.shown().size() == asked; ++tick)
                 watch.tick();
             settle();
             ASSERT_EQ(prompts.shown().size(), asked + 1);
             ASSERT_TRUE(window->listedItems().all.contains(contact->ID()));
         }},
    };
    for (const auto& [route, reach] : routes) {
        const int ann = addContact("Ann", route);
        window->GoToFolder(contacts);
        child<ItemList>(*window, "lvContacts").selectItem(ann);
        ASSERT_EQ(window->listedItems().selected, QList<int>{ann}) << route;
        reach();
        ASSERT_EQ(window->shownFolderID(), contacts) << route;
        EXPECT_EQ(QApplication::focusWidget(), &tree) << route;
        prompts.expect("You cannot delete a protected folder!");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        settle();
        EXPECT_NE(gobjSession->GetContact(ann), nullptr) << route;
    }
}

TEST_F(MainWindow, TabAndShiftTabGoBetweenTheTreeAndTheList)
{
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const int contacts = gobjSession->GetFolderID4Contacts();
    const int ann = addContact("Ann", "Lee");
    addContact("Bob", "Moe");
    auto& tree = child<FolderTree>(*window, "tvFolders");
    clickNode(tree, contacts);
    ASSERT_EQ(QApplication::focusWidget(), &tree);

    QTest::keyClick(&tree, Qt::Key_Tab);
    QWidget* list = child<ItemList>(*window, "lvContacts").view();
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(window->listedItems().selected, QList<int>{ann});
    QTest::keyClick(list, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &tree);
}

namespace {

/// Sorts the list by a click on the column's header.
void clickHeader(ItemList& list, int column)
{
    QHeaderView& header = *static_cast<QTreeView*>(list.view())->header();
    const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
    settle();
}

} // namespace

TEST_F(MainWindow, ASavedItemStandsAmongItsEqualsWhereRefreshPutsIt)
{
    start();
    const int contacts = gobjSession->GetFolderID4Contacts();
    window->GoToFolder(contacts);
    auto& list = child<ItemList>(*window, "lvContacts");
    const auto shownThenRefreshed = [&] {
        const QList<int> shown = window->listedItems().all;
        click(*window, "mnuViewRefresh");
        settle();
        return std::pair(shown, window->listedItems().all);
    };
    // Each column in both directions: the names tie in the first-name column, and the other columns tie throughout.
    for (int column = 0; column < list.model().columnCount(); ++column) {
        for (const char* direction : {"first click", "second click"}) {
            SCOPED_TRACE(
                (list.model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() + ", " + direction)
                    .toStdString());
            clickHeader(list, column);
            for (const QString last : {"Baker", "Adams", "Carter", "Adams"}) {
                click(*window, "mnuContactsNew");
                typeInto(openWindow("frmContact"), "txtLastName", last);
                click(openWindow("frmContact"), "cmdOK");
                settle();
            }
            const auto [shown, refreshed] = shownThenRefreshed();
            ASSERT_EQ(shown.size(), refreshed.size());
            EXPECT_EQ(shown, refreshed);
        }
    }

    // A changed item too, where the read order is by date, also in a folder that gathers all.
    const int tasks = folderNamed(FT_TASKS, "Tasks");
    QList<int> ids;
    for (const auto& [name, start] :
         {std::pair("Same", "2027-03-02 09:00"), {"Other", "2027-03-01 09:00"}, {"Same", "2027-03-03 09:00"}}) {
        const auto task = gobjSession->require(gobjSession->CreateTask());
        task->SetName(name);
        task->SetStartDate(at(start));
        task->SetFolderID(tasks);
        gobjSession->require(task->Save());
        ids << task->ID();
    }
    for (const int shownFolder : {tasks, folderNamed(FT_TASKS, "All Tasks")}) {
        window->GoToFolder(shownFolder);
        auto& taskList = child<ItemList>(*window, "lvTasks");
        for (int column = 0; column < taskList.model().columnCount(); ++column) {
            SCOPED_TRACE(taskList.model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
            clickHeader(taskList, column);
            window->openItem(FT_TASKS, ids[1]);
            auto& name = child<QLineEdit>(openWindow("frmTask"), "txtName");
            typeInto(openWindow("frmTask"), "txtName", name.text() == "Same" ? "Other" : "Same");
            click(openWindow("frmTask"), "cmdOK");
            settle();
            const auto [shown, refreshed] = shownThenRefreshed();
            EXPECT_EQ(shown, refreshed);
        }
    }
}

TEST_F(MainWindow, AHeaderClickOrdersTiesAsRefreshDoesSoThatASaveLandsAmongThem)
{
    start();
    // Read by last name, the names sort the other way by first name.
    addContact("Zoe", "Adams");
    addContact("Amy", "Baker");
    addContact("Max", "Cole");
    window->GoToFolder(gobjSession->GetFolderID4Contacts());
    auto& list = child<ItemList>(*window, "lvContacts");
    const int tied = list.model().columnCount() - 1;
    ASSERT_GT(tied, 0);
    const auto refreshed = [&] {
        click(*window, "mnuViewRefresh");
        settle();
        return window->listedItems().all;
    };
    for (const int clicks : {1, 2}) {
        SCOPED_TRACE(clicks);
        // The names one way, then a column in which every row ties.
        for (int click = 0; click < clicks; ++click)
            clickHeader(list, 0);
        clickHeader(list, tied);
        QList<int> shown = window->listedItems().all;
        EXPECT_EQ(shown, refreshed()) << "after the header click";

        clickHeader(list, 0);
        clickHeader(list, tied);
        click(*window, "mnuContactsNew");
        typeInto(openWindow("frmContact"), "txtFirstName", "Bea");
        typeInto(openWindow("frmContact"), "txtLastName", "Bell");
        click(openWindow("frmContact"), "cmdOK");
        settle();
        shown = window->listedItems().all;
        EXPECT_EQ(shown, refreshed()) << "after the save";
    }
}

TEST_F(MainWindow, AllTasksComeInTheOrderOfAFolderSoThatASavedOneStandsAmongItsEqualsAsRefreshPutsIt)
{
    start();
    const int tasks = folderNamed(FT_TASKS, "Tasks");
    // The later start is saved first.
    QList<int> ids;
    for (const auto& [name, start] : {std::pair("Same", "2027-03-03 09:00"), {"Sama", "2027-03-01 09:00"}}) {
        const auto task = gobjSession->require(gobjSession->CreateTask());
        task->SetName(name);
        task->SetStartDate(at(start));
        task->SetFolderID(tasks);
        gobjSession->require(task->Save());
        ids << task->ID();
    }
    window->GoToFolder(folderNamed(FT_TASKS, "All Tasks"));
    auto& list = child<ItemList>(*window, "lvTasks");
    ASSERT_EQ(list.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
    auto& view = *list.view();
    const QRect row = view.visualRect(list.model().index(list.model().rowOf(ids[1]), 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, row.center());
    settle();
    typeInto(openWindow("frmTask"), "txtName", "Same");
    click(openWindow("frmTask"), "cmdOK");
    settle();
    const QList<int> shown = window->listedItems().all;
    ASSERT_LT(shown.indexOf(ids[1]), shown.indexOf(ids[0])) << "the earlier start first";
    // Refresh Data goes to the first folder of the kind; the folder on show is read again so.
    window->UpdateFolderContent();
    settle();
    ASSERT_EQ(window->shownFolderID(), folderNamed(FT_TASKS, "All Tasks"));
    EXPECT_EQ(window->listedItems().all, shown);
}

TEST_F(MainWindow, OurOwnStampsBringNoQuestionWhateverWroteThem)
{
    setting::ListRefreshInterval.set(1);
    start();
    const int tasks = folderNamed(FT_TASKS, "Tasks");
    window->GoToFolder(tasks);
    auto& watch = *window->findChild<ContentWatch*>();
    const auto tickAMinute = [&] {
        for (int tick = 0; tick < 6; ++tick)
            watch.tick();
    };

    // An import that fails part-way has written rows and stamps, and the watch ticks while its boxes are open.
    Clock::set(Clock::now().addMinutes(1));
    QFile source(homePath("tasks.csv"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("Name,Due\r\none,3/1/2024\r\nbad,soon\r\n");
    source.close();
    {
        const ExpectedDialog picking("frmFolderMove", [&](QWidget& box) {
            auto& picker = child<FolderView>(box, "tvFolders");
            ASSERT_TRUE(picker.LoadFolderInTreeView(tasks));
            picker.setCurrentItem(picker.node(tasks));
            click(box, "cmdOK");
        });
        const ExpectedDialog importing("frmImport", [&](QWidget& dialog) {
            choose(dialog, "cmbSourceType", "Comma separated files (*.csv)");
            prompts.answerFile(source.fileName());
            click(dialog, "cmdBrowse");
            for (const auto& [destination, field] : {std::pair("Name", "Name"), {"Due Date", "Due"}}) {
                auto& destinations = child<QTreeWidget>(dialog, "lvDestination");
                destinations.setCurrentItem(destinations.findItems(destination, Qt::MatchExactly).value(0));
                auto& sources = child<QListWidget>(dialog, "lstSourceFields");
                sources.setCurrentItem(sources.findItems(field, Qt::MatchExactly).value(0));
                click(dialog, "cmdMove");
            }
            prompts.expect("Some errors occured during import. Imported 1 items.", QMessageBox::Ok, tickAMinute);
            prompts.expect("\"soon\" is not a date", QMessageBox::Ok, tickAMinute);
            click(dialog, "cmdOK");
        });
        click(*window, "mnuFileImport");
        settle();
    }
    ASSERT_EQ(prompts.shown().size(), 2u);
    tickAMinute();

    // The shown folder's own properties stamp it too.
    Clock::set(Clock::now().addMinutes(1));
    {
        const ExpectedDialog properties("frmFolder", [&](QWidget& dialog) {
            typeInto(dialog, "txtDescription", "what is to be done");
            click(dialog, "cmdOK");
        });
        click(*window, "mnuFolderProperties");
        settle();
    }
    tickAMinute();
    EXPECT_EQ(prompts.shown().size(), 2u);

    // Another user's change in between is still news.
    const auto other = anotherUserAMinuteLater();
    const auto theirs = other->require(other->CreateTask());
    theirs->SetName("theirs");
    theirs->SetFolderID(tasks);
    other->require(theirs->Save());
    prompts.expect("This folder was modified by another user. Do you want to reload your data?", QMessageBox::Yes);
    tickAMinute();
    EXPECT_EQ(prompts.shown().size(), 3u);
}

TEST_F(MainWindow, NoRouteByWhichWeChangeTheShownFolderBringsTheQuestion)
{
    setting::ListRefreshInterval.set(1);
    setting::DeleteConfirmation.set(false);
    start();
    const int notes = folderNamed(FT_Notes, "Notes");
    const int work = addFolder("Work", FT_Notes, notes)->ID();
    const int elsewhere = addFolder("Elsewhere", FT_Notes, notes)->ID();
    const int other = addFolder("Other", FT_Notes, notes)->ID();
    const int dropped = addNote(*gobjSession, "dropped", other);
    const int deleted = addNote(*gobjSession, "deleted", work);
    auto& tree = child<FolderTree>(*window, "tvFolders");
    window->GoToFolder(work);
    auto& watch = *window->findChild<ContentWatch*>();
    const auto inTree = [&](const char* command) {
        tree.setFocus();
        tree.setCurrentItem(tree.node(work));
        click(*window, command);
        settle();
    };

    const struct {
        const char* route;
        std::function<void()> take;
    } routes[] = {
        {"a note dropped on it", [&] { tree.drop("N" + QString::number(dropped), work); }},
        {"a note deleted from its list",
         [&] {
             window->selectRow(child<ItemList>(*window, "lvNotes").model().rowOf(deleted));
             QTest::keyClick(child<ItemList>(*window, "lvNotes").view(), Qt::Key_Delete);
         }},
        {"a folder made in it",
         [&] {
             const ExpectedDialog dialog("frmFolder", [](QWidget& box) {
                 typeInto(box, "txtName", "Inner");
                 click(box, "cmdOK");
             });
             inTree("mnuFolderNew");
         }},
        {"its child deleted",
         [&] {
             const auto child = addFolder("Gone", FT_Notes, work);
             tree.AddChildFolderNodes(work);
             tree.setFocus();
             tree.setCurrentItem(tree.node(child->ID()));
             click(*window, "mnuFolderDelete");
             settle();
             window->GoToFolder(work);
         }},
        {"renamed in place",
         [&] {
             inTree("mnuFolderRename");
             auto* editor = tree.viewport()->findChild<QLineEdit*>();
             ASSERT_NE(editor, nullptr);
             QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(editor, "Labour");
             QTest::keyClick(editor, Qt::Key_Return);
             settle();
             settle();
         }},
        {"moved by a drop", [&] { tree.drop("F" + QString::number(work), elsewhere); }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        Clock::set(Clock::now().addMinutes(1));
        r.take();
        settle();
        ASSERT_EQ(window->shownFolderID(), work);
        for (int tick = 0; tick < 6; ++tick)
            watch.tick();
        EXPECT_THAT(prompts.shown(), testing::IsEmpty());
    }
    EXPECT_EQ(gobjSession->GetFolder(work)->Name(), "Labour");
    EXPECT_EQ(gobjSession->GetFolder(work)->ParentID(), elsewhere);
    EXPECT_EQ(gobjSession->GetNote(dropped)->FolderID(), work);

    // The folder is still followed, and another user's change is still news.
    addNote(*anotherUserAMinuteLater(), "theirs", work);
    prompts.expect("This folder was modified by another user. Do you want to reload your data?", QMessageBox::No);
    for (int tick = 0; tick < 6; ++tick)
        watch.tick();
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(MainWindow, ASaveRefusedForAFolderThatAnotherUserDeletedTakesItFromTheTree)
{
    start();
    const int notes = folderNamed(FT_Notes, "Notes");
    const auto deleteAsAnotherUser = [](int folderID) {
        const auto other = std::make_shared<CSession>();
        ASSERT_TRUE(other->Connect2Database(gobjSession->database().path(), "sa", setting::DatabasePassword()));
        other->SetAdministratorRights();
        ASSERT_TRUE(other->DeleteFolder(folderID));
    };
    const QString refusal = "The folder that is to hold this item was deleted by another user.";
    const auto& tree = child<FolderView>(*window, "tvFolders");

    // A new note saved into the shown folder, whose parent went with it: the nearest folder left is shown.
    const int projects = addFolder("Projects", FT_Notes, notes)->ID();
    const int work = addFolder("Work", FT_Notes, projects)->ID();
    const int archive = addFolder("Archive", FT_Notes, notes)->ID();
    const int contacts = gobjSession->GetFolderID4Contacts();
    const int clients = addFolder("Clients", FT_CONTACTS, contacts)->ID();
    window->GoToFolder(work);
    deleteAsAnotherUser(projects);
    click(*window, "mnuNotesNew");
    typeInto(openWindow("frmNote"), "txtTitle", "plan");
    prompts.expect(refusal);
    click(openWindow("frmNote"), "cmdOK");
    settle();
    EXPECT_EQ(tree.node(work), nullptr);
    EXPECT_EQ(tree.node(projects), nullptr);
    EXPECT_EQ(window->selectedFolderID(), notes);
    EXPECT_EQ(window->shownFolderID(), notes);
    click(openWindow("frmNote"), "cmdCancel");
    settle();

    // A note dropped on a folder that is gone: the folder on show stays.
    const int kept = addNote(*gobjSession, "kept", notes);
    window->GoToFolder(notes);
    ASSERT_NE(tree.node(archive), nullptr);
    deleteAsAnotherUser(archive);
    prompts.expect(folderDeletedText);
    child<FolderTree>(*window, "tvFolders").drop("N" + QString::number(kept), archive);
    settle();
    EXPECT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(tree.node(archive), nullptr);
    EXPECT_EQ(window->shownFolderID(), notes);
    EXPECT_GE(child<ItemList>(*window, "lvNotes").model().rowOf(kept), 0);

    // A contact moved into a folder that goes while the choice of it is open.
    addContact("Ann", "Miller");
    window->GoToFolder(contacts);
    ASSERT_NE(tree.node(clients), nullptr);
    window->selectRow(0);
    {
        const ExpectedDialog picking("frmFolderMove", pickingGoneFolder(clients, deleteAsAnotherUser));
        click(*window, "mnuContactsAction1");
        settle();
    }
    EXPECT_EQ(prompts.shown().size(), 3u);
    EXPECT_EQ(tree.node(clients), nullptr);
    EXPECT_EQ(window->shownFolderID(), contacts);
    EXPECT_EQ(window->listedItems().all.size(), 1);
}

TEST_F(MainWindow, EveryRouteIntoAFolderThatAnotherUserDeletedTakesItFromTheTree)
{
    start();
    const auto& tree = child<FolderView>(*window, "tvFolders");
    const auto deleteAsAnotherUser = [](int folderID) {
        ASSERT_TRUE(anotherUserAMinuteLater()->DeleteFolder(folderID));
    };
    const QString refusal = "The folder that is to hold this item was deleted by another user.";
    // OK in the editor is refused, and the editor, still open with its edits, is closed.
    const auto refusedThenCancelled = [&](const QString& editor) {
        prompts.expect(refusal);
        click(openWindow(editor), "cmdOK");
        settle();
        click(openWindow(editor), "cmdCancel");
    };
    const int notes = folderNamed(FT_Notes, "Notes");
    const int calendar = folderNamed(FT_EVENTS, "Calendar");
    QFile source(homePath("notes.csv"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("Title\r\nimported\r\n");
    source.close();

    const struct {
        const char* route;
        FolderType type;
        int parent;
        std::function<void(int folderID)> take;
    } routes[] = {
        {"a note duplicated", FT_Notes, notes,
         [&](int folderID) {
             addNote(*gobjSession, "original", folderID);
             window->GoToFolder(folderID);
             window->selectRow(0);
             click(*window, "mnuNotesAction0");
             settle();
             deleteAsAnotherUser(folderID);
             refusedThenCancelled("frmNote");
         }},
        {"text pasted into the day's planner", FT_EVENTS, calendar,
         [&](int folderID) {
             window->GoToFolder(folderID);
             click(*window, "mnuViewCalendarType0");
             settle();
             auto& planner = child<QAbstractScrollArea>(*window, "plDaily");
             QTest::mouseClick(planner.viewport(), Qt::LeftButton, {}, planner.viewport()->rect().center());
             deleteAsAnotherUser(folderID);
             QApplication::clipboard()->setText("pasted");
             QTest::keyClick(planner.viewport(), Qt::Key_V, Qt::ControlModifier);
             settle();
             refusedThenCancelled("frmEvent");
         }},
        {"an import into it", FT_Notes, notes,
         [&](int folderID) {
             window->GoToFolder(folderID);
             const ExpectedDialog picking("frmFolderMove", pickingGoneFolder(folderID, deleteAsAnotherUser));
             click(*window, "mnuFileImport");
         }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        const int folderID = addFolder(r.route, r.type, r.parent)->ID();
        child<FolderTree>(*window, "tvFolders").AddChildFolderNodes(r.parent);
        ASSERT_NE(tree.node(folderID), nullptr);
        const size_t before = prompts.shown().size();
        r.take(folderID);
        settle();
        EXPECT_EQ(prompts.shown().size(), before + 1);
        EXPECT_EQ(tree.node(folderID), nullptr);
        EXPECT_NE(window->shownFolderID(), folderID);
        EXPECT_NE(tree.node(r.parent), nullptr);
    }
}
