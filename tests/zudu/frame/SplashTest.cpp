#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/common/Settings.h"
#include "zudu/frame/frmSplash.h"

#include <QApplication>
#include <QFontDatabase>

TEST(Splash, ShowsInTheInterfaceFont)
{
    const QFont before = QApplication::font();
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty());
    setting::InterfaceFont.set({family, 15});

    const frmSplash splash;
    settle();
    EXPECT_EQ(splash.font().family(), family);
    EXPECT_EQ(splash.font().pointSize(), 15);
    QApplication::setFont(before);
}
