#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CPhoneLog.h"
#include "platform/base/Clock.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Values.h"
#include "tests/support/WholeDates.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/telephony/PhoneLogFilter.h"
#include "zudu/telephony/frmPhoneLog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

using testing::ElementsAre;

namespace {

class PhoneLogWindowTest : public DatabaseTest {
protected:
    PhoneLogWindowTest()
    {
        gobjSession = session;
        Clock::set(at("2027-03-11 15:05"));
    }

    ~PhoneLogWindowTest() override
    {
        QApplication::closeAllWindows();
        settle();
        gobjSession.reset();
        resetGlobals();
    }

    int addContact(const QString& first, const QString& last, const QString& company) const
    {
        const auto contact = session->CreateContact();
        contact->SetFirstName(first);
        contact->SetLastName(last);
        contact->SetCompany(company);
        contact->SetFolderID(folderID("Contacts"));
        EXPECT_TRUE(contact->Save());
        return contact->ID();
    }

    int addCall(std::string_view moment, const QString& number, CallDirection direction = DIR_INCOMING,
                int contactID = 0, const QString& subject = {}) const
    {
        const auto call = session->CreatePhoneLog();
        call->SetRecordDate(at(moment));
        call->SetPhoneNumber(number);
        call->SetDirection(direction);
        call->SetContactID(contactID);
        call->SetSubject(subject);
        EXPECT_TRUE(call->Save());
        return call->ID();
    }

    /// The rows as shown, each as its columns joined by "|".
    QStringList shownRows(const QWidget& window) const
    {
        const auto& list = child<QTreeWidget>(window, "lvPhoneLog");
        QStringList rows;
        for (int index = 0; index < list.topLevelItemCount(); ++index) {
            QStringList columns;
            for (int column = 0; column < list.columnCount(); ++column)
                columns << list.topLevelItem(index)->text(column);
            rows << columns.join('|');
        }
        return rows;
    }

    /// The first column of each row.
    QStringList numbers(const QWidget& window) const
    {
        QStringList result;
        for (const QString& row : shownRows(window))
            result << row.section('|', 0, 0);
        return result;
    }

    static void selectRow(QWidget& window, int index)
    {
        auto& list = child<QTreeWidget>(window, "lvPhoneLog");
        list.setCurrentItem(list.topLevelItem(index));
    }

    static void clickHeader(QWidget& window, int column)
    {
        auto& list = child<QTreeWidget>(window, "lvPhoneLog");
        const QPoint centre(list.header()->sectionViewportPosition(column) + list.header()->sectionSize(column) / 2,
                            list.header()->height() / 2);
        QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, centre);
    }

    QString storedSubject(int id) const
    {
        return rowsOf(QString("SELECT PL_Subject FROM PhoneLogs WHERE PL_ID = %1").arg(id)).value(0);
    }

    ScriptedPrompts prompts;
};

TEST_F(PhoneLogWindowTest, CriteriaTakeDirectionThenBothWholeDays)
{
    const QDate day(2027, 3, 14);
    const struct {
        const char* name;
        PhoneLogFilter filter;
        QString criteria;
        Values values;
    } cases[] = {
        {"all calls", {}, "", {}},
        {"only the upper bound", {.before = day}, "PL_RecordDate < ?", {at("2027-03-15 00:00")}},
        {"everything",
         {DIR_INCOMING, day, day},
         "PL_Direction = ? AND PL_RecordDate >= ? AND PL_RecordDate < ?",
         {0, at("2027-03-14 00:00"), at("2027-03-15 00:00")}},
        {"outgoing after",
         {.direction = DIR_OUTGOING, .after = day},
         "PL_Direction = ? AND PL_RecordDate >= ?",
         {1, at("2027-03-14 00:00")}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.filter.criteria(), test.criteria) << test.name;
        EXPECT_EQ(test.filter.values(), test.values) << test.name;
    }
}

TEST_F(PhoneLogWindowTest, RowsCarryTheNamesOfTheirContactsWhereThereAreAny)
{
    const int ann = addContact("Ann", "Lee", "Acme");
    const int gone = addContact("Bob", "Gone", "Old Co");
    const int nameless = addContact("", "", "Only Co");
    addCall("2027-03-10 23:59:59", "0 day before");
    addCall("2027-03-11 00:00", "1 ann", DIR_OUTGOING, ann, "Offer");
    addCall("2027-03-11 09:30", "2 gone", DIR_INCOMING, gone);
    addCall("2027-03-11 10:00", "3 nobody", DIR_INCOMING, 0);
    addCall("2027-03-11 23:59:59", "4 nameless", DIR_OUTGOING, nameless);
    addCall("2027-03-12 00:00", "5 day after", DIR_INCOMING, ann);
    session->DeleteContact(gone);

    const QDate day(2027, 3, 11);
    const auto rows = loadPhoneLogRows(*session, {.after = day, .before = day});
    QStringList texts;
    for (const PhoneLogRow& row : rows)
        texts << QStringList{row.number, row.name, row.company, row.date, row.subject}.join('|');
    EXPECT_THAT(texts, ElementsAre("1 ann|Lee, Ann|Acme|3/11/2027|Offer", "2 gone|||3/11/2027 9:30:00 AM|",
                                   "3 nobody|||3/11/2027 10:00:00 AM|", "4 nameless||Only Co|3/11/2027 11:59:59 PM|"));
    EXPECT_EQ(rows[0].direction, DIR_OUTGOING);

    EXPECT_EQ(loadPhoneLogRows(*session, {.direction = DIR_INCOMING, .after = day.addDays(1)}).size(), 1u);
    EXPECT_TRUE(loadPhoneLogRows(*session, {.after = day.addDays(1), .before = day}).empty());
    EXPECT_EQ(loadPhoneLogRows(*session, {}).size(), 6u);

    session->DisconnectFromDatabase();
    EXPECT_EQ(errorOf([&] { loadPhoneLogRows(*session, {}); }).description(),
              "[LoadPhoneLogsWithCriteria] Error: 3001 - No database is open");
}

TEST_F(PhoneLogWindowTest, TheDateBoxesShowTheirWholeDateAtALargeFont)
{
    const LookKept look;
    for (const char* style : {"Fusion", "Windows"}) {
        QApplication::setStyle(style);
        QFont larger = look.font();
        larger.setPointSize(14);
        QApplication::setFont(larger);
        frmPhoneLog window(nullptr);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(boxesCutShort(window), QStringList()) << style;
    }
}

TEST_F(PhoneLogWindowTest, OpensOnTodaysCallsAndReloadsOnEveryChangeOfTheFilter)
{
    addCall("2027-03-11 08:00", "555-0300", DIR_OUTGOING);
    addCall("2027-03-11 09:00", "555-0100", DIR_INCOMING);
    addCall("2027-03-01 09:00", "555-0200", DIR_INCOMING);

    frmPhoneLog window(nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Phone Log");
    EXPECT_TRUE(child<QRadioButton>(window, "rbDirection2").isChecked());
    EXPECT_TRUE(child<QCheckBox>(window, "chkDateAfter").isChecked());
    EXPECT_EQ(child<DayBox>(window, "dtpDateBefore").date(), QDate(2027, 3, 11));
    EXPECT_THAT(numbers(window), ElementsAre("555-0100", "555-0300"));

    click(window, "rbDirection1");
    EXPECT_THAT(numbers(window), ElementsAre("555-0300"));
    click(window, "rbDirection0");
    click(window, "chkDateAfter");
    EXPECT_FALSE(child<DayBox>(window, "dtpDateAfter").isEnabled());
    EXPECT_THAT(numbers(window), ElementsAre("555-0100", "555-0200"));
    child<DayBox>(window, "dtpDateBefore").setDate(QDate(2027, 3, 5));
    EXPECT_THAT(numbers(window), ElementsAre("555-0200"));

    addCall("2027-03-02 09:00", "555-0150", DIR_INCOMING);
    click(window, "chkDateBefore");
    EXPECT_THAT(numbers(window), ElementsAre("555-0100", "555-0150", "555-0200"));
}

TEST_F(PhoneLogWindowTest, OneOrderForTheWholeListTurnsOnEveryHeaderClick)
{
    addCall("2027-03-11 09:00", "2", DIR_INCOMING, 0, "b");
    addCall("2027-03-11 10:00", "1", DIR_INCOMING, 0, "c");
    addCall("2027-03-11 11:00", "3", DIR_INCOMING, 0, "a");
    frmPhoneLog window(nullptr);
    window.show();
    EXPECT_THAT(numbers(window), ElementsAre("1", "2", "3"));

    clickHeader(window, 4);
    EXPECT_THAT(numbers(window), ElementsAre("1", "2", "3")); // subjects c, b, a: descending
    clickHeader(window, 4);
    EXPECT_THAT(numbers(window), ElementsAre("3", "2", "1"));
    clickHeader(window, 0);
    EXPECT_THAT(numbers(window), ElementsAre("3", "2", "1"));

    // A reload sorts ascending again, by the column chosen last.
    click(window, "rbDirection0");
    EXPECT_THAT(numbers(window), ElementsAre("1", "2", "3"));
}

TEST_F(PhoneLogWindowTest, TheRowShowsANewSubjectOnlyOnceItIsSaved)
{
    const int ann = addContact("Ann", "Lee", "Acme");
    const int id = addCall("2027-03-11 09:30", "555-0100", DIR_INCOMING, ann, "Old");
    frmPhoneLog window(nullptr);
    window.show();

    prompts.expect("Please select an item first.");
    click(window, "cmdEdit");

    selectRow(window, 0);
    const auto edit = [&](const QString& subject, const std::function<void(QWidget&)>& finish) {
        const ExpectedDialog editor("frmEditPhoneLog", [&](QWidget& dialog) {
            EXPECT_EQ(child<QLabel>(dialog, "lblContactName").text(), "Lee, Ann");
            EXPECT_EQ(child<QLabel>(dialog, "lblCompany").text(), "Acme");
            EXPECT_EQ(child<QLabel>(dialog, "lblCallingDate").text(), "3/11/2027 9:30:00 AM");
            typeInto(dialog, "txtSubject", subject);
            finish(dialog);
        });
        click(window, "cmdEdit");
    };

    prompts.expect("Do you want to save it?", QMessageBox::No);
    edit("Not kept", [](QWidget& dialog) { dialog.close(); });
    EXPECT_EQ(shownRows(window).value(0), "555-0100|Lee, Ann|Acme|3/11/2027 9:30:00 AM|Old");
    EXPECT_EQ(storedSubject(id), "Old");

    session->SetUserRights(userRight::dataViewer);
    prompts.expect("[CPhoneLog.Save] Error: 105");
    edit("Refused", [](QWidget& dialog) {
        click(dialog, "cmdOK");
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "cmdCancel");
    });
    EXPECT_TRUE(shownRows(window).value(0).endsWith("|Old"));

    session->SetAdministratorRights();
    edit("New", [](QWidget& dialog) {
        child<QPlainTextEdit>(dialog, "txtNotes").setPlainText("Call back");
        click(dialog, "cmdOK");
    });
    EXPECT_TRUE(shownRows(window).value(0).endsWith("|New"));
    EXPECT_EQ(rowsOf("SELECT PL_Subject, PL_Notes FROM PhoneLogs"), QStringList{"New|Call back"});
}

TEST_F(PhoneLogWindowTest, ACallThatAnotherUserDeletedCannotBeEditedButIsDeletedAllTheSame)
{
    addCall("2027-03-11 09:30", "555-0100");
    const int second = addCall("2027-03-11 10:30", "555-0200");
    frmPhoneLog window(nullptr);
    window.show();

    otherSession()->DeletePhoneLog(second);
    selectRow(window, 1);
    prompts.expect("The call no longer exists.");
    click(window, "cmdEdit");

    click(window, "cmdDelete");
    EXPECT_THAT(numbers(window), ElementsAre("555-0100"));
}

TEST_F(PhoneLogWindowTest, ACallThatAnotherUserDeletesWhileItIsEditedIsNotWrittenAgain)
{
    const int id = addCall("2027-03-11 09:30", "555-0100");
    frmPhoneLog window(nullptr);
    window.show();
    selectRow(window, 0);
    bool stayedOpen = false;
    {
        const ExpectedDialog editor("frmEditPhoneLog", [&](QWidget& dialog) {
            ASSERT_TRUE(otherSession()->DeletePhoneLog(id));
            typeInto(dialog, "txtSubject", "Offer");
            prompts.expect("This call was deleted by another user.");
            QTest::mouseClick(&child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
            stayedOpen = dialog.isVisible();
            click(dialog, "cmdCancel");
        });
        click(window, "cmdEdit");
    }
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(rowCount("PhoneLogs"), 0);
}

TEST_F(PhoneLogWindowTest, DeletingAsksNothingAndADataViewerIsRefused)
{
    const int first = addCall("2027-03-11 09:30", "555-0100");
    addCall("2027-03-11 10:30", "555-0200");
    frmPhoneLog window(nullptr);
    window.show();

    prompts.expect("Please select an item first.");
    click(window, "cmdDelete");

    session->SetUserRights(userRight::dataViewer);
    selectRow(window, 0);
    prompts.expect("[CSession.DeletePhoneLog] Error: 105");
    click(window, "cmdDelete");
    EXPECT_EQ(numbers(window).size(), 2);

    session->SetAdministratorRights();
    click(window, "cmdDelete");
    EXPECT_THAT(numbers(window), ElementsAre("555-0200"));
    EXPECT_EQ(rowCount(QString("PhoneLogs WHERE PL_ID = %1").arg(first)), 0);
}

} // namespace
