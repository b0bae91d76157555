#include "zudu/common/ItemList.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/Clock.h"
#include "tests/support/Palettes.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Contrast.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/common/LetterTabs.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"

#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <malloc.h>

namespace {

class ItemListTest : public DatabaseTest {
protected:
    ItemListTest() { gobjSession = session; }
    ~ItemListTest() override { resetGlobals(); }

    template <typename Item>
    ItemPtr saved(std::shared_ptr<Item> item, const QString& folder)
    {
        item->SetFolderID(folderID(folder));
        EXPECT_TRUE(item->Save());
        return item;
    }

    ItemPtr task(const QString& name, Date due = {}, int completed = 0, int status = -1)
    {
        auto task = session->CreateTask();
        task->SetName(name);
        task->SetDueDate(due);
        task->SetCompleted(completed);
        task->SetStatusID(status);
        return saved(task, "Tasks");
    }

    ItemPtr contact(const QString& first, const QString& last, const QString& company = {}, const QString& custom = {})
    {
        auto contact = session->CreateContact();
        contact->SetFirstName(first);
        contact->SetLastName(last);
        contact->SetCompany(company);
        contact->SetCustomField1(custom);
        return saved(contact, "Contacts");
    }

    /// A shown list, wide enough for its columns.
    std::unique_ptr<ItemList> shownList(ListType type, Items items)
    {
        auto list = std::make_unique<ItemList>(type);
        list->resize(900, 400);
        list->show();
        list->setItems(std::move(items));
        return list;
    }

    static QHeaderView& header(const ItemList& list) { return *list.findChild<QTreeView*>()->header(); }

    static int columnOf(const ItemList& list, const QString& caption)
    {
        const auto& columns = list.model().columns();
        for (int column = 0; column < columns.size(); ++column) {
            if (columns[column].caption == caption)
                return column;
        }
        ADD_FAILURE() << "no column " << qUtf8Printable(caption);
        return 0;
    }

    static void clickHeader(const ItemList& list, const QString& caption)
    {
        QHeaderView& view = header(list);
        const int x = view.sectionViewportPosition(columnOf(list, caption)) + 4;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(x, view.height() / 2));
    }

    static QStringList texts(const ItemList& list, const QString& caption)
    {
        QStringList texts;
        for (int row = 0; row < list.model().rowCount(); ++row)
            texts.append(list.model().textAt(row, columnOf(list, caption)));
        return texts;
    }

    static QStringList captions(const ItemList& list)
    {
        QStringList captions;
        for (const auto& column : list.model().columns())
            captions.append(column.caption);
        return captions;
    }

    static QStringList shownCaptions(const ItemList& list)
    {
        QStringList shown;
        for (int position = 0; position < header(list).count(); ++position)
            shown.append(list.model().columns()[header(list).logicalIndex(position)].caption);
        return shown;
    }

    /// Drags the header at `position` with the mouse to `x`.
    static void dragHeader(const ItemList& list, int position, int x)
    {
        QHeaderView& view = header(list);
        const int column = view.logicalIndex(position);
        const int y = view.height() / 2;
        dragWithMouse(*view.viewport(), {view.sectionViewportPosition(column) + view.sectionSize(column) / 2, y},
                      {x, y});
    }
};

using testing::ElementsAre;

TEST_F(ItemListTest, ColumnsFollowTheStoredLayoutOrTheListsDefault)
{
    const struct {
        ListType list;
        const char* layout;
        QStringList captions;
    } cases[] = {
        {ListType::Notes, "", {"Title", "Text", "Category"}},
        {ListType::Tasks, "", {"Name", "Start date", "Due date", "Completed", "Date completed", "Priority"}},
        {ListType::Events, "", {"Text", "Start date", "End date", "Category"}},
        {ListType::Alarms, "", {"Text", "Start date", "Category"}},
        {ListType::CalendarContacts, "", {"Full name", "Company"}},
        {ListType::Notes, ";NOT_Title;NOT_Text", {"Title"}},
        {ListType::Notes, ";CAT_Name;NOT_Titel;NOT_Title;", {"Category", "Title"}},
        {ListType::Notes, ";NOT_Text;NOT_Text;NOT_Title;", {"Text", "Title"}},
        {ListType::Notes, ";Nothing;", {"Title", "Text", "Category"}},
        {ListType::Tasks, ";TSK_CustomField1;TSK_Name;", {"Due", "Name"}},
    };
    setting::TasksCustomField1.set("Due");
    for (const auto& [type, layout, expected] : cases) {
        setting::Fields4Lists[int(type)].set(layout);
        const ItemList list(type);
        EXPECT_EQ(captions(list), expected) << layout;
    }
}

TEST_F(ItemListTest, SavingWritesTheShownOrderWithEachColumnsOwnWidth)
{
    setting::Fields4ListsWidth[3].set(";1500;");
    const auto list = shownList(ListType::Notes, {});
    QHeaderView& view = header(*list);
    EXPECT_EQ(view.sectionSize(0), 100);
    const int readable = view.fontMetrics().horizontalAdvance("000-000-0000");
    EXPECT_GT(view.sectionSize(1), readable);
    EXPECT_GT(view.sectionSize(2), readable);

    view.moveSection(view.visualIndex(1), 0);
    list->SaveListColumnLayouts();
    EXPECT_EQ(setting::Fields4Lists[3](), ";NOT_Text;NOT_Title;CAT_Name;");
    const QStringList widths = setting::Fields4ListsWidth[3]().split(';');
    ASSERT_EQ(widths.size(), 5);
    EXPECT_EQ(widths[1].toInt(), view.sectionSize(1) * twipsPerPixel);
    EXPECT_EQ(widths[2], "1500");
}

TEST_F(ItemListTest, AnyHeaderCanBeDraggedToTheFrontOrAwayFromIt)
{
    const struct {
        ListType list;
        QStringList captions;
        const char* stored;
    } cases[] = {
        {ListType::Notes, {"Title", "Text", "Category"}, ";NOT_Text;CAT_Name;NOT_Title;"},
        {ListType::Contacts,
         {"First name", "Last name", "Address", "City", "Phone", "Mobile phone", "Company", "Work phone"},
         nullptr},
        {ListType::Tasks, {"Name", "Start date", "Due date", "Completed", "Date completed", "Priority"}, nullptr},
        {ListType::Events, {"Text", "Start date", "End date", "Category"}, nullptr},
        {ListType::Alarms, {"Text", "Start date", "Category"}, nullptr},
        {ListType::CalendarContacts, {"Full name", "Company"}, ";CNT_Company;CNT_FullName;"},
    };
    for (const auto& [type, defaults, stored] : cases) {
        const auto list = shownList(type, {});
        list->resize(2000, 400);
        ASSERT_EQ(shownCaptions(*list), defaults);

        dragHeader(*list, 1, 2);
        QStringList expected = defaults;
        expected.move(1, 0);
        EXPECT_EQ(shownCaptions(*list), expected) << "to the front: " << qUtf8Printable(defaults[1]);

        // The first column as built is draggable too.
        dragHeader(*list, 1, std::min(header(*list).length(), header(*list).viewport()->width()) - 2);
        expected.move(1, expected.size() - 1);
        EXPECT_EQ(shownCaptions(*list), expected) << "away from the front: " << qUtf8Printable(defaults[0]);
        if (stored) {
            EXPECT_EQ(setting::Fields4Lists[int(type)](), QString(stored));
        }
    }
}

TEST_F(ItemListTest, TheIconAndTheIconStylesNameGoWithTheColumnDraggedToTheFront)
{
    const auto list = shownList(ListType::Notes, {itemKind(FT_Notes).get(*session, addNote("Shopping", "milk"))});
    const QHeaderView& view = header(*list);
    const auto iconAt = [&](int position) {
        return !list->model().index(0, view.logicalIndex(position)).data(Qt::DecorationRole).isNull();
    };
    ASSERT_TRUE(iconAt(0));

    dragHeader(*list, 1, 2);
    ASSERT_EQ(shownCaptions(*list), QStringList({"Text", "Title", "Category"}));
    EXPECT_TRUE(iconAt(0)) << "as at the next start, when the stored layout puts Text first";
    EXPECT_FALSE(iconAt(1));

    list->setListStyle(ListStyle::SmallIcons);
    const auto& icons = dynamic_cast<const QListView&>(*list->view());
    EXPECT_EQ(icons.model()->index(0, icons.modelColumn()).data().toString(), "milk");
    EXPECT_FALSE(icons.model()->index(0, icons.modelColumn()).data(Qt::DecorationRole).isNull());
}

TEST_F(ItemListTest, ANameTakesTheRoomOfAWholeNameFromItsNeighbours)
{
    auto list = std::make_unique<ItemList>(ListType::CalendarContacts);
    list->resize(250, 400);
    list->show();
    list->setItems(Items{contact("Quentin", "Kowalski", "Acme")});
    const QHeaderView& view = header(*list);
    EXPECT_GE(view.sectionSize(0), view.fontMetrics().horizontalAdvance("Kowalski, Quentin M."));
    EXPECT_LT(view.sectionSize(1), view.sectionSize(0));
}

TEST_F(ItemListTest, IconStylesNameContactsByFullNameOrCompany)
{
    const auto list = shownList(ListType::Contacts, {contact("Ada", "Byron"), contact("", "", "Acme")});
    list->setListStyle(ListStyle::Icons);
    EXPECT_EQ(list->model().columns().front().key, ItemListModel::contactNameKey);
    EXPECT_THAT(texts(*list, "FullName"), ElementsAre("Acme", "Byron, Ada"));

    list->setListStyle(ListStyle::Report);
    EXPECT_EQ(list->model().columns().front().caption, "First name");
}

TEST_F(ItemListTest, DatesAndNumbersSortByValueAndEveryClickTurnsTheDirection)
{
    const auto list =
        shownList(ListType::Tasks, {task("late", at("2025-01-05")), task("none"), task("early", at("2024-12-10")),
                                    task("quarter", {}, 25), task("full", {}, 100)});
    EXPECT_THAT(texts(*list, "Name"), ElementsAre("early", "full", "late", "none", "quarter"));

    // The tasks without a due date tie, and stand in the order in which the list was given them, as a fresh read
    // sorted so would show them, not in the order of the names sorted before.
    clickHeader(*list, "Due date");
    EXPECT_THAT(texts(*list, "Name"), ElementsAre("late", "early", "none", "quarter", "full"));
    clickHeader(*list, "Due date");
    EXPECT_THAT(texts(*list, "Name"), ElementsAre("none", "quarter", "full", "early", "late"));
    clickHeader(*list, "Completed");
    EXPECT_THAT(texts(*list, "Completed"), ElementsAre("100", "25", "0", "0", "0"));
}

TEST_F(ItemListTest, AnItemPutAgainTakesItsSortedPlaceInEitherDirectionWithItsMarks)
{
    const ItemPtr early = task("early", at("2024-12-10"));
    const auto list = shownList(ListType::Tasks, {task("late", at("2025-01-05")), early, task("none")});
    const auto changed = [&](Date due, int completed) {
        const auto stored = session->GetTask(early->ID());
        stored->SetDueDate(due);
        stored->SetCompleted(completed);
        EXPECT_TRUE(stored->Save());
        return Items{stored};
    };
    const auto isBold = [&](int row) {
        return list->model().data(list->model().index(row, 0), Qt::FontRole).value<QFont>().bold();
    };

    clickHeader(*list, "Due date");
    ASSERT_THAT(texts(*list, "Name"), ElementsAre("late", "early", "none"));
    list->putItem(early->ID(), changed(at("2026-03-01"), 100));
    EXPECT_THAT(texts(*list, "Name"), ElementsAre("early", "late", "none"));
    EXPECT_TRUE(isBold(0)) << "completed";

    clickHeader(*list, "Due date");
    ASSERT_THAT(texts(*list, "Name"), ElementsAre("none", "late", "early"));
    list->putItem(early->ID(), changed(at("2025-01-01"), 0));
    EXPECT_THAT(texts(*list, "Name"), ElementsAre("none", "early", "late"));
    EXPECT_FALSE(isBold(1));

    list->putItem(early->ID(), {});
    EXPECT_THAT(texts(*list, "Name"), ElementsAre("none", "late"));
}

TEST_F(ItemListTest, DaysShowWithoutTheTimeTheyWereSetAtAndMomentsWithIt)
{
    // Earlier versions saved days with the time of day at which they were chosen.
    const ItemPtr due = task("set at noon", at("2030-01-07 11:20:15"));
    const auto dueList = shownList(ListType::Tasks, {due, task("undated")});
    EXPECT_THAT(texts(*dueList, "Due date"), ElementsAre("1/7/2030", ""));

    setting::Fields4Lists[1].set(";CNT_FirstName;CNT_BirthDate;CNT_Anniversary;");
    auto born = session->CreateContact();
    born->SetFirstName("Ann");
    born->SetBirthDate(at("1980-05-04 09:10:00"));
    born->SetAnniversary(at("2001-06-30"));
    const auto contacts = shownList(ListType::Contacts, {saved(born, "Contacts")});
    EXPECT_THAT(texts(*contacts, "Birth date"), ElementsAre("5/4/1980"));
    EXPECT_THAT(texts(*contacts, "Anniversary"), ElementsAre("6/30/2001"));

    auto meeting = session->CreateEvent();
    meeting->SetText("Meeting");
    meeting->SetStartDate(at("2024-05-01 10:00"));
    meeting->SetEndDate(at("2024-05-01 10:30"));
    const auto events = shownList(ListType::Events, {saved(meeting, "Calendar")});
    EXPECT_THAT(texts(*events, "Start date"), ElementsAre("5/1/2024 10:00:00 AM"));
}

TEST_F(ItemListTest, EqualValuesKeepTheirOrderAndMarksMoveWithTheirRows)
{
    const ItemPtr first = task("first two", {}, 2);
    const ItemPtr second = task("second two", {}, 2);
    const ItemPtr done = task("done", {}, 100);
    const auto list = shownList(ListType::Tasks, {first, second, task("one", {}, 1), done});
    list->selectItem(done->ID());

    clickHeader(*list, "Completed");
    clickHeader(*list, "Completed");
    EXPECT_THAT(texts(*list, "Name"), ElementsAre("one", "first two", "second two", "done"));
    const QModelIndex last = list->model().index(3, 0);
    EXPECT_TRUE(list->model().data(last, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(list->model().data(list->model().index(0, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_THAT(list->listedItems().selected, ElementsAre(done->ID()));
}

TEST_F(ItemListTest, CustomFieldsSortAsTextWhateverTheirCaption)
{
    setting::CustomField1.set("Anniversary");
    setting::Fields4Lists[1].set(";CNT_FirstName;CNT_CustomField1;");
    const auto list =
        shownList(ListType::Contacts, {contact("A", "", "", "3/1/2020"), contact("B", "", "", "10/1/2021")});
    clickHeader(*list, "Anniversary");
    clickHeader(*list, "Anniversary");
    EXPECT_THAT(texts(*list, "Anniversary"), ElementsAre("10/1/2021", "3/1/2020"));
}

TEST_F(ItemListTest, TheEventsReminderSortsByItsMoment)
{
    const auto event = [&](const QString& text, Date start, int reminder) {
        auto event = session->CreateEvent();
        event->SetText(text);
        event->SetStartDate(start);
        event->SetEndDate(start.addMinutes(30));
        event->SetReminder(reminder);
        return saved(event, "Calendar");
    };
    setting::Fields4Lists[4].set(";EVE_Text;EVE_Reminder;");
    const auto list = shownList(ListType::Events,
                                {event("May", at("2024-05-01 10:00"), 15), event("January", at("2024-01-01 10:00"), 60),
                                 event("never", at("2023-01-01 10:00"), -1)});
    clickHeader(*list, "Reminder");
    clickHeader(*list, "Reminder");
    EXPECT_THAT(texts(*list, "Text"), ElementsAre("never", "January", "May"));
}

TEST_F(ItemListTest, TasksAreBoldWhenCompletedAndOtherwiseRedWhenOverdue)
{
    Clock::set(at("2024-03-20 12:00"));
    const int completedStatus = 3;
    const int started = 1;
    const struct {
        const char* name;
        Date due;
        int completed;
        int status;
        bool bold;
        bool red;
    } cases[] = {
        {"no status, all done", at("2024-03-19"), 100, -1, true, false},
        {"no status, overdue", at("2024-03-20 11:59"), 50, -1, false, true},
        {"completed status, overdue", at("2024-03-01"), 10, completedStatus, true, false},
        {"started, overdue", at("2024-03-20"), 0, started, false, true},
        {"due later today", at("2024-03-20 12:01"), 0, started, false, false},
        {"no due date", {}, 0, -1, false, false},
    };
    for (const auto& each : cases) {
        const auto list = shownList(ListType::Tasks, {task(each.name, each.due, each.completed, each.status)});
        const QModelIndex cell = list->model().index(0, 0);
        EXPECT_EQ(list->model().data(cell, Qt::FontRole).value<QFont>().bold(), each.bold) << each.name;
        const QColor color = list->model().data(cell, Qt::ForegroundRole).value<QColor>();
        EXPECT_EQ(color.isValid() && color.hsvHue() == 0, each.red) << each.name;
    }
}

TEST_F(ItemListTest, RowsReadOnTheListInLightAndDarkPalettes)
{
    Clock::set(at("2024-03-20 12:00"));
    const auto inCategory = [&](const QString& name, int category, Date due = {}) {
        auto made = session->CreateTask();
        made->SetName(name);
        made->SetCategoryID(category);
        made->SetDueDate(due);
        return saved(made, "Tasks");
    };
    const int whiteOnRed = addCategory("Alert", 0xFFFFFF, 0x0000FF);
    const int darkGreen = addCategory("Forest", 0x006400);
    const int red = addCategory("Urgent", 0x0000FF);
    const Items tasks = {inCategory("white on red", whiteOnRed), inCategory("dark green", darkGreen),
                         inCategory("red", red), inCategory("overdue", darkGreen, at("2024-03-19")),
                         inCategory("no category", -1)};

    for (const auto& [name, palette] : bothPalettes) {
        const ApplicationPalette shown(palette());
        const auto list = shownList(ListType::Tasks, tasks);
        const QColor base = palette().color(QPalette::Base);
        const int names = columnOf(*list, "Name");
        QMap<QString, QString> colors;
        for (int row = 0; row < list->model().rowCount(); ++row) {
            const QVariant color = list->model().data(list->model().index(row, names), Qt::ForegroundRole);
            const QColor text = color.isValid() ? color.value<QColor>() : palette().color(QPalette::Text);
            const QString task = list->model().textAt(row, names);
            // The program's own overdue red reads with ease; a category's own colour stays wherever it can be read.
            EXPECT_GE(contrastRatio(text, base), task == u"overdue" ? readableContrast : legibleContrast)
                << name << ' ' << task.toStdString();
            const bool isRed = task == u"overdue" && text.hsvHue() == 0;
            colors[task] = text == palette().color(QPalette::Text) ? "text" : isRed ? "red" : text.name();
        }
        const bool isLight = QString(name) == u"light";
        EXPECT_EQ(colors, (QMap<QString, QString>{{"white on red", isLight ? "text" : "#ffffff"},
                                                  {"dark green", isLight ? "#006400" : "text"},
                                                  {"red", "#ff0000"},
                                                  {"overdue", "red"},
                                                  {"no category", "text"}}))
            << name;
    }
}

TEST_F(ItemListTest, ContactsReadInPartShowSortAndSelectAsWholeOnesDo)
{
    setting::Fields4Lists[1].set(";CNT_FirstName;CNT_Company;CNT_BirthDate;CAT_Name;CNT_Email;CNT_Workoffice;");
    const int green = addCategory("Forest", 0x006400);
    const auto filled = [&](ItemPtr item, Date born, const QString& email, int category) {
        auto& contact = static_cast<CContact&>(*item);
        contact.SetBirthDate(born);
        contact.SetEmail(email);
        contact.SetWorkOffice(email.left(3));
        contact.SetCategoryID(category);
        EXPECT_TRUE(contact.Save());
    };
    filled(contact("Ärni", "Ölund", "Acme"), at("1980-05-04"), "ä@example.org", green);
    filled(contact("", "", "Zeta"), {}, "", -1);
    filled(contact("Bob", "Adams", ""), at("1975-01-02"), "bob@example.org", green);

    CContacts all;
    ASSERT_TRUE(session->LoadContactsWithCriteria(all));
    const auto whole = shownList(ListType::Contacts, Items(all.begin(), all.end()));
    PackedRecords packed;
    ASSERT_TRUE(session->LoadListedContacts(packed, whole->columnKeys()));
    const auto listed = shownList(ListType::Contacts, {});
    listed->setItems(std::move(packed));

    const auto cells = [](const ItemList& list) {
        QStringList cells;
        const ItemListModel& model = list.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex cell = model.index(row, column);
                cells << model.data(cell, Qt::DisplayRole).toString()
                      << model.data(cell, Qt::ForegroundRole).value<QColor>().name();
            }
        }
        return cells;
    };
    ASSERT_EQ(listed->model().rowCount(), 3);
    EXPECT_EQ(captions(*listed),
              QStringList({"First name", "Company", "Birth date", "Category", "Email", "Work office"}));
    EXPECT_EQ(cells(*listed), cells(*whole));
    for (const QString caption : {"Birth date", "Email", "Company"}) {
        clickHeader(*whole, caption);
        clickHeader(*listed, caption);
        EXPECT_EQ(cells(*listed), cells(*whole)) << qUtf8Printable(caption);
    }
    for (ItemList* list : {whole.get(), listed.get()})
        list->setListStyle(ListStyle::Icons);
    EXPECT_EQ(texts(*listed, "FullName"), texts(*whole, "FullName"));
    EXPECT_EQ(cells(*listed), cells(*whole));

    listed->selectRows([](int) { return true; });
    const ListedItems rows = listed->listedItems();
    ASSERT_EQ(rows.selectedItems.size(), 3);
    for (qsizetype index = 0; index < rows.selected.size(); ++index) {
        EXPECT_EQ(rows.selectedItems[index]->ID(), rows.selected[index]);
        EXPECT_EQ(rows.selectedItems[index]->displayName(), session->GetContact(rows.selected[index])->FullName());
        EXPECT_FALSE(rows.selectedItems[index]->rowChanged());
    }
}

TEST_F(ItemListTest, AMoveByTheKeyboardSelectsTheRowItReaches)
{
    const Items tasks = {task("Alpha"), task("Beta"), task("Gamma")};
    for (const ListStyle style : {ListStyle::Report, ListStyle::SmallIcons}) {
        QWidget window;
        auto* before = new QLineEdit;
        auto* list = new ItemList(ListType::Tasks);
        window.setLayout(row({before, list}));
        window.resize(900, 400);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        list->setItems(tasks);
        list->setListStyle(style);
        const auto selected = [&] {
            QList<int> rows;
            for (const QModelIndex& index : list->view()->selectionModel()->selectedRows())
                rows.append(index.row());
            return rows;
        };

        // Tabbed in, the first row is current; Home, which stays on it, selects it as a click would.
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list->view());
        for (const auto& [key, row] : {std::pair(Qt::Key_Home, 0), std::pair(Qt::Key_End, 2),
                                       std::pair(Qt::Key_Home, 0), std::pair(Qt::Key_Up, 0)}) {
            list->view()->selectionModel()->clearSelection();
            QTest::keyClick(list->view(), key);
            EXPECT_THAT(selected(), ElementsAre(row)) << int(style) << " " << key;
        }
    }
}

TEST_F(ItemListTest, TabbedIntoWithNothingSelectedTheListSelectsTheRowItFrames)
{
    const Items tasks = {task("Alpha"), task("Beta"), task("Gamma")};
    for (const ListStyle style : {ListStyle::Report, ListStyle::Icons}) {
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QWidget window;
            auto* before = new QLineEdit;
            auto* list = new ItemList(ListType::Tasks);
            auto* after = new QLineEdit;
            window.setLayout(row({before, list, after}));
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            list->setItems(tasks);
            list->setListStyle(style);
            QLineEdit* from = key == Qt::Key_Tab ? before : after;
            from->setFocus();
            QTest::keyClick(from, key);
            ASSERT_EQ(QApplication::focusWidget(), list->view()) << int(style) << " " << key;
            const QModelIndex current = list->view()->currentIndex();
            EXPECT_TRUE(current.isValid()) << int(style) << " " << key;
            EXPECT_EQ(list->listedItems().selected, QList<int>{list->model().idAt(current.row())})
                << int(style) << " " << key;

            // A selection made before stays as it was.
            list->selectItem(list->model().idAt(2));
            from->setFocus();
            QTest::keyClick(from, key);
            EXPECT_EQ(list->listedItems().selected, QList<int>{list->model().idAt(2)}) << int(style) << " " << key;
        }
    }
}

TEST_F(ItemListTest, LetterTabsSelectByTheInitialOfTheChosenColumn)
{
    setting::Fields4Lists[1].set(";CNT_FirstName;CNT_LastName;CNT_Company;");
    const auto list = shownList(ListType::Contacts, {contact("anna", "Berg", "Acme"), contact("Bob", "Adams", "7Up"),
                                                     contact("Carl", "", "3M"), contact("Ärni", "", "")});
    const auto selected = [&] {
        QStringList names;
        for (const int id : list->listedItems().selected)
            names.append(session->GetContact(id)->FirstName());
        return names;
    };
    const struct {
        int criteria;
        const char* initial;
        QStringList names;
    } cases[] = {
        {0, "A", {"anna"}}, {1, "A", {"Bob"}}, {2, "A", {"anna"}}, {2, "0-9", {"Bob", "Carl"}}, {1, "C", {}},
    };
    for (const auto& [criteria, initial, names] : cases) {
        selectContactsByInitial(*list, criteria, initial);
        EXPECT_EQ(selected(), names) << criteria << initial;
    }

    list->selectItem(list->model().idAt(0));
    setting::Fields4Lists[1].set(";CNT_FirstName;");
    list->BuildListColumnHeaders();
    selectContactsByInitial(*list, 2, "A");
    EXPECT_EQ(list->listedItems().selected.size(), 1);
}

} // namespace

TEST_F(ItemListTest, AListLetGoKeepsNoRoomForItsRowsAndComesBackAsItWas)
{
    // The items stay alive here, so that what the list frees is its own.
    Items notes;
    for (int id = 1; id <= 5000; ++id) {
        auto note = std::make_shared<CNote>();
        note->SetID(id);
        note->SetTitle(QString("Note %1").arg(id, 5, 10, QChar('0')));
        notes.push_back(note);
    }
    const auto inUse = [] {
        settle();
        return double(mallinfo2().uordblks);
    };
    auto list = shownList(ListType::Notes, {});
    const double empty = inUse();
    list->setItems(notes);
    list->selectItem(1234);
    const double filled = inUse();
    if (filled <= empty)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    list->release();
    const double released = inUse();
    EXPECT_LT(released - empty, (filled - empty) / 3)
        << "of " << (filled - empty) / 1024 << " KiB for the rows, " << (released - empty) / 1024 << " KiB are kept";

    list->setItemsAgain(notes);
    EXPECT_EQ(list->listedItems().selected, QList<int>({1234}));
    EXPECT_EQ(list->model().rowCount(), 5000);
}

TEST(LetterTabs, StandCloseTogetherAtTheTopInOneColumnWhereTheyFitAndInRowsWhereNot)
{
    LetterTabs tabs;
    const auto buttons = [&] {
        QList<QToolButton*> found;
        for (int index = 0; index <= 26; ++index)
            found.append(&child<QToolButton>(tabs, "cmdFirstLetter" + QString::number(index)));
        // In reading order: "U" is number 25.
        found.move(25, 20);
        return found;
    };
    // A column of buttons a little tighter than they ask for is still a column.
    const int oneColumn = std::min(tabs.sizeHint().height(), 27 * (tabs.fontMetrics().height() + 2));
    for (const int height : {tabs.sizeHint().height() + 300, tabs.sizeHint().height(), oneColumn, oneColumn - 27,
                             tabs.minimumSizeHint().height()}) {
        tabs.resize(tabs.sizeHint().width(), height);
        tabs.resize(tabs.sizeHint().width(), height);
        tabs.show();
        QTest::qWait(0);
        const QList<QToolButton*> inOrder = buttons();
        EXPECT_EQ(inOrder.first()->geometry().topLeft(), QPoint(0, 0)) << height;
        const bool fits = height >= oneColumn;
        for (qsizetype place = 1; place < inOrder.size(); ++place) {
            const QRect before = inOrder[place - 1]->geometry();
            const QRect here = inOrder[place]->geometry();
            EXPECT_TRUE(tabs.rect().contains(here))
                << height << qPrintable(here.isEmpty() ? "" : inOrder[place]->text());
            if (fits) {
                EXPECT_EQ(here.left(), 0) << height;
                EXPECT_EQ(here.top(), before.bottom() + 1) << height << qPrintable(inOrder[place]->text());
            } else {
                EXPECT_TRUE(here.top() == before.top() ? here.left() == before.right() + 1
                                                       : here.top() == before.bottom() + 1 && here.left() == 0)
                    << height << qPrintable(inOrder[place]->text());
            }
        }
        EXPECT_EQ(inOrder[0]->geometry().top() == inOrder[1]->geometry().top(), !fits) << height;
    }
}
