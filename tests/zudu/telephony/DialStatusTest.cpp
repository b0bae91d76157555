#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "tests/support/FakeModem.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/telephony/Modem.h"
#include "zudu/telephony/frmDialStatus.h"

#include <QLabel>
#include <QSerialPort>
#include <QTest>

namespace {

const QString pickUp = "Please pick up the phone and either press Enter or click Disconnect";

class DialStatusTest : public DatabaseTest {
protected:
    DialStatusTest()
    {
        gobjSession = session;
        modem.setWaits({.answer = 100, .dial = 100});
        setting::CallerID.set(false);
    }
    ~DialStatusTest() override
    {
        modem.stopCallerID();
        modem.hangUp();
        resetGlobals();
    }

    QString status() const { return child<QLabel>(window, "lblDisplay").text(); }
    bool waitForStatus(const QString& text) const
    {
        return QTest::qWaitFor([&] { return status() == text; }, 2000);
    }
    QStringList calls() const { return rowsOf("SELECT PL_ContactID, PL_Direction, PL_PhoneNumber FROM PhoneLogs"); }

    ScriptedPrompts prompts;
    FakeModem fake;
    Modem& modem = Modem::instance();
    frmDialStatus window{" 555-0100 ", 12};
};

TEST_F(DialStatusTest, DialsTellsToPickUpAndLogsTheCallAsGiven)
{
    Clock::set(at("2027-01-04 09:15"));
    window.show();
    ASSERT_TRUE(waitForStatus("Dialing  555-0100 "));
    fake.send("\r\nNO DIALTONE\r\n");
    ASSERT_TRUE(waitForStatus(pickUp)) << "the answer is not examined";
    EXPECT_EQ(fake.received(), "ATDT555-0100\r\n");
    EXPECT_EQ(calls(), QStringList{"12|1| 555-0100 "});
    EXPECT_EQ(rowsOf("SELECT PL_RecordDate, PL_DateLastUpdate FROM PhoneLogs"),
              QStringList{"2027-01-04 09:15:00|2027-01-04 09:15:00"});

    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(modem.state(), Modem::State::Closed);
    EXPECT_EQ(fake.received(), "ATDT555-0100\r\n") << "a dialled line is only closed";
}

TEST_F(DialStatusTest, SilenceAfterTheDialCommandStillLogsTheCall)
{
    setting::ModemInitialization.set("ATZ");
    fake.answer = [](const QByteArray& line) { return line == "ATZ" ? QByteArray("\r\nOK\r\n") : QByteArray(); };
    window.show();
    ASSERT_TRUE(waitForStatus(pickUp));
    EXPECT_EQ(fake.received(), "ATZ\r\nATDT555-0100\r\n");
    EXPECT_EQ(calls().size(), 1);
}

TEST_F(DialStatusTest, ClosingWhileDiallingHangsUpAndLogsNothing)
{
    modem.setWaits({.answer = 100, .dial = 60000});
    window.show();
    ASSERT_TRUE(waitForStatus("Dialing  555-0100 "));
    window.close();
    EXPECT_EQ(fake.received(), "ATDT555-0100\r\nATH\r\n");
    EXPECT_EQ(modem.state(), Modem::State::Closed);
    settle();
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(DialStatusTest, APortWithNoModemGivesUpOnTheInitializationAndLogsNothing)
{
    setting::ModemInitialization.set("ATZ");
    modem.setWaits({.answer = 100, .dial = 100, .initialization = 200});
    window.show();
    ASSERT_TRUE(waitForStatus("Initialize modem "));
    ASSERT_TRUE(waitForStatus("No modem answers on " + fake.device() + "."));
    EXPECT_EQ(fake.received(), "ATZ\r\nATH\r\n");
    EXPECT_EQ(modem.state(), Modem::State::Closed);
    settle();
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DialStatusTest, APortThatCannotBeOpenedIsNamedAndNothingIsLogged)
{
    const QString plainFile = homePath("modem.txt");
    writeTextFile(plainFile, {});
    QSerialPort otherProgram(fake.device());
    ASSERT_TRUE(otherProgram.open(QIODevice::ReadWrite));
    const struct {
        QString device;
        QString text;
    } cases[] = {
        {homePath("no such port"), "There is no modem port " + homePath("no such port") + "."},
        {plainFile, plainFile + " is not a serial port."},
        {fake.device(), "The modem port " + fake.device() + " is in use by another program, or you may not use it."},
    };
    for (const auto& c : cases) {
        setting::ModemDevice.set(c.device);
        frmDialStatus dial("555-0100", 12);
        dial.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !child<QLabel>(dial, "lblDisplay").text().isEmpty(); }));
        EXPECT_EQ(child<QLabel>(dial, "lblDisplay").text(), c.text);
        settle();
        EXPECT_TRUE(calls().isEmpty());
        EXPECT_TRUE(dial.isVisible());
    }
}

TEST_F(DialStatusTest, ADeviceThatVanishesWhileDiallingEndsTheDial)
{
    modem.setWaits({.answer = 100, .dial = 60000});
    window.show();
    ASSERT_TRUE(waitForStatus("Dialing  555-0100 "));
    fake.vanish();
    ASSERT_TRUE(QTest::qWaitFor([this] { return modem.state() == Modem::State::Closed; }));
    // Whether a read or the device's going is noticed first depends on timing; either names the device.
    EXPECT_TRUE(status().startsWith("The modem on " + fake.device() + " is no longer there.") ||
                status().startsWith("Nothing could be read from the modem on " + fake.device() + "."))
        << status().toStdString();
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(DialStatusTest, ADataViewerGetsTheSessionsTextAndTheLineIsFreed)
{
    session->SetUserRights(userRight::dataViewer);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return modem.state() == Modem::State::Closed && !status().isEmpty(); }));
    EXPECT_TRUE(status().contains("105")) << status().toStdString();
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(DialStatusTest, CallerIdentificationGivesWayToTheDialAndComesBack)
{
    setting::CallerID.set(true);
    fake.answer = [](const QByteArray& line) { return line == "AT#CID=1" ? QByteArray("OK\r\n") : QByteArray(); };
    modem.startCallerID();
    ASSERT_TRUE(QTest::qWaitFor([this] { return modem.listening(); }));

    window.show();
    ASSERT_TRUE(waitForStatus(pickUp));
    window.close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return modem.listening(); }));
    EXPECT_EQ(fake.received(), "AT#CID=1\r\nATDT555-0100\r\nAT#CID=1\r\n");
}

} // namespace
