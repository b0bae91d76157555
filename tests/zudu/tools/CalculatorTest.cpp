#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/tools/frmCalculator.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

/// `keys` is typed, but for the captions in brackets, which are clicked.
QString displayAfter(const QString& keys)
{
    frmCalculator window;
    window.show();
    bool isCaption = false;
    for (const QString& part : QString(keys).replace(']', '[').split('[')) {
        if (!isCaption)
            QTest::keyClicks(&window, part);
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (isCaption && button->text() == part)
                button->click();
        }
        isCaption = !isCaption;
    }
    return child<QLineEdit>(window, "txtDisplay").text();
}

} // namespace

TEST(Calculator, ShowsWhatADeskCalculatorWould)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},
        {"7+8\r", "15"},
        {"7+8==", "23"},
        {"2*3+", "6"},
        {"2+3*4=", "20"},
        {"9-+*2=", "18"},
        {"8-2/4=", "1.5"},
        {".1+0.2=", "1.2"},
        {"0.1+0.2=", "0.3"},
        {"1..5[00]", "1.500"},
        {"5=", "5"},
        {"5=6", "6"},
        {"5+3=4=6", "6"},
        {"5+3c2=", "2"},
        {"200+10%", "20"},
        {"200+10%=", "220"},
        {"2+9[Sq(x)]=", "5"},
        {"2+9[Sq(x)][X ³]*2=", "58"},
        {"5+3[±]=", "2"},
        {"5+3=[X ²]4*2=", "8"},
        {"5+3=[X ²]*2=", "128"},
        {"0[±]", "0"},
        {"4.[1/ X]", "0.25"},
        {"2[e(x)][log]", "2"},
        {"5[n !]", "120"},
        {"0[n !]", "1"},
        {"2.5[n !]", "must be integer positive value"},
        {"3[±][n !]", "must be integer positive value"},
        {"0[1/ X][X ²]", "invalid operand. must not be 0"},
        {"0[log]", "invalid operand. must be greater than 0"},
        {"99999999999[n !]", "99999999999"},
        {"4[±][Sq(x)]", "-4"},
        {"1/0=", "cannot divide by 0"},
        {"1/0+2*3=", "6"},
    };
    for (const auto& [keys, display] : cases)
        EXPECT_EQ(displayAfter(keys), display) << keys;
}

TEST(Calculator, UsesTheLocalesDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(displayAfter("1.,5"), "1,5");
    EXPECT_EQ(displayAfter("1.5*1,5="), "2,25");
}

TEST(Calculator, LeavesTheClipboardAlone)
{
    QApplication::clipboard()->setText("kept");
    displayAfter("1C");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}
