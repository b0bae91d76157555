#include "zudu/telephony/Modem.h"

#include "tests/support/FakeModem.h"
#include "tests/support/Home.h"
#include "zudu/common/Settings.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ModemTest : public testing::Test {
protected:
    ModemTest() { modem.setWaits({.answer = 200, .dial = 200}); }
    ~ModemTest() override
    {
        modem.stopCallerID();
        modem.hangUp();
    }

    /// Starts caller identification against a fake modem that says "OK".
    void listen(const QByteArray& ok = "\r\nOK\r\n") { listen(fake, ok); }
    void listen(FakeModem& device, const QByteArray& ok)
    {
        device.answer = [ok](const QByteArray& line) { return line == "AT#CID=1" ? ok : QByteArray(); };
        modem.startCallerID();
        ASSERT_TRUE(QTest::qWaitFor([this] { return modem.listening(); }));
    }

    /// Whether a time limit of the modem runs, which alone could end a wait.
    bool timing() const { return modem.findChild<QTimer*>("tmModemWait")->isActive(); }

    FakeModem fake;
    Modem& modem = Modem::instance();
    QSignalSpy read{modem.findChild<QSerialPort*>("comModem"), &QIODevice::readyRead};
};

TEST_F(ModemTest, CallerIdentificationStartsOnAnOkInAnyCase)
{
    for (const QByteArray ok : {"\r\nOK\r\n", "ok\r\n"}) {
        FakeModem device;
        listen(device, ok);
        modem.stopCallerID();
        EXPECT_EQ(modem.state(), Modem::State::Closed);
        EXPECT_EQ(device.received(), "AT#CID=1\r\n") << "stopping sends nothing";
    }
}

TEST_F(ModemTest, NoModemLeavesCallerIdentificationOffWithoutAWord)
{
    // Silence: the wait for the answer ends it.
    modem.startCallerID();
    EXPECT_EQ(modem.state(), Modem::State::Asking);
    EXPECT_TRUE(QTest::qWaitFor([this] { return modem.state() == Modem::State::Closed; }));

    // A port that is not there costs no time at all.
    setting::ModemDevice.set(homePath("no such port"));
    modem.startCallerID();
    EXPECT_EQ(modem.state(), Modem::State::Closed);
}

TEST_F(ModemTest, ACallerLineCountsOnceItsLineEndHasCome)
{
    listen();
    QSignalSpy numbers(&modem, &Modem::callerNumber);
    fake.send("RING\r\n\r\nDATE = 0104\r\nTIME = 0915\r\nNMBR = 555");
    ASSERT_TRUE(read.wait(1000));
    EXPECT_EQ(numbers.count(), 0) << "half a number is not yet a call";
    fake.send("-0100");
    ASSERT_TRUE(read.wait(1000));
    fake.send("\r\nNAME = SMITH ANNA\r\n");
    ASSERT_TRUE(numbers.wait(1000));
    EXPECT_EQ(numbers.takeFirst().value(0).toString(), "555-0100") << "the name line is not part of the number";

    fake.send(QByteArray(3000, '\x7f') + "\x01\xff garbage NMBR = \r\n" + "NMBR = 4165550199\r\n");
    ASSERT_TRUE(numbers.wait(1000));
    EXPECT_EQ(numbers.count(), 1) << "noise and an empty number are dropped";
    EXPECT_EQ(numbers.takeFirst().value(0).toString(), "4165550199");
}

TEST_F(ModemTest, AVanishedDeviceEndsCallerIdentificationQuietly)
{
    listen();
    fake.vanish();
    EXPECT_TRUE(QTest::qWaitFor([this] { return modem.state() == Modem::State::Closed; }));
    modem.startCallerID();
    EXPECT_EQ(modem.state(), Modem::State::Closed);
}

TEST_F(ModemTest, ADialWaitsForTheInitializationAndRefusesASecondOne)
{
    QSignalSpy dialled(&modem, &Modem::dialled);
    fake.answer = [](const QByteArray& line) { return line == "ATZ" ? QByteArray("AT") : QByteArray(); };
    ASSERT_TRUE(modem.dial("ATDT5550100", "ATZ"));
    EXPECT_FALSE(modem.dial("ATDT1", {})) << "the port is taken";
    EXPECT_EQ(modem.state(), Modem::State::Initializing);
    EXPECT_TRUE(timing()) << "a port with no modem would never answer";
    fake.send("Z\r\r\nO");
    ASSERT_TRUE(read.wait(1000));
    EXPECT_EQ(modem.state(), Modem::State::Initializing);
    fake.send("K\r\n");
    ASSERT_TRUE(dialled.wait(1000));
    EXPECT_EQ(fake.received(), "ATZ\r\nATDT5550100\r\n");
    EXPECT_EQ(modem.state(), Modem::State::OffHook);

    modem.startCallerID();
    EXPECT_EQ(modem.state(), Modem::State::OffHook) << "caller identification waits for the line";
    modem.hangUp();
    EXPECT_EQ(fake.received(), "ATZ\r\nATDT5550100\r\n") << "a dialled line is only closed";
    EXPECT_EQ(modem.state(), Modem::State::Closed);
}

} // namespace
