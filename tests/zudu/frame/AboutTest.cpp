#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/frame/Maker.h"
#include "zudu/frame/frmAbout.h"

#include <QFile>
#include <QTest>

TEST(AboutBox, ItsLinksReachTheMaker)
{
    const RecordingOpener opener;
    frmAbout box;
    box.show();
    for (const char* name : {"lblWeb", "lblEMail"}) {
        QWidget& link = child(box, name);
        QTest::mouseClick(&link, Qt::LeftButton, {}, {10, link.height() / 2});
    }
    EXPECT_THAT(opener.calls(), testing::ElementsAre(maker::webAddress(), "mailto:" + maker::mailAddress()));
}

TEST(AboutBox, SystemInfoStartsWhatTheDesktopHas)
{
    ScriptedPrompts prompts;
    qputenv("PATH", QFile::encodeName(homePath(".bin")));
    frmAbout box;
    box.show();
    prompts.expect("[StartSysInfo] Error: 1000 - System Information Is Unavailable At This Time");
    click(box, "cmdSysInfo");

    const RecordingProgram information("hardinfo");
    click(box, "cmdSysInfo");
    information.awaitCalls();
}

TEST(AboutBox, ReturnAfterAClickOnALinkPressesOK)
{
    const RecordingOpener opener;
    frmAbout box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QWidget& link = child(box, "lblEMail");
    QTest::mouseClick(&link, Qt::LeftButton, {}, {10, link.height() / 2});
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(opener.calls().size(), 1);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}
