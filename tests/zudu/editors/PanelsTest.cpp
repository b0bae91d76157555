// The recurrence and notification pages, on their own.

#include "ZuduComponents/records/CNotification.h"
#include "ZuduComponents/records/CRecurrence.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/common/controls/NumberBox.h"
#include "zudu/editors/panels/NotificationPanel.h"
#include "zudu/editors/panels/RecurrencePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

class RecurrencePanelTest : public testing::Test {
protected:
    RecurrencePanelTest() { panel.show(); }

    /// Shows `stored`, lets `edit` work the panel, and gives what it stores.
    RecurrenceRule edited(const RecurrenceRule& stored, const std::function<void()>& edit = {})
    {
        recurrence.setRule(stored);
        recurrence.ResetFlagsX(false, false);
        panel.load(recurrence);
        if (edit)
            edit();
        panel.store(recurrence);
        return recurrence.rule();
    }

    void type(const QString& name, const QString& text) { typeInto(panel, name, text); }

    Date start = at("2024-03-15 09:00");
    RecurrencePanel panel{{}, [this] { return start; }};
    CRecurrence recurrence;
};

TEST_F(RecurrencePanelTest, ARuleLeftAloneStaysAsStored)
{
    const RecurrenceRule rules[] = {
        {.type = REC_DAILY, .subType = 1, .options1 = 9},
        {.type = REC_YEARLY, .subType = 1, .options1 = 6, .options2 = 10, .weekNumber = 4, .count = 3},
        {.type = REC_MONTHLY, .options1 = 31, .options2 = 1, .endDate = at("2025-01-01 10:00:00")},
        {.type = REC_WEEKLY, .options1 = 0, .weekdays = 0},
    };
    for (const RecurrenceRule& rule : rules) {
        EXPECT_EQ(edited(rule), rule) << rule.type;
        EXPECT_FALSE(recurrence.IsModified()) << rule.type;
    }
    // The old form of every weekday shows as a daily rule of one day.
    edited(rules[0]);
    EXPECT_TRUE(child<QRadioButton>(panel, "rbRecDaily0").isChecked());
    EXPECT_EQ(child<NumberBox>(panel, "txtRecDailyInterval").text(), "1");
    edited(rules[1]);
    EXPECT_EQ(child<QComboBox>(panel, "cmbRecYearlyDay").currentText(), "Sunday");
    EXPECT_EQ(child<QComboBox>(panel, "cmbRecYealryOrder").currentText(), "Last");
}

TEST_F(RecurrencePanelTest, APreviousVersionsCountOfMinusOneShowsAsNoEnd)
{
    edited({.type = REC_WEEKLY, .options1 = 1, .weekdays = 1, .count = 5});
    ASSERT_TRUE(child<QRadioButton>(panel, "rbRecEnd1").isChecked());

    const RecurrenceRule withoutEnd{.type = REC_WEEKLY, .options1 = 1, .weekdays = 1 << 4, .count = -1};
    EXPECT_EQ(edited(withoutEnd), withoutEnd);
    EXPECT_TRUE(child<QRadioButton>(panel, "rbRecEnd0").isChecked());
    EXPECT_FALSE(child<QRadioButton>(panel, "rbRecEnd1").isChecked());
}

TEST_F(RecurrencePanelTest, StoresWhatTheUserChose)
{
    const RecurrenceRule none;
    const RecurrenceRule everyWeekday = edited(none, [&] {
        click(panel, "rbRecurrenceType1");
        click(panel, "rbRecDaily1");
    });
    EXPECT_EQ(everyWeekday.type, REC_WEEKLY);
    EXPECT_EQ(everyWeekday.options1, 1);
    EXPECT_EQ(everyWeekday.weekdays, 0b11111);

    const RecurrenceRule secondTuesday = edited(none, [&] {
        click(panel, "rbRecurrenceType4");
        child<QComboBox>(panel, "cmbRecYealryOrder").setCurrentIndex(1);
        child<QComboBox>(panel, "cmbRecYearlyDay").setCurrentIndex(1);
        child<QComboBox>(panel, "cmbRecYearlyMonth2").setCurrentIndex(10);
        click(panel, "rbRecYearly1");
        click(panel, "rbRecEnd1");
        type("txtRecEndNo", "5");
    });
    EXPECT_EQ(
        secondTuesday,
        (RecurrenceRule{.type = REC_YEARLY, .subType = 1, .options1 = 1, .options2 = 10, .weekNumber = 1, .count = 5}));

    // Up-down bounds hold for the buttons only.
    const RecurrenceRule longInterval = edited(none, [&] {
        click(panel, "rbRecurrenceType1");
        type("txtRecDailyInterval", "500");
    });
    EXPECT_EQ(longInterval.options1, 500);

    // An end day that the user sets lasts to its end.
    const RecurrenceRule ended = edited(none, [&] {
        click(panel, "rbRecurrenceType2");
        child<DayBox>(panel, "dtRecEndDate").setDate({2024, 6, 30});
    });
    EXPECT_EQ(ended.endDate, at("2024-06-30 23:59:59"));
    EXPECT_EQ(ended.count, 0);
}

TEST_F(RecurrencePanelTest, RefusesNumbersThatMakeNoRule)
{
    const struct {
        const char* type;
        const char* box;
        const char* text;
        const char* refusal;
    } cases[] = {
        {"rbRecurrenceType1", "txtRecDailyInterval", "0", "Please enter a valid recurrence."},
        {"rbRecurrenceType2", "txtRecWeeklyInterval", "-2", "Please enter a valid recurrence."},
        {"rbRecurrenceType3", "txtRecMonthlyDay", "32", "Please enter a valid recurrence."},
        {"rbRecurrenceType4", "txtRecYearlyDay", "0", "Please enter a valid recurrence."},
        {"rbRecurrenceType1", "txtRecEndNo", "0", "Please enter a valid recurrence."},
        {"rbRecurrenceType1", "txtRecDailyInterval", "", "Type mismatch"},
        {"rbRecurrenceType1", "txtRecDailyInterval", "99999999999", "Overflow"},
    };
    for (const auto& c : cases) {
        recurrence.setRule({});
        panel.load(recurrence);
        click(panel, c.type);
        type(c.box, c.text);
        EXPECT_THAT(errorOf([&] { panel.store(recurrence); }).description(), HasText(c.refusal)) << c.box << c.text;
    }
    // A field of a variant that is not chosen does not count.
    EXPECT_EQ(edited({},
                     [&] {
                         click(panel, "rbRecurrenceType3");
                         type("txtRecMonthlyInterval2", "0");
                         type("txtRecMonthlyDay", "3");
                     })
                  .options2,
              1);
}

TEST_F(RecurrencePanelTest, TheYearlyDayGoesNoFurtherThanTheChosenMonth)
{
    auto& day = child<NumberBox>(panel, "txtRecYearlyDay");
    const auto stepUp = [&](int times) {
        day.setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&day, Qt::Key_Up);
    };
    const struct {
        const char* month;
        int options1;
        int lastDay;
    } cases[] = {{"April", 3, 30}, {"February", 1, 29}, {"December", 11, 31}};
    for (const auto& c : cases) {
        const RecurrenceRule rule = edited({}, [&] {
            click(panel, "rbRecurrenceType4");
            choose(panel, "cmbRecYearlyMonth", c.month);
            stepUp(40);
        });
        EXPECT_EQ(day.text(), QString::number(c.lastDay)) << c.month;
        EXPECT_EQ(rule.options1, c.options1) << c.month;
        EXPECT_EQ(rule.options2, c.lastDay) << c.month;
    }

    // A day chosen first is brought within the month chosen after it; one typed beyond it is refused.
    edited({}, [&] {
        click(panel, "rbRecurrenceType4");
        stepUp(40);
        choose(panel, "cmbRecYearlyMonth", "June");
    });
    EXPECT_EQ(day.text(), "30");
    type("txtRecYearlyDay", "31");
    EXPECT_THAT(errorOf([&] { panel.store(recurrence); }).description(), HasText("Please enter a valid recurrence."));

    // A stored day that the month lacks shows as its last, and stays as stored unless the user changes the rule.
    const RecurrenceRule april31{.type = REC_YEARLY, .options1 = 3, .options2 = 31};
    EXPECT_EQ(edited(april31), april31);
    EXPECT_EQ(day.text(), "30");
    EXPECT_EQ(edited(april31, [&] { click(panel, "rbRecEnd1"); }).options2, 30);
}

TEST_F(RecurrencePanelTest, TheListsTakeNoTypedTextAndTheEndFollowsTheStart)
{
    for (const char* name : {"cmbRecMonthlyOrder", "cmbRecMonthlyDay", "cmbRecYearlyMonth", "cmbRecYealryOrder",
                             "cmbRecYearlyDay", "cmbRecYearlyMonth2"})
        EXPECT_FALSE(child<QComboBox>(panel, name).isEditable()) << name;

    recurrence.setRule({.endDate = at("2024-01-01")});
    panel.load(recurrence);
    start = at("2024-05-01 08:30");
    click(panel, "rbRecurrenceType3");
    EXPECT_EQ(child<DayBox>(panel, "dtRecEndDate").date(), QDate(2024, 5, 1));
    EXPECT_TRUE(child<QRadioButton>(panel, "rbRecEnd0").isChecked());

    recurrence.setRule({.type = RecurrenceType(7)});
    EXPECT_THROW(panel.load(recurrence), Error);
}

TEST(NotificationPanelTest, ShowsStatusAndDateAsEachEditorDoesAndStoresTextAsTyped)
{
    using enum NotificationPanel::Owner;
    const struct {
        NotificationPanel::Owner owner;
        NotificationStatus status;
        Date sent;
        const char* statusText;
        const char* dateText;
    } cases[] = {
        {Task, NS_NOTSENT, Date(), "Not sent", ""},
        {Task, NS_NOTSENT, at("2024-03-01 07:08"), "Not sent", ""},
        {Alarm, NS_NOTSENT, at("2024-03-01 07:08"), "Not sent", ""},
        {Event, NS_NOTSENT, at("2024-03-01 07:08"), "Not sent", "-"},
        {Event, NS_SENTOK, at("2024-03-01 07:08"), "Sent OK", "3/1/2024 7:08:00 AM"},
        {Task, NS_SENTOK, at("2024-03-01 07:08"), "Sent OK", "3/1/2024 7:08:00 AM"},
        {Alarm, NS_ERRORS, Date(), "Errors", ""},
        {Alarm, NS_INACTIVE, at("2024-03-01"), "Inactive", "3/1/2024"},
        {Task, NotificationStatus(9), at("2024-03-01"), "", "3/1/2024"},
    };
    for (const auto& c : cases) {
        NotificationPanel panel("note", c.owner);
        CNotification notification;
        notification.SetStatus(c.status);
        notification.SetSendingDate(c.sent);
        panel.load(notification);
        const QString prefix = c.owner == Task ? "lbl" : "lblNotification";
        EXPECT_EQ(child<QLabel>(panel, prefix + "Status").text(), c.statusText);
        EXPECT_EQ(child<QLabel>(panel, prefix + "SendingDate").text(), c.dateText) << c.statusText;
    }

    NotificationPanel panel("note", Task);
    CNotification notification;
    notification.SetStatus(NS_SENTOK);
    panel.load(notification);
    typeInto(panel, "txtSendTo", " a@x.org ; b@y.org ");
    typeInto(panel, "txtSubject", "  Subject  ");
    panel.store(notification);
    EXPECT_EQ(notification.Email(), " a@x.org ; b@y.org ");
    EXPECT_EQ(notification.Subject(), "  Subject  ");
    EXPECT_EQ(notification.Status(), NS_SENTOK);
}

} // namespace
