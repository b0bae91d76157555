// What an editor counts as changed: only what the user changed since the item was loaded or last saved.

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "tests/zudu/editors/EditorWindows.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class CleanStateTest : public EditorWindowTest {
protected:
    int storeEvent(const QString& text, const RecurrenceRule& rule = {}) const
    {
        const auto event = session->CreateEvent();
        event->SetFolderID(folderID("Calendar"));
        event->SetText(text);
        event->SetStartDate(at("2024-03-18 09:00"));
        event->SetEndDate(at("2024-03-18 09:30"));
        if (rule.type != REC_EMPTY)
            event->Recurrence().setRule(rule);
        EXPECT_TRUE(event->Save());
        return event->ID();
    }

    int storeContact(const QString& lastName) const
    {
        const auto contact = session->CreateContact();
        contact->SetFolderID(folderID("Contacts"));
        contact->SetLastName(lastName);
        contact->SetCompany("Acme");
        EXPECT_TRUE(contact->Save());
        return contact->ID();
    }

    /// Clicks the tab of that caption with the mouse.
    static void clickTab(QWidget& editor, const QString& caption)
    {
        QTabBar* bar = editor.findChild<QTabWidget*>()->tabBar();
        for (int index = 0; index < bar->count(); ++index) {
            if (bar->tabText(index) == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
                settle();
                ASSERT_EQ(bar->currentIndex(), index);
                return;
            }
        }
        FAIL() << "no tab " << qPrintable(caption);
    }

    QStringList recurrenceRow(int eventID) const
    {
        return rowsOf(QString("SELECT REC_Type, REC_SubType, REC_Options1, REC_Options2, REC_WeekNumber, "
                              "REC_OccurencesNo, REC_Day FROM Recurrences JOIN Events ON REC_ID = EVE_RecurrenceID "
                              "WHERE EVE_ID = %1")
                          .arg(eventID));
    }

    int notificationRows() const { return rowsOf("SELECT * FROM Notifications").size(); }
};

TEST_F(CleanStateTest, LookingAtAPageIsNoChange)
{
    gstrUserEmail = "me@example.org";
    const RecurrenceRule weekly{.type = REC_WEEKLY, .options1 = 1, .weekdays = 0b10001, .count = 4};
    const struct {
        FolderType type;
        std::vector<int> ids;
        const char* tab;
        QString nextTitle;
    } cases[] = {
        {FT_EVENTS, {storeEvent("Standup", weekly), storeEvent("Retro", weekly)}, "&Recurrence", "Retro"},
        {FT_EVENTS, {storeEvent("Lunch"), storeEvent("Dinner")}, "&Notification", "Dinner"},
        {FT_CONTACTS, {storeContact("Abbott"), storeContact("Baker")}, "&Company", ", Baker "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        const int rows = notificationRows();
        // An unexpected question fails the test.
        QWidget* editor = &edit(c.type, c.ids[0]);
        clickTab(*editor, c.tab);
        click(*editor, "mnuViewGotoNext");
        EXPECT_EQ(editor->windowTitle(), c.nextTitle);

        closeEditors();
        editor = &edit(c.type, c.ids[0]);
        clickTab(*editor, c.tab);
        click(*editor, "cmdOK");
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(notificationRows(), rows);
    }
    gstrUserEmail.clear();
}

TEST_F(CleanStateTest, WhatWasProposedIsStoredOnceTheUserWorksOnTheNotification)
{
    gstrUserEmail = "me@example.org";
    const int id = storeEvent("Dentist");
    QWidget& editor = edit(FT_EVENTS, id);
    clickTab(editor, "&Notification");
    typeInto(editor, "txtMessage", "Bring the card");
    click(editor, "cmdOK");
    const auto event = session->GetEvent(id);
    EXPECT_EQ(event->Notification().Subject(), "Dentist");
    EXPECT_EQ(event->Notification().Email(), "me@example.org");
    EXPECT_EQ(event->Notification().Message(), "Bring the card");

    // Once saved, what was proposed stays, whatever the user clears after.
    const int other = storeEvent("Optician");
    QWidget& again = edit(FT_EVENTS, other);
    clickTab(again, "&Notification");
    typeInto(again, "txtMessage", "Bring the glasses");
    click(again, "mnuFileSave");
    typeInto(again, "txtMessage", "");
    click(again, "cmdOK");
    EXPECT_EQ(session->GetEvent(other)->Notification().Subject(), "Optician");
    gstrUserEmail.clear();
}

TEST_F(CleanStateTest, EachSaveInOneWindowStartsFromTheRuleAsSaved)
{
    AddEvent(workspace, folderID("Calendar"), "Board meeting", at("2024-11-12 10:00"), at("2024-11-12 11:00"));
    settle();
    QWidget& editor = openWindow("frmEvent");
    clickTab(editor, "&Recurrence");
    click(editor, "rbRecurrenceType4");
    choose(editor, "cmbRecYealryOrder", "Second");
    choose(editor, "cmbRecYearlyDay", "Tuesday");
    choose(editor, "cmbRecYearlyMonth2", "November");
    click(editor, "rbRecYearly1");
    click(editor, "rbRecEnd1");
    typeInto(editor, "txtRecEndNo", "5");
    click(editor, "mnuFileSave");
    const int id = rowsOf("SELECT EVE_ID FROM Events").value(0).toInt();
    ASSERT_EQ(recurrenceRow(id), QStringList{"4|1|1|10|1|5|0"});

    // The yearly fields stay beside the weekly ones, as they do after a reopening.
    click(editor, "rbRecurrenceType2");
    typeInto(editor, "txtRecWeeklyInterval", "2");
    click(editor, "chkRecWeeklyDay0");
    click(editor, "chkRecWeeklyDay6");
    click(editor, "mnuFileSave");
    EXPECT_EQ(recurrenceRow(id), QStringList{"2|1|2|10|1|0|65"});

    click(editor, "rbRecurrenceType4");
    EXPECT_EQ(child<QComboBox>(editor, "cmbRecYealryOrder").currentText(), "Second");
    click(editor, "rbRecYearly1");
    click(editor, "mnuFileSave");
    EXPECT_EQ(recurrenceRow(id), QStringList{"4|1|1|10|1|0|65"});
}

TEST_F(CleanStateTest, ASaveThatFindsNothingToStoreLeavesNothingToLose)
{
    const int id = storeEvent("Standup");
    storeEvent("Retro");
    QWidget& editor = edit(FT_EVENTS, id);
    clickTab(editor, "&Recurrence");
    // A type chosen and taken back leaves the rule as stored, though not every control as loaded.
    click(editor, "rbRecurrenceType2");
    click(editor, "rbRecurrenceType0");
    click(editor, "mnuFileSave");
    click(editor, "mnuViewGotoNext");
    EXPECT_EQ(editor.windowTitle(), "Retro");
}

TEST_F(CleanStateTest, ACategoryChosenBackAfterASaveIsNotTheOneLoaded)
{
    const int health = addCategory("Health");
    const int id = storeEvent("Dentist");
    database().execute(QString("UPDATE Events SET EVE_CategoryID = 4242 WHERE EVE_ID = %1").arg(id));
    QWidget& editor = edit(FT_EVENTS, id);
    choose(editor, "cmbCategory", "Health");
    click(editor, "mnuFileSave");
    ASSERT_EQ(session->GetEvent(id)->CategoryID(), health);

    choose(editor, "cmbCategory", "");
    click(editor, "mnuFileSave");
    EXPECT_LT(session->GetEvent(id)->CategoryID(), 1);
}

} // namespace
