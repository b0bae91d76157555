// Typing into the date, time and choice boxes as a person does: from the keyboard, into a box between others.

#include "platform/base/Clock.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Values.h"
#include "tests/support/WholeDates.h"
#include "tests/support/Windows.h"
#include "zudu/common/DateDialogs.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/ChoiceBox.h"
#include "zudu/common/controls/DateBoxes.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

/// A box between two text boxes in an active window, as in a form.
template <typename Box>
struct FormRow {
    template <typename... Arguments>
    explicit FormRow(Arguments&&... arguments) : box(named<Box>("box", std::forward<Arguments>(arguments)...))
    {
        window.setLayout(row({before, box, after}));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void tabIn() const
    {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), box);
    }

    /// Leaves the box with Tab, which must take the focus to the next box.
    void tabOut() const
    {
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
    }

    QWidget window;
    QLineEdit* before = named<QLineEdit>("before");
    Box* box;
    QLineEdit* after = named<QLineEdit>("after");
};

/// The note on a refused text that shows below the box, or nothing while none shows.
QString shownRefusal(const QWidget& box)
{
    const auto* note = box.findChild<QLabel*>("lblRefusal");
    return note && note->isVisible() ? note->text() : QString();
}

/// How the user comes to type into the box.
enum class Entry { TabbedIn, ClickedInTheMiddle, HomeAfterTab, AllSelected };

void enter(const FormRow<DayBox>& form, Entry entry)
{
    QLineEdit& line = *form.box->findChild<QLineEdit*>();
    switch (entry) {
    case Entry::TabbedIn:
        form.tabIn();
        break;
    case Entry::ClickedInTheMiddle:
        form.tabIn();
        // Between the third and the fourth character.
        QTest::mouseClick(&line, Qt::LeftButton, {},
                          {line.fontMetrics().horizontalAdvance(line.text().left(3)) + 3, line.height() / 2});
        break;
    case Entry::HomeAfterTab:
        form.tabIn();
        QTest::keyClick(form.box, Qt::Key_Home);
        break;
    case Entry::AllSelected:
        form.tabIn();
        QTest::keyClick(form.box, Qt::Key_A, Qt::ControlModifier);
        break;
    }
}

TEST(TypingTest, ATypedDateReplacesTheWholeDayWhereverTheCursorWas)
{
    const struct Case {
        QLocale::Country country;
        const char* typed;
        /// Null when the date is refused and the day shown before stays.
        const char* day;
    } cases[] = {
        {QLocale::UnitedStates, "3/4/2024", "2024-03-04"},
        {QLocale::UnitedStates, "03/04/2024", "2024-03-04"},
        {QLocale::UnitedStates, "3-4-2024", "2024-03-04"},
        {QLocale::UnitedStates, "3.4.2024", "2024-03-04"},
        {QLocale::UnitedStates, "7/2/1981", "1981-07-02"},
        {QLocale::UnitedStates, "7/2/81", "1981-07-02"},
        {QLocale::UnitedStates, "7/2/29", "2029-07-02"},
        {QLocale::UnitedStates, "12/31/30", "1930-12-31"},
        {QLocale::UnitedStates, "2024-03-04", "2024-03-04"},
        {QLocale::UnitedStates, "2/29/2024", "2024-02-29"},
        {QLocale::UnitedStates, "2/30/2024", nullptr},
        {QLocale::UnitedStates, "13/1/2024", nullptr},
        {QLocale::UnitedStates, "3/4", nullptr},
        {QLocale::UnitedStates, "3/4/", nullptr},
        {QLocale::UnitedStates, "3/4-2024", nullptr},
        {QLocale::UnitedStates, "3/4/202", nullptr},
        {QLocale::UnitedKingdom, "3/4/2024", "2024-04-03"},
        {QLocale::UnitedKingdom, "03.04.24", "2024-04-03"},
        {QLocale::UnitedKingdom, "7-2-81", "1981-02-07"},
        {QLocale::UnitedKingdom, "31/12/2024", "2024-12-31"},
        {QLocale::UnitedKingdom, "12/31/2024", nullptr},
        {QLocale::UnitedKingdom, "29/2/2023", nullptr},
    };
    const Date before = at("2030-01-07");
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QLocale::English, c.country));
        for (const Entry entry :
             {Entry::TabbedIn, Entry::ClickedInTheMiddle, Entry::HomeAfterTab, Entry::AllSelected}) {
            const FormRow<DayBox> form;
            form.box->setValue(before);
            const QString shown = form.box->text();
            enter(form, entry);
            QTest::keyClicks(form.box, c.typed);
            form.tabOut();
            settle();

            const auto where = testing::Message()
                               << c.typed << " in " << qPrintable(QLocale().name()) << ", entry " << int(entry);
            EXPECT_EQ(form.box->value(), c.day ? at(c.day) : before) << where;
            // A refused text stays to be corrected, with a note below the box.
            EXPECT_EQ(form.box->text(),
                      c.day ? QLocale().toString(at(c.day).toQDate(), form.box->displayFormat()) : c.typed)
                << where;
            EXPECT_EQ(shownRefusal(*form.box).isEmpty(), bool(c.day)) << where;
            EXPECT_EQ(form.box->pendingRefusal(), shownRefusal(*form.box)) << where;
            if (!c.day) {
                // Escape in the box gives back the day shown before.
                form.box->setFocus();
                QTest::keyClick(form.box, Qt::Key_Escape);
                EXPECT_EQ(form.box->text(), shown) << where;
                EXPECT_EQ(shownRefusal(*form.box), "") << where;
            }
        }
    }
}

TEST(TypingTest, TheNoteSaysWhyADateIsRefused)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The example is a day to come.
    Clock::set(at("2027-06-15 10:00"));
    const std::pair<const char*, const char*> cases[] = {
        {"2/30/2027", "February 2027 has no day 30."},
        {"4/31/24", "April 2024 has no day 31."},
        {"2/0/2027", "February 2027 has no day 0."},
        {"13/1/2024", "2024 has no month 13."},
        {"2027-13-01", "2027 has no month 13."},
        {"0/5/2027", "2027 has no month 0."},
        {"3/4", "\"3/4\" is not a whole date. Type it as 12/31/2027."},
        {"3/4/", "\"3/4/\" is not a whole date. Type it as 12/31/2027."},
    };
    for (const auto& [typed, note] : cases) {
        const FormRow<DayBox> form;
        form.tabIn();
        QTest::keyClicks(form.box, typed);
        form.tabOut();
        EXPECT_EQ(shownRefusal(*form.box), note) << typed;
    }

    // The note stays until the text is corrected, wherever the focus goes meanwhile.
    const FormRow<DayBox> form;
    form.tabIn();
    QTest::keyClicks(form.box, "2/30/2027");
    QTest::keyClick(form.box, Qt::Key_Return);
    form.tabOut();
    QTest::keyClicks(form.after, "elsewhere");
    EXPECT_EQ(shownRefusal(*form.box), "February 2027 has no day 30.");
    // A page turned away and back keeps the text too.
    form.box->hide();
    form.box->show();
    EXPECT_EQ(form.box->text(), "2/30/2027");
    form.box->setFocus();
    QTest::keyClick(form.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.box, "2/2/2028");
    form.tabOut();
    EXPECT_EQ(form.box->value(), at("2028-02-02"));
    EXPECT_EQ(shownRefusal(*form.box), "");
}

TEST(TypingTest, ADateTypedIntoARefusedBoxComeBackToStartsAfresh)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Back with Shift+Tab, or with a click into the refused text.
    for (const bool clicked : {false, true}) {
        const FormRow<DayBox> form;
        form.tabIn();
        QTest::keyClicks(form.box, "2027-02-30");
        form.tabOut();
        ASSERT_EQ(form.box->pendingRefusal(), "February 2027 has no day 30.");
        if (clicked) {
            auto& line = *form.box->findChild<QLineEdit*>();
            QTest::mouseClick(&line, Qt::LeftButton, {}, {4, line.height() / 2});
        } else {
            QTest::keyClick(form.after, Qt::Key_Backtab, Qt::ShiftModifier);
        }
        ASSERT_EQ(QApplication::focusWidget(), form.box);
        QTest::keyClicks(form.box, "2027-02-26");
        EXPECT_EQ(form.box->text(), "2027-02-26") << clicked;
        form.tabOut();
        EXPECT_EQ(form.box->value(), at("2027-02-26")) << clicked;
        EXPECT_EQ(form.box->pendingRefusal(), "") << clicked;
    }

    // After a refused Enter, a day that does not exist is typed again from its first digit.
    {
        const FormRow<DayBox> form;
        form.tabIn();
        QTest::keyClicks(form.box, "2027-02-30");
        QTest::keyClick(form.box, Qt::Key_Return);
        ASSERT_EQ(form.box->pendingRefusal(), "February 2027 has no day 30.");
        QTest::keyClicks(form.box, "2027-01-05");
        EXPECT_EQ(form.box->text(), "2027-01-05");
        form.tabOut();
        EXPECT_EQ(form.box->value(), at("2027-01-05"));
    }

    // An editing key first goes on with the refused text; so does typing after an incomplete date's refused Enter.
    const FormRow<DayBox> form;
    form.tabIn();
    QTest::keyClicks(form.box, "2/30/202");
    QTest::keyClick(form.box, Qt::Key_Return);
    QTest::keyClicks(form.box, "7");
    form.tabOut();
    EXPECT_EQ(form.box->text(), "2/30/2027");
    QTest::keyClick(form.after, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(form.box, Qt::Key_Home);
    QTest::keyClick(form.box, Qt::Key_Delete);
    QTest::keyClicks(form.box, "3");
    form.tabOut();
    EXPECT_EQ(form.box->value(), at("2027-03-30"));
}

TEST(TypingTest, TheNoteGivesWayToTheBoxBeingWorkedIn)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget window;
    auto* above = named<QLineEdit>("above");
    auto* box = named<DayBox>("box");
    auto* below = named<QLineEdit>("below");
    auto* form = new QFormLayout(&window);
    for (QWidget* field : {static_cast<QWidget*>(above), static_cast<QWidget*>(box), static_cast<QWidget*>(below)})
        form->addRow(field->objectName(), field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto globalRect = [](const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint()), widget.size()); };

    box->setFocus();
    QTest::keyClicks(box, "2/30/2027");
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), below);
    const auto* note = box->findChild<QLabel*>("lblRefusal");
    ASSERT_TRUE(note && note->isVisible());
    // The next row is the one being typed in, and stays in sight; so does the row above, once it is.
    EXPECT_FALSE(globalRect(*note).intersects(globalRect(*below)));
    above->setFocus();
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(globalRect(*note).intersects(globalRect(*above)));
    EXPECT_FALSE(globalRect(*note).intersects(globalRect(*box)));
}

TEST(TypingTest, ATypedTimeIsReadOnEitherClock)
{
    const struct Case {
        const char* typed;
        /// Null when the time is refused and the time shown before stays.
        const char* time;
    } cases[] = {
        {"9", "09:00"},       {"9:30", "09:30"},   {"0930", "09:30"},   {"930", "09:30"}, {"9.30", "09:30"},
        {"9:30 pm", "21:30"}, {"9:30PM", "21:30"}, {"9p", "21:00"},     {"9 a", "09:00"}, {"900A", "09:00"},
        {"21:30", "21:30"},   {"12a", "00:00"},    {"12:15p", "12:15"}, {"0", "00:00"},   {"25", nullptr},
        {"9:75", nullptr},    {"13pm", nullptr},   {"0am", nullptr},    {"9:3", nullptr}, {"12345", nullptr},
    };
    for (const auto& [country, twelveHours] :
         {std::pair(QLocale::UnitedStates, true), std::pair(QLocale::UnitedStates, false),
          std::pair(QLocale::UnitedKingdom, true), std::pair(QLocale::UnitedKingdom, false)}) {
        QLocale::setDefault(QLocale(QLocale::English, country));
        setting::Planner12Hour.set(twelveHours);
        for (const Case& c : cases) {
            const FormRow<TimeBox> form;
            form.box->setTime({14, 15});
            form.tabIn();
            QTest::keyClicks(form.box, c.typed);
            form.tabOut();
            settle();

            const auto where = testing::Message() << c.typed << (twelveHours ? " on 12 hours" : " on 24 hours")
                                                  << " in " << qPrintable(QLocale().name());
            EXPECT_EQ(form.box->time().toString("HH:mm"), c.time ? c.time : "14:15") << where;
            if (c.time)
                EXPECT_EQ(form.box->text(),
                          QTime::fromString(c.time, "HH:mm").toString(twelveHours ? "hh:mm AP" : "HH:mm"))
                    << where;
            else
                EXPECT_EQ(form.box->text(), c.typed) << where;
            EXPECT_EQ(shownRefusal(*form.box).isEmpty(), bool(c.time)) << where;
        }
    }
}

TEST(TypingTest, ShiftForAColonOrACapitalGoesOnTyping)
{
    const FormRow<TimeBox> form;
    form.tabIn();
    const auto shifted = [&](char character) {
        QTest::keyPress(form.box, Qt::Key_Shift);
        QTest::keyClick(form.box, character, Qt::ShiftModifier);
        QTest::keyRelease(form.box, Qt::Key_Shift, Qt::ShiftModifier);
    };
    QTest::keyClicks(form.box, "9");
    shifted(':');
    QTest::keyClicks(form.box, "30");
    shifted('P');
    form.tabOut();
    EXPECT_EQ(form.box->time().toString("HH:mm"), "21:30");
}

TEST(TypingTest, APAndArrowsChangeAPartOfTheShownValue)
{
    for (const bool twelveHours : {true, false}) {
        setting::Planner12Hour.set(twelveHours);
        const FormRow<TimeBox> form;
        form.box->setTime({9, 30});
        form.tabIn();
        const struct {
            Qt::Key key;
            const char* time;
        } steps[] = {{Qt::Key_P, "21:30"},  {Qt::Key_P, "21:30"},   {Qt::Key_A, "09:30"},
                     {Qt::Key_Up, "10:30"}, {Qt::Key_End, "10:30"}, {Qt::Key_Down, twelveHours ? "22:30" : "10:29"}};
        for (const auto& step : steps) {
            QTest::keyClick(form.box, step.key);
            EXPECT_EQ(form.box->time().toString("HH:mm"), step.time) << step.key << twelveHours;
        }
    }

    // The part under the cursor steps, and the value is read at once.
    const FormRow<DayBox> form;
    form.box->setValue(at("2024-03-04"));
    form.tabIn();
    QTest::keyClick(form.box, Qt::Key_Up);
    EXPECT_EQ(form.box->value(), at("2024-04-04"));
    QTest::keyClick(form.box, Qt::Key_End);
    QTest::keyClick(form.box, Qt::Key_Down);
    EXPECT_EQ(form.box->value(), at("2023-04-04"));
    // An arrow reads the typed day first, and then steps the part where typing left the cursor.
    QTest::keyClicks(form.box, "7/2/1981");
    QTest::keyClick(form.box, Qt::Key_Up);
    EXPECT_EQ(form.box->value(), at("1982-07-02"));
    form.tabOut();
}

TEST(TypingTest, EditingKeysWhileTyping)
{
    const FormRow<DayBox> form;
    form.box->setValue(at("2024-03-04"));
    form.tabIn();
    QTest::keyClicks(form.box, "7/2");
    QTest::keyClick(form.box, Qt::Key_Escape);
    EXPECT_EQ(form.box->text(), "3/4/2024");

    // Ctrl+A marks what was typed, to be typed over; Backspace and the arrows move through it.
    QTest::keyClicks(form.box, "7/2");
    QTest::keyClick(form.box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.box->text(), "7/2");
    QTest::keyClicks(form.box, "8/9/2024");
    QTest::keyClick(form.box, Qt::Key_Backspace);
    QTest::keyClick(form.box, Qt::Key_Home);
    QTest::keyClick(form.box, Qt::Key_Delete);
    QTest::keyClicks(form.box, "1");
    QTest::keyClick(form.box, Qt::Key_End);
    QTest::keyClicks(form.box, "5");
    QTest::keyClick(form.box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.before);
    EXPECT_EQ(form.box->value(), at("2025-01-09"));
    settle();
    EXPECT_FALSE(QToolTip::isVisible());

    // A pasted date is read like a typed one.
    QGuiApplication::clipboard()->setText(" 2/3/2024\n");
    form.tabIn();
    QTest::keyClick(form.box, Qt::Key_V, Qt::ControlModifier);
    form.tabOut();
    EXPECT_EQ(form.box->value(), at("2024-02-03"));
}

TEST(TypingTest, TheCalendarOpensOnTheTypedDay)
{
    const FormRow<DayBox> form;
    form.tabIn();
    QTest::keyClicks(form.box, "3/4/2024");
    QTest::mouseClick(form.box, Qt::LeftButton, {}, {form.box->width() - 5, form.box->height() / 2});
    auto* calendar = form.box->findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendar && calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 4));

    auto* days = calendar->findChild<QAbstractItemView*>();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(form.box->value(), at("2024-03-05"));

    // From the keyboard too, as a drop-down list opens, also with a day still being typed.
    for (const QKeyCombination opening : {QKeyCombination(Qt::Key_F4), Qt::AltModifier | Qt::Key_Down}) {
        QTest::keyClicks(form.box, "3/8/2024");
        QTest::keyClick(form.box, opening.key(), opening.keyboardModifiers());
        ASSERT_TRUE(calendar->isVisible()) << opening.key();
        EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 8));
        QTest::keyClick(days, Qt::Key_Left);
        QTest::keyClick(days, Qt::Key_Return);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(form.box->value(), at("2024-03-07"));
    }
    form.tabOut();
}

TEST(TypingTest, EnterDoesNotAcceptADialogWithARefusedDate)
{
    Clock::set(at("2024-03-20 10:00"));
    std::optional<Date> chosen;
    {
        const ExpectedDialog dialog("frmSelectDate", [](QWidget& window) {
            auto& box = child<DayBox>(window, "dtpSelectDate");
            box.setFocus();
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&box, "2/30/2024");
            QTest::keyClick(&box, Qt::Key_Return);
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(box.value(), at("2024-03-20"));
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&box, "2/3/2024");
            QTest::keyClick(&box, Qt::Key_Return);
            EXPECT_FALSE(window.isVisible());
        });
        chosen = selectDate(nullptr);
    }
    EXPECT_EQ(chosen, at("2024-02-03"));
}

TEST(TypingTest, AClickOnOkDoesNotAcceptADialogWithARefusedDate)
{
    Clock::set(at("2024-03-20 10:00"));
    std::optional<DateInterval> chosen;
    {
        ScriptedPrompts prompts;
        const ExpectedDialog dialog("frmSelectInterval", [&prompts](QWidget& window) {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            auto& end = child<DayBox>(window, "dtpEndDate");
            end.setFocus();
            QTest::keyClick(&end, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&end, "2/30/2024");
            // The click takes the focus from the box, which refuses the day; OK stays refused until it is corrected.
            for (int click = 0; click < 2; ++click) {
                prompts.expect("February 2024 has no day 30.");
                QTest::mouseClick(&child<QWidget>(window, "cmdOK"), Qt::LeftButton);
                EXPECT_TRUE(window.isVisible());
                EXPECT_TRUE(end.hasFocus());
                EXPECT_EQ(end.text(), "2/30/2024");
            }
            QTest::keyClick(&end, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&end, "3/30/2024");
            QTest::mouseClick(&child<QWidget>(window, "cmdOK"), Qt::LeftButton);
            EXPECT_FALSE(window.isVisible());
        });
        chosen = selectInterval(nullptr, {at("2024-03-01"), at("2024-03-02")});
    }
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->end, at("2024-03-30"));
}

TEST(TypingTest, DateAndTimeBoxesShowTheirWholeTextAtALargeFont)
{
    const LookKept look;
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    // Styles give the frame and the button room of their own, and in some fonts the digits differ in width.
    for (const char* style : {"Fusion", "Windows"}) {
        QApplication::setStyle(style);
        for (const auto& [family, points] : {std::pair("DejaVu Sans", 14), std::pair("DejaVu Sans", 20),
                                             std::pair("URW Gothic", 14), std::pair("Z003", 14)}) {
            QFont larger(family);
            larger.setPointSize(points);
            QApplication::setFont(larger);
            for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Japanese)}) {
                QLocale::setDefault(locale);
                for (const bool twelveHours : {true, false}) {
                    setting::Planner12Hour.set(twelveHours);
                    QWidget window;
                    auto* optional = new OptionalDayBox("&Due Date", "optional");
                    auto* rows = new QVBoxLayout(&window);
                    rows->addLayout(row({named<DayBox>("day"), named<TimeBox>("time"), nullptr}));
                    rows->addLayout(row({optional, optional->picker(), nullptr}));
                    rows->addWidget(new MomentBox("moment", "Moment"));
                    window.show();
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                    EXPECT_EQ(boxesCutShort(window), QStringList())
                        << style << ", " << family << " at " << points << " pt in " << qPrintable(locale.name())
                        << (twelveHours ? " on 12 hours" : " on 24 hours");
                }
            }
        }
    }
}

TEST(TypingTest, ALetterChoosesTheNextEntryThatBeginsWithIt)
{
    const Choices statuses = {
        {}, {"Not started", 1}, {"In progress", 2}, {"Completed", 3}, {"Canceled", 5}, {"Waiting", 6}};
    const struct Case {
        const char* typed;
        const char* text;
        std::optional<int> id;
    } cases[] = {
        {"C", "Completed", 3},    {"CC", "Canceled", 5},      {"CCC", "Completed", 3},
        {"Ca", "Canceled", 5},    {"W", "Waiting", 6},        {"In", "In progress", 2},
        {"x", "x", std::nullopt}, {"cx", "cx", std::nullopt}, {"2", "2", std::nullopt},
    };
    for (const Case& c : cases) {
        const FormRow<ChoiceBox> form(statuses);
        int chosen = 0;
        QObject::connect(form.box, &QComboBox::currentIndexChanged, form.box, [&](int index) { chosen = index; });
        form.tabIn();
        QTest::keyClicks(form.box, c.typed);
        form.tabOut();
        EXPECT_EQ(form.box->value(), c.text) << c.typed;
        EXPECT_EQ(form.box->selectedID(), c.id) << c.typed;
        // Choosing by letter is choosing the entry: those who listen hear of it.
        if (c.id) {
            EXPECT_EQ(form.box->itemText(chosen), c.text) << c.typed;
        }
    }

    // Over a chosen entry, once all of its text is marked, a letter chooses again.
    const FormRow<ChoiceBox> form(statuses);
    form.box->selectID(2);
    form.tabIn();
    QTest::keyClicks(form.box, "W");
    EXPECT_EQ(form.box->selectedID(), 6);
    // The rest of the chosen text is marked, and typing over it gives text of one's own.
    QTest::keyClick(form.box, Qt::Key_Delete);
    QTest::keyClicks(form.box, "orld");
    EXPECT_EQ(form.box->value(), "World");
    EXPECT_EQ(form.box->selectedID(), std::nullopt);

    // Where the text is of one's own choosing, a letter typed inside a chosen entry is just typed there; where only
    // entries are of use, it chooses again.
    for (const bool entriesOnly : {false, true}) {
        const FormRow<ChoiceBox> inside(statuses);
        inside.box->setEntriesOnly(entriesOnly);
        inside.box->selectID(2);
        inside.tabIn();
        QTest::keyClick(inside.box, Qt::Key_End);
        QTest::keyClicks(inside.box, "w");
        EXPECT_EQ(inside.box->value(), entriesOnly ? "Waiting" : "In progressw");
    }
}

TEST(TypingTest, ATakenCompletionIsTheEntryAndARefusedOneIsWhatWasTyped)
{
    const Choices countries = {{"Uganda", 1}, {"Ukraine", 2}, {"United Kingdom", 3}};
    const struct Case {
        const char* typed;
        /// Pressed after the letters, before Tab.
        Qt::Key then;
        const char* text;
        std::optional<int> id;
    } cases[] = {
        {"UK", Qt::Key_unknown, "Ukraine", 2},      {"UK", Qt::Key_Return, "Ukraine", 2},
        {"uk", Qt::Key_unknown, "Ukraine", 2},      {"UNI", Qt::Key_unknown, "United Kingdom", 3},
        {"UK", Qt::Key_Delete, "UK", std::nullopt}, {"UK", Qt::Key_Backspace, "UK", std::nullopt},
        {"uk", Qt::Key_Delete, "uk", std::nullopt}, {"UKx", Qt::Key_unknown, "UKx", std::nullopt},
        {"UKRAINE", Qt::Key_unknown, "UKRAINE", 2}, {"UK", Qt::Key_End, "Ukraine", 2},
        {"UK", Qt::Key_Right, "Ukraine", 2},        {"UK", Qt::Key_Home, "Ukraine", 2},
    };
    for (const Case& c : cases) {
        const FormRow<ChoiceBox> form(countries);
        form.tabIn();
        QTest::keyClicks(form.box, c.typed);
        const auto where = testing::Message() << c.typed << " then " << int(c.then);
        // A window that reads the box while the rest is marked, as a save shortcut does, takes the completion.
        if (c.id && form.box->lineEdit()->hasSelectedText()) {
            EXPECT_EQ(form.box->value(), QString(c.text)) << where;
        }
        if (c.then != Qt::Key_unknown)
            QTest::keyClick(form.box, c.then);
        form.tabOut();
        EXPECT_EQ(form.box->value(), QString(c.text)) << where;
        EXPECT_EQ(form.box->lineEdit()->text(), QString(c.text)) << where;
        EXPECT_EQ(form.box->selectedID(), c.id) << where;
    }

    // A click elsewhere takes it too.
    const FormRow<ChoiceBox> form(countries);
    form.tabIn();
    QTest::keyClicks(form.box, "UK");
    QTest::mouseClick(form.after, Qt::LeftButton);
    EXPECT_EQ(form.box->lineEdit()->text(), "Ukraine");

    // So does a click into the box that unmarks the rest.
    const FormRow<ChoiceBox> clicked(countries);
    clicked.tabIn();
    QTest::keyClicks(clicked.box, "UK");
    QLineEdit& line = *clicked.box->lineEdit();
    QTest::mouseClick(&line, Qt::LeftButton, {}, {line.width() - 4, line.height() / 2});
    clicked.tabOut();
    EXPECT_EQ(line.text(), "Ukraine");
}

/// Lets another window take the keyboard, and gives it back to the window of `box`.
void visitAnotherWindow(QWidget& box)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    box.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.window()));
    ASSERT_EQ(QApplication::focusWidget(), &box);
}

TEST(TypingTest, TypingGoesOnWhenTheKeyboardComesBackFromAnotherWindow)
{
    // Such as a reminder that comes while a date or a country is half typed.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const FormRow<DayBox> day;
    day.tabIn();
    QTest::keyClicks(day.box, "2/27/202");
    visitAnotherWindow(*day.box);
    QTest::keyClicks(day.box, "7");
    EXPECT_EQ(day.box->text(), "2/27/2027");
    day.tabOut();
    EXPECT_EQ(day.box->value(), at("2027-02-27"));

    const FormRow<ChoiceBox> country(Choices{{"Uganda", 1}, {"Ukraine", 2}, {"United Kingdom", 3}});
    country.tabIn();
    QTest::keyClicks(country.box, "UK");
    visitAnotherWindow(*country.box);
    EXPECT_EQ(country.box->lineEdit()->selectedText(), "raine");
    QTest::keyClick(country.box, Qt::Key_Delete);
    country.tabOut();
    EXPECT_EQ(country.box->value(), "UK");
}

} // namespace
