#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "platform/database/Connection.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "tests/zudu/editors/OpenEditors.h"
#include "zudu/calendar/DateSelector.h"
#include "zudu/calendar/DayGrid.h"
#include "zudu/calendar/Planner.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemList.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/common/ListLayouts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/editors/FolderView.h"
#include "zudu/editors/ItemEditor.h"
#include "zudu/mainwindow/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Type = CalendarViewType;

class CalendarHostTest : public testing::Test {
protected:
    CalendarHostTest()
    {
        setting::StartupTips.set(false);
        setting::AskExit.set(false);
        const ExpectedDialog login("frmLogin", [](QWidget& dialog) { click(dialog, "cmdOK"); });
        window = std::make_unique<frmMain>();
        window->show();
        settle();
    }

    ~CalendarHostTest() override
    {
        window->close();
        window.reset();
        QApplication::closeAllWindows();
        settle();
        resetGlobals();
    }

    static int folderNamed(const QString& name)
    {
        return gobjSession->database()
            .queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Type=? AND FLD_Name=?", {int(FT_EVENTS), name})
            .value_or(0);
    }

    static int alarmsFolder()
    {
        return gobjSession->database()
            .queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Type=?", {int(FT_ALARMS)})
            .value_or(0);
    }

    /// Clicks the folder in the tree, as a user does, and lets the window show it.
    void clickFolder(int folderID) const
    {
        auto& tree = child<FolderView>(*window, "tvFolders");
        QTreeWidgetItem* node = tree.node(folderID);
        ASSERT_TRUE(node);
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        settle();
        ASSERT_EQ(window->shownFolderID(), folderID);
    }

    static void addEvent(const QString& text, int folderID, Date start)
    {
        auto event = gobjSession->CreateEvent();
        event->SetText(text);
        event->SetFolderID(folderID);
        event->SetStartDate(start);
        event->SetEndDate(start.addMinutes(60));
        ASSERT_TRUE(event->Save());
    }

    void trigger(const QString& entry) const
    {
        child<QAction>(*window, entry).trigger();
        settle();
    }

    /// The week of Thursday 11 March 2027 in the Calendar folder, with a dentist's appointment at nine on that day,
    /// which the date selector has clicked.
    void showWeekWithDentist()
    {
        const int calendar = folderNamed("Calendar");
        const Date day = Date::of(2027, 3, 11);
        addEvent("Dentist", calendar, day.addMinutes(9 * 60));
        window->GoToFolder(calendar);
        trigger("mnuViewCalendarType2");
        child<DateSelector>(*window, "mvCalendar").setValue(day);
        emit child<DateSelector>(*window, "mvCalendar").dateClicked();
        settle();
    }

    bool checked(Type type) const
    {
        return child<QAction>(*window, "mnuViewCalendarType" + QString::number(int(type))).isChecked();
    }

    /// The types whose View-menu entry carries the check mark.
    std::vector<Type> checkedTypes() const
    {
        std::vector<Type> types;
        for (int index = 0; index <= int(Type::EventsList); ++index) {
            if (checked(Type(index)))
                types.push_back(Type(index));
        }
        return types;
    }

    template <typename View>
    QStringList boxTexts(const QString& name) const
    {
        QStringList texts;
        for (const auto& box : child<View>(*window, name).boxes())
            texts.append(box.text);
        return texts;
    }

    bool shows(const QString& view) const { return child<QWidget>(*window, view).isVisible(); }

    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
};

} // namespace

TEST_F(CalendarHostTest, TheToolbarButtonGoesThroughEveryTypeAndTheMonthStandsInForTheYear)
{
    const int calendar = folderNamed("Calendar");
    addEvent("Dentist", calendar, Clock::today().addMinutes(9 * 60));
    window->GoToFolder(calendar);
    trigger("mnuViewCalendarType0");
    ASSERT_EQ(window->calendarViewType(), Type::Daily);
    EXPECT_TRUE(shows("plDaily"));

    for (const Type type : {Type::FiveDays, Type::Weekly, Type::Monthly}) {
        trigger("CalendarView");
        EXPECT_EQ(window->calendarViewType(), type);
        EXPECT_EQ(checkedTypes(), std::vector{type});
        EXPECT_TRUE(shows("dgDays"));
    }

    {
        const ExpectedDialog year("frmYearAtGlance", [](QWidget& dialog) { click(dialog, "cmdClose"); });
        trigger("CalendarView");
    }
    EXPECT_EQ(window->calendarViewType(), Type::Yearly);
    EXPECT_TRUE(checkedTypes().empty());
    // Another day is drawn, as a month, rather than leaving the old calendar on the screen.
    child<DateSelector>(*window, "mvCalendar").setValue(Clock::today().addDays(1));
    trigger("mnuCalendarToday");
    EXPECT_TRUE(shows("dgDays"));
    EXPECT_TRUE(boxTexts<DayGrid>("dgDays").join('\n').contains("Dentist"));

    trigger("CalendarView");
    EXPECT_EQ(window->calendarViewType(), Type::EventsList);
    EXPECT_TRUE(window->shownContent().isListOf(FT_EVENTS));
    EXPECT_EQ(checkedTypes(), std::vector{Type::EventsList});

    trigger("CalendarView");
    EXPECT_EQ(window->calendarViewType(), Type::Daily);
    EXPECT_TRUE(shows("plDaily"));
}

TEST_F(CalendarHostTest, YearlyFromTheMenuLeavesTheTypeAsItWas)
{
    window->GoToFolder(folderNamed("Calendar"));
    trigger("mnuViewCalendarType2");
    {
        const ExpectedDialog year("frmYearAtGlance", [](QWidget& dialog) { click(dialog, "cmdClose"); });
        trigger("mnuViewCalendarType4");
    }
    EXPECT_EQ(window->calendarViewType(), Type::Weekly);
    EXPECT_EQ(checkedTypes(), std::vector{Type::Weekly});
    EXPECT_FALSE(child<QAction>(*window, "mnuCalendarViewType2").isChecked());
}

TEST_F(CalendarHostTest, ADoubleClickOnTheSelectorShowsTheDayOfEveryFolderInAllEvents)
{
    const int allEvents = folderNamed("All Events");
    ASSERT_GT(allEvents, 0);
    const Date day = Date::of(2027, 3, 11);
    addEvent("Dentist", folderNamed("Calendar"), day.addMinutes(9 * 60));
    window->GoToFolder(allEvents);
    trigger("mnuViewCalendarType3");

    auto& selector = child<DateSelector>(*window, "mvCalendar");
    selector.setValue(day);
    emit selector.dateDoubleClicked();
    settle();
    EXPECT_EQ(window->calendarViewType(), Type::Daily);
    EXPECT_EQ(checkedTypes(), std::vector{Type::Daily});
    ASSERT_TRUE(shows("plDaily"));
    EXPECT_TRUE(boxTexts<Planner>("plDaily").join('\n').contains("Dentist"));

    // A day without it, and back.
    selector.setValue(day.addDays(1));
    emit selector.dateClicked();
    EXPECT_FALSE(boxTexts<Planner>("plDaily").join('\n').contains("Dentist"));
}

TEST_F(CalendarHostTest, TheContactListBesideTheCalendarFollowsChangedContactsAndCategories)
{
    window->GoToFolder(folderNamed("Calendar"));
    trigger("mnuViewCalendarType3");
    const ItemListModel& contacts = child<ItemList>(*window, "lvCalendarContacts").model();
    const int before = contacts.rowCount();

    const auto category = std::make_shared<CCategory>();
    category->SetSession(gobjSession);
    category->SetName("Suppliers");
    category->SetColor(0x0000FF);
    ASSERT_TRUE(category->Save());
    auto contact = gobjSession->CreateContact();
    contact->SetLastName("Zwicky");
    contact->SetCategoryID(category->ID());
    contact->SetFolderID(gobjSession->GetFolderID4Contacts());
    ASSERT_TRUE(contact->Save());
    trigger("mnuCalendarToday");
    ASSERT_EQ(contacts.rowCount(), before + 1);

    // The rows wear their category's colour, also after it has changed or gone.
    const auto colourOf = [&] {
        for (int row = 0; row < contacts.rowCount(); ++row) {
            if (contacts.idAt(row) == contact->ID())
                return contacts.data(contacts.index(row, 0), Qt::ForegroundRole).value<QColor>();
        }
        return QColor();
    };
    EXPECT_EQ(colourOf(), QColor(Qt::red));
    category->SetColor(0xFF0000);
    ASSERT_TRUE(category->Save());
    trigger("mnuCalendarToday");
    EXPECT_EQ(colourOf(), QColor(Qt::blue));
    ASSERT_TRUE(gobjSession->DeleteCategory(category->ID()));
    trigger("mnuCalendarToday");
    EXPECT_FALSE(colourOf().isValid());

    ASSERT_TRUE(gobjSession->DeleteContact(contact->ID()));
    trigger("mnuCalendarToday");
    EXPECT_EQ(contacts.rowCount(), before);
}

namespace {

int editorCount()
{
    return int(shownEditors().size());
}

template <typename View>
std::optional<EntryView::Box> boxNamed(const View& view, const QString& text)
{
    for (const EntryView::Box& box : view.boxes()) {
        if (box.text.contains(text))
            return box;
    }
    return std::nullopt;
}

} // namespace

TEST_F(CalendarHostTest, EntriesOpenAndTheirMenuDeletesThem)
{
    const int calendar = folderNamed("Calendar");
    const Date today = Clock::today();
    addEvent("Dentist", calendar, today.addMinutes(9 * 60));
    auto series = gobjSession->CreateEvent();
    series->SetText("Standup");
    series->SetFolderID(calendar);
    series->SetStartDate(today.addMinutes(60));
    series->SetEndDate(today.addMinutes(2 * 60));
    series->Recurrence().setRule({.type = REC_DAILY, .options1 = 1});
    ASSERT_TRUE(series->Save());
    window->GoToFolder(calendar);
    trigger("mnuViewCalendarType2");

    auto& grid = child<DayGrid>(*window, "dgDays");
    const auto dentist = boxNamed(grid, "Dentist");
    ASSERT_TRUE(dentist);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, dentist->rect.center());
    settle();
    EXPECT_EQ(editorCount(), 1);
    closeEditors();

    trigger("mnuViewCalendarType0");
    auto& daily = child<Planner>(*window, "plDaily");
    const auto standup = boxNamed(daily, "Standup");
    ASSERT_TRUE(standup);
    const auto askForMenu = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, standup->rect.center(),
                                daily.viewport()->mapToGlobal(standup->rect.center()));
        QApplication::sendEvent(daily.viewport(), &event);
        settle();
        auto& menu = child<QMenu>(*window, "mnuDeleteEventPopup");
        EXPECT_TRUE(menu.isVisible());
        menu.close();
        child<QAction>(menu, "mnuDeleteEventOption").trigger();
        settle();
    };
    const QString asked =
        "This is a repetitve event. All its occurences will be deleted. Do you stil want to delete it?";
    prompts.expect(asked, QMessageBox::No);
    askForMenu();
    EXPECT_TRUE(boxNamed(daily, "Standup"));
    prompts.expect(asked, QMessageBox::Yes);
    askForMenu();
    EXPECT_FALSE(gobjSession->GetEvent(series->ID()));
    EXPECT_FALSE(boxNamed(daily, "Standup")) << "the calendar is drawn again without it";
    EXPECT_TRUE(boxNamed(daily, "Dentist"));
}

TEST_F(CalendarHostTest, TypingIntoASlotOpensANewEventButNotInAllEvents)
{
    for (const QString& folder : {QString("Calendar"), QString("All Events")}) {
        SCOPED_TRACE(folder.toStdString());
        window->GoToFolder(folderNamed(folder));
        trigger("mnuViewCalendarType0");
        auto& daily = child<Planner>(*window, "plDaily");
        QTest::mouseClick(daily.viewport(), Qt::LeftButton, {}, daily.slotRect(1).center());
        QTest::keyClicks(&daily, "L");
        settle();
        EXPECT_EQ(editorCount(), folder == "Calendar" ? 1 : 0);
        closeEditors();
    }
    EXPECT_EQ(gobjSession->database().queryInteger("SELECT COUNT(*) FROM Events WHERE EVE_Type = 'E'"), 0)
        << "nothing is stored before the user saves";
}

TEST_F(CalendarHostTest, PrintsTheShownDaysOrTheSelectedDay)
{
    const TestPrinters printers;
    showWeekWithDentist();

    QStringList offered;
    {
        const ExpectedDialog interval("frmSelectInterval", [&](QWidget& dialog) {
            for (const char* picker : {"dtpStartDate", "dtpEndDate"})
                offered << child<DayBox>(dialog, picker).date().toString(Qt::ISODate);
            click(dialog, "cmdCancel");
        });
        trigger("mnuFilePrintPreview");
    }
    EXPECT_EQ(offered, QStringList({"2027-03-08", "2027-03-14"})) << "the week shown";

    const ExpectedDialog setup("frmPrinterSetup", [](QWidget& dialog) { click(dialog, "cmdOK"); });
    trigger("mnuCalendarPrintDay");
    const QStringList lines = printers.office().lines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Calendar from 3/11/2027 to 3/11/2027");
    EXPECT_EQ(lines[2], "09:00 AM - 10:00 AM Dentist");
}

TEST_F(CalendarHostTest, ExportWritesTheShownDaysAsAPage)
{
    showWeekWithDentist();

    QAction& exportEntry = child<QAction>(*window, "mnuCalendarExport");
    EXPECT_TRUE(exportEntry.isEnabled());
    EXPECT_TRUE(child<QAction>(*window, "mnuCalendarPrintDay").isEnabled());

    const QString path = homePath("week.htm");
    const ExpectedDialog interval("frmSelectInterval", [](QWidget& dialog) { click(dialog, "cmdOK"); });
    prompts.answerFile(path);
    trigger("mnuCalendarExport");
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // The week of the selector's day, Monday to Sunday, is proposed.
    const QString from = formatDate(Date::of(2027, 3, 8), DateFormat::ShortDate);
    const QString to = formatDate(Date::of(2027, 3, 14), DateFormat::ShortDate);
    EXPECT_TRUE(text.contains("Calendar from " + from + " to " + to)) << qUtf8Printable(text.left(300));
    EXPECT_TRUE(text.contains("Dentist"));
}

TEST_F(CalendarHostTest, TheContactListShownLaterIsFilled)
{
    auto contact = gobjSession->CreateContact();
    contact->SetLastName("Zwicky");
    contact->SetFolderID(gobjSession->GetFolderID4Contacts());
    ASSERT_TRUE(contact->Save());
    QAction& visible = child<QAction>(*window, "mnuViewContactsList");
    if (visible.isChecked())
        trigger("mnuViewContactsList");
    ASSERT_FALSE(visible.isChecked());

    window->GoToFolder(folderNamed("Calendar"));
    trigger("mnuViewCalendarType3");
    trigger("mnuViewContactsList");
    auto& contacts = child<ItemList>(*window, "lvCalendarContacts");
    EXPECT_TRUE(contacts.isVisible());
    EXPECT_EQ(contacts.model().rowCount(),
              gobjSession->database().queryInteger("SELECT COUNT(*) FROM Contacts").value_or(-1));
}

TEST_F(CalendarHostTest, NewItemAndItsKeyOpenANewEventInEveryCalendarView)
{
    Clock::set(at("2027-03-11 09:10"));
    const auto newEventStart = [] {
        const QList<ItemEditor*> editors = shownEditors();
        EXPECT_EQ(editors.size(), 1);
        const QString start =
            editors.isEmpty() ? QString() : child<MomentBox>(*editors[0], "dtpStartDate").value().toStored();
        closeEditors();
        return start;
    };
    // The key goes to the view, which takes typed text for a new entry of its own.
    const auto pressNewItemKey = [this](Type type) {
        // As the window manager does when the editor closes.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto& view = child<QWidget>(*window, type == Type::Daily ? "plDaily" : "dgDays");
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_N, Qt::ControlModifier);
        settle();
    };

    window->GoToFolder(folderNamed("Calendar"));
    for (const Type type : {Type::Daily, Type::FiveDays, Type::Weekly, Type::Monthly}) {
        SCOPED_TRACE(int(type));
        trigger("mnuViewCalendarType" + QString::number(int(type)));
        ASSERT_EQ(window->shownContent().page, ShownContent::Page::Calendar);
        pressNewItemKey(type);
        EXPECT_EQ(newEventStart(), "2027-03-11 09:30:00");
        ASSERT_TRUE(child<QAction>(*window, "mnuFileNewItem").isVisible());
        click(*window, "mnuFileNewItem");
        settle();
        EXPECT_EQ(newEventStart(), "2027-03-11 09:30:00");
        EXPECT_FALSE(child<QAction>(*window, "mnuFileOpenItem").isVisible()) << "opening needs a row of a list";
    }

    window->GoToFolder(folderNamed("All Events"));
    prompts.expect("You cannot add a new event to this folder.");
    pressNewItemKey(Type::Monthly);
    EXPECT_EQ(editorCount(), 0);
}

TEST_F(CalendarHostTest, AFolderThatIsLeftLetsItsRecordsGoAndItsSelectionComesBack)
{
    const int contactsFolder = gobjSession->GetFolderID4Contacts();
    for (const char* name : {"Abel", "Brandt", "Castro", "Dunn"}) {
        auto contact = gobjSession->CreateContact();
        contact->SetLastName(name);
        contact->SetFolderID(contactsFolder);
        ASSERT_TRUE(contact->Save());
    }
    // Every record that is kept holds the session, and so do the rows of a list, packed or not.
    const auto held = [] { return gobjSession.use_count(); };
    const int alarms = alarmsFolder();
    auto& contacts = child<ItemList>(*window, "lvContacts");

    clickFolder(alarms);
    const long atAlarms = held();
    clickFolder(contactsFolder);
    ASSERT_EQ(contacts.model().rowCount(), 4);
    EXPECT_GT(held(), atAlarms);
    contacts.selectItem(contacts.model().idAt(2));
    const int selected = contacts.listedItems().current;

    // The calendar's own contact list is filled while it is shown, and let go with the rest.
    clickFolder(folderNamed("Calendar"));
    EXPECT_EQ(child<ItemList>(*window, "lvCalendarContacts").model().rowCount(), 4);
    clickFolder(alarms);
    EXPECT_EQ(held(), atAlarms);

    clickFolder(contactsFolder);
    EXPECT_EQ(contacts.model().rowCount(), 4);
    EXPECT_EQ(contacts.listedItems().current, selected);
    clickFolder(folderNamed("Calendar"));
    EXPECT_EQ(child<ItemList>(*window, "lvCalendarContacts").model().rowCount(), 4)
        << "the calendar fills its list again after letting it go";
}

TEST_F(CalendarHostTest, AColumnChosenWhileAContactListIsShownShowsItsValues)
{
    auto contact = gobjSession->CreateContact();
    contact->SetLastName("Abel");
    contact->SetEmail("abel@example.org");
    contact->SetFolderID(gobjSession->GetFolderID4Contacts());
    ASSERT_TRUE(contact->Save());
    for (const ListType type : {ListType::Contacts, ListType::CalendarContacts}) {
        QList<const FindField*> columns = listColumns(type);
        columns.removeIf([](const FindField* field) { return QLatin1String(field->column) == u"CNT_Email"; });
        storeListColumns(type, columns);
    }
    // The lists hold what their columns showed when they were filled; the preferences, left with Cancel, add one.
    const auto addEmailColumn = [this](ListType type) {
        storeListColumns(type, listColumns(type) << findField(type, u"CNT_Email"));
        const ExpectedDialog dialog("frmOptions", [](QWidget& box) { click(box, "cmdCancel"); });
        trigger("mnuToolsOptions");
    };
    const auto emailShown = [](const ItemList& list) {
        const auto column = int(list.columnKeys().indexOf("CNT_Email"));
        EXPECT_GE(column, 0);
        EXPECT_EQ(list.model().rowCount(), 1);
        return column < 0 || list.model().rowCount() < 1 ? QString() : list.model().textAt(0, column);
    };

    window->GoToFolder(gobjSession->GetFolderID4Contacts());
    auto& contacts = child<ItemList>(*window, "lvContacts");
    ASSERT_EQ(contacts.model().rowCount(), 1);
    addEmailColumn(ListType::Contacts);
    EXPECT_EQ(emailShown(contacts), "abel@example.org");

    window->GoToFolder(folderNamed("Calendar"));
    auto& calendarContacts = child<ItemList>(*window, "lvCalendarContacts");
    ASSERT_EQ(calendarContacts.model().rowCount(), 1);
    addEmailColumn(ListType::CalendarContacts);
    EXPECT_EQ(emailShown(calendarContacts), "abel@example.org");
}

TEST_F(CalendarHostTest, TheContactListIsFilledAgainAfterTheSameFileIsOpenedAgain)
{
    auto contact = gobjSession->CreateContact();
    contact->SetLastName("Abel");
    contact->SetFolderID(gobjSession->GetFolderID4Contacts());
    ASSERT_TRUE(contact->Save());
    const int calendar = folderNamed("Calendar");
    auto& contacts = child<ItemList>(*window, "lvCalendarContacts");
    window->GoToFolder(calendar);
    ASSERT_EQ(contacts.model().rowCount(), 1);

    // Closing the file empties every list; the contacts of the file opened again are those that were listed.
    trigger("mnuFileCloseDB");
    ASSERT_FALSE(gobjSession->IsConnected());
    {
        const ExpectedDialog login("frmLogin", [](QWidget& dialog) { click(dialog, "cmdOK"); });
        trigger("mnuFileReturnToLocalData");
    }
    ASSERT_TRUE(gobjSession->IsConnected());
    window->GoToFolder(calendar);
    EXPECT_EQ(contacts.model().rowCount(), 1);
}

TEST_F(CalendarHostTest, AContactListThatWasLetGoComesBackAsItWasLeft)
{
    // Two companies, and names in neither the order of the IDs nor its reverse.
    const int contactsFolder = gobjSession->GetFolderID4Contacts();
    for (int index = 0; index < 60; ++index) {
        auto contact = gobjSession->CreateContact();
        contact->SetLastName(QString("Name%1").arg(index * 7 % 60, 2, 10, QChar('0')));
        contact->SetCompany(index % 2 == 0 ? "Even & Co" : "Odd & Co");
        contact->SetFolderID(contactsFolder);
        ASSERT_TRUE(contact->Save());
    }
    const int alarms = alarmsFolder();
    const auto viewOf = [](const ItemList& list) -> QTreeView& { return *list.findChild<QTreeView*>(); };
    const auto clickHeader = [&](const ItemList& list, const QString& caption) {
        const auto& columns = list.model().columns();
        const auto column = std::ranges::find(columns, caption, &ItemListModel::Column::caption) - columns.begin();
        ASSERT_LT(column, columns.size()) << qUtf8Printable(caption);
        QHeaderView& header = *viewOf(list).header();
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          {header.sectionViewportPosition(int(column)) + 4, header.height() / 2});
        settle();
    };
    // Two pages down, and a click on the second row shown.
    const auto scrollAndPick = [&](const ItemList& list) {
        QTreeView& view = viewOf(list);
        ASSERT_GT(view.verticalScrollBar()->maximum(), 0) << "the list is to be longer than its window";
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(list.model().index(0, 0)).center());
        QTest::keyClick(&view, Qt::Key_PageDown);
        QTest::keyClick(&view, Qt::Key_PageDown);
        settle();
        const QModelIndex second = view.indexAt({4, view.visualRect(view.currentIndex()).height() * 3 / 2});
        ASSERT_TRUE(second.isValid());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(second).center());
        settle();
        ASSERT_GT(view.verticalScrollBar()->value(), 0);
    };
    const struct {
        const char* list;
        int folder;
    } cases[] = {{"lvContacts", contactsFolder}, {"lvCalendarContacts", folderNamed("Calendar")}};
    for (const auto& [name, folder] : cases) {
        SCOPED_TRACE(name);
        clickFolder(folder);
        auto& list = child<ItemList>(*window, name);
        ASSERT_EQ(list.model().rowCount(), 60);
        // Sorted by name, then by company: each company's contacts stay in the order of their names.
        clickHeader(list, list.model().columns().front().caption);
        clickHeader(list, "Company");
        scrollAndPick(list);
        const ListedItems left = list.listedItems();
        const int scrolled = viewOf(list).verticalScrollBar()->value();

        clickFolder(alarms);
        ASSERT_TRUE(list.isReleased());
        clickFolder(folder);
        const ListedItems back = list.listedItems();
        EXPECT_EQ(back.selected, left.selected);
        EXPECT_EQ(viewOf(list).verticalScrollBar()->value(), scrolled);
        // The folder's list is read again as when another folder was shown in it; the calendar kept its list.
        if (folder != contactsFolder) {
            EXPECT_EQ(back.all, left.all);
        }
    }
}

TEST_F(CalendarHostTest, KeysAfterADatePickInTheSelectorActOnNoEntry)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    showWeekWithDentist();
    auto& grid = child<DayGrid>(*window, "dgDays");
    const auto dentist = boxNamed(grid, "Dentist");
    ASSERT_TRUE(dentist);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, dentist->rect.center());
    settle();

    // The day after, picked with the mouse; the keys then go to the selector, and none reaches the entry.
    auto& days = child<QTableView>(child<DateSelector>(*window, "mvCalendar"), "qt_calendar_calendarview");
    const QModelIndex current = days.currentIndex();
    const QModelIndex next = days.model()->index(current.row(), current.column() + 1);
    QTest::mouseClick(days.viewport(), Qt::LeftButton, {}, days.visualRect(next).center());
    settle();
    ASSERT_EQ(QApplication::focusWidget(), &days);
    // Not Space: the selector's calendar keeps what it makes for that key, which the leak checker reports.
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2})
        QTest::keyClick(QApplication::focusWidget(), key);
    settle();
    EXPECT_EQ(editorCount(), 0);
    EXPECT_EQ(gobjSession->database().queryInteger("SELECT count(*) FROM Events WHERE EVE_Text = 'Dentist'"), 1);
}
