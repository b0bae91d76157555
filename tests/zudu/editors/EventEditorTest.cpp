#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "tests/zudu/editors/EditorWindows.h"
#include "zudu/common/Settings.h"
#include "zudu/common/controls/DateBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace {

class EventEditorTest : public EditorWindowTest {
protected:
    int storeEvent(const std::function<void(CEvent&)>& fill = {}) const
    {
        const auto event = session->CreateEvent();
        event->SetFolderID(folderID("Calendar"));
        event->SetText("Dentist");
        event->SetStartDate(at("2024-03-18 09:00"));
        event->SetEndDate(at("2024-03-18 09:30"));
        if (fill)
            fill(*event);
        EXPECT_TRUE(event->Save());
        return event->ID();
    }

    int storeContact(const QString& lastName) const
    {
        const auto contact = session->CreateContact();
        contact->SetFolderID(folderID("Contacts"));
        contact->SetLastName(lastName);
        EXPECT_TRUE(contact->Save());
        return contact->ID();
    }

    QStringList eventRow(int id) const
    {
        return rowsOf(QString("SELECT EVE_FolderID, EVE_CategoryID, EVE_ContactID, EVE_Text, EVE_StartDate, "
                              "EVE_EndDate, EVE_Reminder, EVE_Type, EVE_LinkID FROM Events WHERE EVE_ID=%1")
                          .arg(id));
    }

    Date startOf(int id) const { return session->GetEvent(id)->StartDate(); }
    Date endOf(int id) const { return session->GetEvent(id)->EndDate(); }
};

TEST_F(EventEditorTest, AChangeOfOneFieldKeepsEveryOtherAsStored)
{
    const int contact = storeContact("Hollis");
    const int category = addCategory("Health");
    const int gone = storeContact("Gone");
    ASSERT_TRUE(session->DeleteContact(gone));
    const struct {
        const char* name;
        std::function<void(CEvent&)> fill;
    } cases[] = {
        {"own event",
         [&](CEvent& event) {
             event.SetText("Line one\r\nLine two: \"quoted\" \u00e9t\u00e9 \U0001F600");
             event.SetStartDate(at("2024-03-18 09:30:17"));
             event.SetEndDate(at("2024-03-19 10:45:59"));
             event.SetReminder(25);
             event.SetContactID(contact);
             event.SetCategoryID(category);
         }},
        {"birthday of a deleted contact",
         [&](CEvent& event) {
             event.SetEType("B");
             event.SetLinkID(gone);
             event.SetContactID(gone);
             event.SetReminder(1440);
         }},
    };
    QStringList reported;
    for (const auto& c : cases) {
        const int id = storeEvent(c.fill);
        QStringList expected = eventRow(id);
        QWidget& editor = edit(FT_EVENTS, id);
        typeInto(editor, "txtLocation", "Room 4");
        click(editor, "cmdOK");
        EXPECT_EQ(eventRow(id), expected) << c.name;
        EXPECT_EQ(session->GetEvent(id)->Location(), "Room 4") << c.name;
        const int folderID = session->GetEvent(id)->FolderID();
        reported << QString("showItemChange %1 %2 %3 %3").arg(int(FT_EVENTS)).arg(id).arg(folderID);
    }
    EXPECT_EQ(workspace.calls, reported) << "each save reports its item, which stayed in its folder";
}

TEST_F(EventEditorTest, TheReminderIsAnEntryOrTheDigitsThatBeginTheText)
{
    const auto tick = [](QWidget& editor) { click(editor, "chkReminderDate"); };
    const auto type = [](const QString& text) {
        return [text](QWidget& editor) { typeInto(editor, "cmbReminder", text); };
    };
    const struct {
        int stored;
        std::function<void(QWidget&)> change;
        int saved;
    } cases[] = {
        {25, [](QWidget&) {}, 25},
        {0, [](QWidget&) {}, 0},
        {30, tick, -1},
        {30, type("45"), 45},
        {30, type("1.5 days later"), 1},
        {30, type("1 day"), 1440},
        {30, type("  2 HOURS "), 120},
        {-1, [&](QWidget& editor) { tick(editor), type("3 Months")(editor); }, 129600},
        {-1,
         [&](QWidget& editor) {
             tick(editor);
             child<QComboBox>(editor, "cmbReminder").setCurrentIndex(0);
         },
         0},
    };
    for (const auto& c : cases) {
        const int id = storeEvent([&](CEvent& event) { event.SetReminder(c.stored); });
        QWidget& editor = edit(FT_EVENTS, id);
        typeInto(editor, "txtLocation", "moved");
        c.change(editor);
        click(editor, "cmdOK");
        EXPECT_EQ(session->GetEvent(id)->Reminder(), c.saved) << c.stored << " to " << c.saved;
    }
}

TEST_F(EventEditorTest, AStoredReminderShowsAsItsEntryOrAsMinutes)
{
    const struct {
        int stored;
        bool ticked;
        const char* shown;
    } cases[] = {{-1, false, ""}, {25, true, "25 min(s)"}, {60, true, "1 hour"}, {0, true, "0 min"}};
    for (const auto& c : cases) {
        QWidget& editor = edit(FT_EVENTS, storeEvent([&](CEvent& event) { event.SetReminder(c.stored); }));
        EXPECT_EQ(child<QCheckBox>(editor, "chkReminderDate").isChecked(), c.ticked) << c.stored;
        EXPECT_EQ(child<QComboBox>(editor, "cmbReminder").isEnabled(), c.ticked) << c.stored;
        EXPECT_EQ(child<QComboBox>(editor, "cmbReminder").currentText(), c.shown) << c.stored;
        click(editor, "cmdCancel");
    }
}

TEST_F(EventEditorTest, AReminderWithoutDigitsIsRefusedAndTheWindowStays)
{
    const int id = storeEvent([](CEvent& event) { event.SetReminder(30); });
    QWidget& editor = edit(FT_EVENTS, id);
    const QPointer<QWidget> alive = &editor;
    typeInto(editor, "cmbReminder", "soon");
    prompts.expect("[UpdateObjectFromControls] Error: ");
    click(editor, "cmdOK");
    ASSERT_TRUE(alive && alive->isVisible());
    EXPECT_EQ(session->GetEvent(id)->Reminder(), 30);
}

TEST_F(EventEditorTest, TheEndFollowsAChangedStartByOneSlotOfThePlanner)
{
    const struct {
        int subinterval;
        int minutes;
    } cases[] = {{3, 30}, {0, 5}, {6, 300}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        setting::PlannerSubinterval.set(c.subinterval);
        const int id = storeEvent([](CEvent& event) { event.SetEndDate(at("2024-03-20 12:00")); });
        QWidget& editor = edit(FT_EVENTS, id);
        auto& day = child<DayBox>(editor, "dtpStartDate0");
        day.setFocus();
        QTest::keyClick(&day, Qt::Key_Up);
        click(editor, "cmdOK");
        const Date start = startOf(id);
        EXPECT_NE(start, at("2024-03-18 09:00")) << c.subinterval;
        EXPECT_EQ(start.timeOfDay(), at("2024-03-18 09:00").timeOfDay()) << c.subinterval;
        EXPECT_EQ(endOf(id), start.addMinutes(c.minutes)) << c.subinterval;
    }
}

TEST_F(EventEditorTest, ABlankTextOrAnEndBeforeTheStartIsRefused)
{
    const int id = storeEvent();
    QWidget& editor = edit(FT_EVENTS, id);
    const QPointer<QWidget> alive = &editor;
    typeInto(editor, "txtText", " \r\n ");
    prompts.expect("The event text cannot be left blank.");
    click(editor, "cmdOK");
    ASSERT_TRUE(alive && alive->isVisible());

    typeInto(editor, "txtText", "Dentist again");
    auto& endTime = child<QWidget>(editor, "dtpEndDate1");
    endTime.setFocus();
    QTest::keyClick(&endTime, Qt::Key_Down);
    prompts.expect("End Time and Date must be later than Start Time and Date.");
    click(editor, "cmdOK");
    ASSERT_TRUE(alive && alive->isVisible());
    EXPECT_EQ(session->GetEvent(id)->Text(), "Dentist");

    // An end equal to the start is an event without duration.
    setting::PlannerSubinterval.set(7);
    auto& startTime = child<QWidget>(editor, "dtpStartDate1");
    startTime.setFocus();
    QTest::keyClick(&startTime, Qt::Key_Up);
    click(editor, "cmdOK");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(startOf(id), endOf(id));
    EXPECT_EQ(session->GetEvent(id)->Text(), "Dentist again");
}

TEST_F(EventEditorTest, TheContactIsChosenFromAllContactsAndCanBeCleared)
{
    const int first = storeContact("Abbott");
    const int second = storeContact("Zeller");
    const int id = storeEvent([&](CEvent& event) { event.SetContactID(first); });
    {
        QWidget& editor = edit(FT_EVENTS, id);
        auto& contacts = child<QComboBox>(editor, "cmbContact");
        EXPECT_EQ(contacts.count(), 3);
        EXPECT_EQ(contacts.currentText(), "Abbott");
        typeInto(editor, "cmbContact", "zeller");
        click(editor, "cmdOK");
        EXPECT_EQ(session->GetEvent(id)->ContactID(), second);
    }
    {
        QWidget& editor = edit(FT_EVENTS, id);
        child<QComboBox>(editor, "cmbContact").setCurrentIndex(0);
        click(editor, "cmdOK");
        EXPECT_EQ(session->GetEvent(id)->ContactID(), 0);
    }
    // A name that is no contact's is refused, rather than the event keeping its contact unsaid.
    QWidget& editor = edit(FT_EVENTS, id);
    typeInto(editor, "cmbContact", "Nobody");
    prompts.expect("Please choose the contact from its list");
    click(editor, "cmdOK");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(session->GetEvent(id)->ContactID(), 0);
}

TEST_F(EventEditorTest, TheNotificationPageProposesASubjectAndAddressOnlyForEmptyBoxes)
{
    gstrUserEmail = "me@example.org";
    const int id = storeEvent();
    QWidget& editor = edit(FT_EVENTS, id);
    auto& tabs = child<QTabWidget>(editor, "tsEvent");
    typeInto(editor, "txtText", "Dentist, unsaved");
    tabs.setCurrentWidget(&child(editor, "fraNotification"));
    EXPECT_EQ(child<QLineEdit>(editor, "txtSubject").text(), "Dentist, unsaved");
    EXPECT_EQ(child<QLineEdit>(editor, "txtSendTo").text(), "me@example.org");

    typeInto(editor, "txtSubject", "Mine");
    tabs.setCurrentIndex(0);
    typeInto(editor, "txtText", "Changed again");
    tabs.setCurrentWidget(&child(editor, "fraNotification"));
    EXPECT_EQ(child<QLineEdit>(editor, "txtSubject").text(), "Mine");
    gstrUserEmail.clear();
}

} // namespace
