#include "tests/support/FakeModem.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/telephony/Modem.h"
#include "zudu/telephony/frmDialer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class DialerTest : public DatabaseTest {
protected:
    DialerTest()
    {
        gobjSession = session;
        setting::CallerID.set(false);
        Modem::instance().setWaits({.answer = 100, .dial = 50});
    }
    ~DialerTest() override { resetGlobals(); }

    QComboBox& numbers(QWidget& dialer) const { return child<QComboBox>(dialer, "cmbNumbers"); }
    QStringList listed(QWidget& dialer) const
    {
        QStringList entries;
        for (int i = 0; i < numbers(dialer).count(); ++i)
            entries.append(numbers(dialer).itemText(i));
        return entries;
    }
    /// Presses a button that dials, and hangs up once the call is logged.
    void dialWith(QWidget& dialer, const QString& button)
    {
        ExpectedDialog status("frmDialStatus", [](QWidget& window) {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return window.findChild<QLabel*>("lblDisplay")->text().startsWith("Please"); }));
            click(window, "cmdCancel");
        });
        click(dialer, button);
    }
    QStringList dialled() const { return rowsOf("SELECT PL_PhoneNumber FROM PhoneLogs ORDER BY PL_ID"); }

    ScriptedPrompts prompts;
    FakeModem fake;
};

TEST_F(DialerTest, TheKeysBuildTheNumber)
{
    setting::MemNumber[2].set("555-0122");
    frmDialer dialer;
    for (const char* key : {"cmdDigits1", "cmdDigits0", "cmdStar", "cmdSharp", "cmdBackspace", "cmdDigits9"})
        click(dialer, key);
    EXPECT_EQ(numbers(dialer).currentText(), "10*9");
    click(dialer, "cmdClear");
    click(dialer, "cmdBackspace");
    EXPECT_EQ(numbers(dialer).currentText(), "");
    click(dialer, "ckMem1");
    EXPECT_EQ(numbers(dialer).currentText(), "555-0122");
    child<QLineEdit>(dialer, "txtMemNumber1").setText("555-0133");
    click(dialer, "ckMem1");
    EXPECT_EQ(numbers(dialer).currentText(), "555-0133") << "the field as it is now";
    EXPECT_EQ(child<QRadioButton>(dialer, "ckMem4").text(), "Mem5 ");
}

TEST_F(DialerTest, TypingGoesIntoTheNumberAndEnterDials)
{
    ExpectedDialog status("frmDialStatus", [](QWidget& window) {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window.findChild<QLabel*>("lblDisplay")->text().startsWith("Please"); }));
        click(window, "cmdCancel");
    });
    frmDialer dialer;
    dialer.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialer));
    QTest::keyClicks(QApplication::focusWidget(), "5550100");
    EXPECT_EQ(numbers(dialer).currentText(), "5550100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialled(), QStringList{"5550100"});
}

TEST_F(DialerTest, DiallingKeepsTenRecentNumbersInTheirOrder)
{
    // A gap closes up; the old tail of the keys stays as it was when the list is shorter.
    setting::LastCall[0].set("A");
    setting::LastCall[2].set("B");
    setting::LastCall[9].set("C");
    {
        frmDialer dialer;
        dialer.show();
        EXPECT_EQ(listed(dialer), QStringList({"A", "B", "C"}));
        click(dialer, "cmdDial");
        EXPECT_TRUE(dialled().isEmpty()) << "an empty field dials nothing";

        numbers(dialer).setEditText("B");
        dialWith(dialer, "cmdDial");
        EXPECT_EQ(listed(dialer), QStringList({"A", "B", "C"})) << "a known number keeps its place";
        EXPECT_FALSE(child<QRadioButton>(dialer, "ckMem0").isChecked());
        dialer.close();
    }
    EXPECT_EQ(setting::LastCall[2](), "C");
    EXPECT_EQ(setting::LastCall[9](), "C");

    frmDialer dialer;
    dialer.show();
    for (int i = 0; i < 9; ++i) {
        numbers(dialer).setEditText(QString::number(i));
        dialWith(dialer, "cmdDial");
    }
    EXPECT_EQ(listed(dialer).size(), 10);
    EXPECT_EQ(listed(dialer).first(), "8");
    EXPECT_EQ(listed(dialer).last(), "A") << "the oldest left the list";
    EXPECT_EQ(fake.received().count("ATDT"), 10);
}

TEST_F(DialerTest, RedialCallsTheNumberDialledLast)
{
    setting::LastCall[0].set("555-0101");
    setting::LastCall[1].set("555-0102");
    frmDialer dialer;
    dialer.show();
    dialWith(dialer, "cmdRedial");
    numbers(dialer).setEditText("555-0102");
    dialWith(dialer, "cmdDial");
    dialWith(dialer, "cmdRedial");
    EXPECT_EQ(dialled(), QStringList({"555-0101", "555-0102", "555-0102"}));
}

TEST_F(DialerTest, MemoriesAreKeptInTheSettings)
{
    {
        frmDialer dialer;
        dialer.show();
        child<QLineEdit>(dialer, "txtMemName4").setText("Office");
        child<QLineEdit>(dialer, "txtMemNumber4").setText("555-0155");
        QTest::keyClick(&dialer, Qt::Key_Escape);
    }
    EXPECT_EQ(setting::MemName[5](), "Office");
    EXPECT_EQ(setting::MemNumber[5](), "555-0155");
    frmDialer dialer;
    EXPECT_EQ(child<QLineEdit>(dialer, "txtMemName4").text(), "Office");
}

} // namespace
