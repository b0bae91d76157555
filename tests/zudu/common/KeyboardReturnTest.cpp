// Where the keyboard goes when the window that has it closes.

#include "zudu/common/KeyboardReturn.h"

#include "tests/support/Windows.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// Shows the window and gives it the keyboard.
void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(KeyboardReturnTest, AClosingWindowHandsTheKeyboardToItsOwnerOrElseToTheMainWindow)
{
    const struct {
        const char* what;
        Qt::WindowType closingType;
        bool ownerMinimised;
        bool toOwner;
    } cases[] = {
        {"a box over its shown owner", Qt::Dialog, false, true},
        {"a box over its minimised owner", Qt::Dialog, true, false},
        {"a tool window over its shown owner", Qt::Tool, false, true},
    };
    for (const auto& c : cases) {
        QWidget main;
        new KeyboardReturn(main);
        QWidget owner(&main, Qt::Window);
        auto* closing = new QWidget(&owner, c.closingType);
        closing->setAttribute(Qt::WA_DeleteOnClose);
        QWidget popUp;
        activate(main);
        activate(owner);
        activate(*closing);
        if (c.ownerMinimised)
            owner.showMinimized();
        // What the window manager might do with the keyboard meanwhile.
        activate(popUp);
        activate(*closing);
        closing->close();
        settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() != nullptr; })) << c.what;
        EXPECT_EQ(QApplication::activeWindow(), c.toOwner ? &owner : &main) << c.what;
    }
}

} // namespace
