#include "zudu/commands/CallCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "tests/support/FakeModem.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "zudu/commands/Actions.h"
#include "zudu/commands/AdministrationCommands.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/telephony/Modem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class CallCommandsTest : public CommandsTest {
protected:
    CallCommandsTest()
    {
        new CallCommands(actions, workspace);
        new AdministrationCommands(actions, workspace);
        workspace.shown = {ShownContent::Page::List, FT_CONTACTS};
        setting::CallerID.set(false);
        Modem::instance().setWaits({.answer = 100, .dial = 50});
    }
    ~CallCommandsTest() override
    {
        for (const char* name : {"frmNote", "frmDialStatus", "frmDialer"})
            for (QWidget* window : openWindows(name))
                delete window;
        Modem::instance().stopCallerID();
        resetGlobals();
    }

    /// A new contact, made the current row of the list.
    std::shared_ptr<CContact> addCurrentContact(const QString& last, const QString& company)
    {
        const auto contact = addContact({.last = last, .company = company});
        workspace.listed.current = contact->ID();
        return contact;
    }
    QString noteTitle() const
    {
        const QWidgetList editors = openWindows("frmNote");
        return editors.size() == 1 ? child<QLineEdit>(*editors.first(), "txtTitle").text() : QString();
    }
    bool pickUpShown() const
    {
        return QTest::qWaitFor([] {
            const QWidgetList windows = openWindows("frmDialStatus");
            return windows.size() == 1 &&
                   child<QLabel>(*windows.first(), "lblDisplay").text().startsWith("Please pick up");
        });
    }

    ScriptedPrompts prompts;
    FakeModem fake;
};

TEST_F(CallCommandsTest, EachEntryCallsItsNumberWithACallNote)
{
    const auto contact = addCurrentContact("Smith", "Acme");
    contact->SetPhone("555-0101");
    contact->SetMobilePhone("555-0102");
    contact->SetWorkPhone("555-0103");
    contact->SetWorkExtension(",,22");
    contact->SetDefaultPhoneNo(DP_WORKPLUSEXT);
    session->require(contact->Save());

    const struct {
        const char* entry;
        QString number;
    } cases[] = {
        {"mnuContactsDial0", "555-0103,,22"}, {"mnuContactsDial1", "555-0101"},     {"mnuContactsDial2", "555-0102"},
        {"mnuContactsDial3", "555-0103"},     {"mnuContactsDial4", "555-0103,,22"},
    };
    for (const auto& c : cases) {
        Clock::set(at("2027-01-04 09:15"));
        actions.run(c.entry);
        EXPECT_EQ(noteTitle(), "Smith - " + c.number + " (" + formatDate(Clock::now()) + ")") << c.entry;
        ASSERT_TRUE(pickUpShown()) << c.entry;
        for (const char* name : {"frmNote", "frmDialStatus"})
            for (QWidget* open : openWindows(name))
                open->close();
        settle();
    }
    EXPECT_EQ(fake.received(),
              "ATDT555-0103,,22\r\nATDT555-0101\r\nATDT555-0102\r\nATDT555-0103\r\nATDT555-0103,,22\r\n");
    EXPECT_EQ(rowCount(QString("PhoneLogs WHERE PL_ContactID = %1 AND PL_Direction = 1").arg(contact->ID())), 5);
    EXPECT_EQ(rowCount("Notes"), 0);
}

TEST_F(CallCommandsTest, AMissingNumberIsNamedByItsKind)
{
    const auto contact = addCurrentContact("", "Acme");
    contact->SetPhone("   ");
    contact->SetDefaultPhoneNo(DP_MOBILE);
    session->require(contact->Save());
    const struct {
        const char* entry;
        const char* message;
    } cases[] = {
        {"mnuContactsDial0", "The mobile phone number was not specified"},
        {"mnuContactsDial1", "The home phone number was not specified"},
        {"mnuContactsDial4", "The work phone number was not specified"},
    };
    for (const auto& c : cases) {
        prompts.expect(c.message);
        actions.run(c.entry);
    }
    workspace.listed.current = 0;
    prompts.expect("Please select an item first.");
    actions.run("mnuContactsDial1");
    EXPECT_TRUE(openWindows("frmNote").isEmpty());
    EXPECT_TRUE(fake.received().isEmpty());
}

TEST_F(CallCommandsTest, ASecondCallWhileTheFirstIsOpenLeavesTheFirstAlone)
{
    const auto first = addCurrentContact("Smith", "Acme");
    first->SetPhone("555-0101");
    session->require(first->Save());
    actions.run("mnuContactsDial1");
    ASSERT_TRUE(pickUpShown());

    const auto second = addCurrentContact("Jones", "Acme");
    second->SetPhone("555-0199");
    session->require(second->Save());
    prompts.expect("Port is busy. Please retry.");
    actions.run("mnuContactsDial1");
    EXPECT_EQ(openWindows("frmNote").size(), 1) << "no second note";
    EXPECT_EQ(fake.received(), "ATDT555-0101\r\n");
    EXPECT_EQ(rowsOf("SELECT PL_ContactID, PL_PhoneNumber FROM PhoneLogs"),
              QStringList{QString("%1|555-0101").arg(first->ID())});
}

TEST_F(CallCommandsTest, ADataViewerGetsNoNoteAndNoCall)
{
    const auto contact = addCurrentContact("Smith", "Acme");
    contact->SetPhone("555-0101");
    session->require(contact->Save());
    session->SetUserRights(userRight::dataViewer);
    prompts.expect("105");
    actions.run("mnuContactsDial1");
    settle();
    EXPECT_TRUE(openWindows("frmDialStatus").isEmpty());
    EXPECT_TRUE(fake.received().isEmpty());
}

TEST_F(CallCommandsTest, TheDialerIsOneWindow)
{
    actions.run("mnuToolsDialer");
    actions.run("mnuToolsDialer");
    EXPECT_EQ(openWindows("frmDialer").size(), 1);
}

TEST_F(CallCommandsTest, PreferencesRestartCallerIdentificationAsTheyLeaveIt)
{
    fake.answer = [](const QByteArray& line) { return line == "AT#CID=1" ? QByteArray("OK\r\n") : QByteArray(); };
    Modem& modem = Modem::instance();
    const auto preferences = [this](std::function<void(QWidget&)> drive) {
        const ExpectedDialog dialog("frmOptions", std::move(drive));
        actions.run("mnuToolsOptions");
    };

    // Switched on: it starts.
    preferences([](QWidget& dialog) {
        child<QCheckBox>(dialog, "chkCallerID").setChecked(true);
        click(dialog, "cmdOK");
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return modem.listening(); }));

    // Left on, even by Cancel: it starts again, so a new port takes effect.
    preferences([](QWidget& dialog) { click(dialog, "cmdCancel"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return modem.listening(); }));
    EXPECT_EQ(fake.received(), "AT#CID=1\r\nAT#CID=1\r\n");

    // Switched off: it stops.
    preferences([](QWidget& dialog) {
        child<QCheckBox>(dialog, "chkCallerID").setChecked(false);
        click(dialog, "cmdOK");
    });
    EXPECT_EQ(modem.state(), Modem::State::Closed);
}

} // namespace
