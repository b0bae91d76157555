// Keys typed while a new window is on its way to the screen.

#include "zudu/common/KeysOnTheWay.h"

#include "tests/support/Windows.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A window with one text box, shown and active.
struct TextWindow {
    TextWindow()
    {
        box->setParent(&window);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }

    QWidget window;
    QLineEdit* box = new QLineEdit;
};

TEST(KeysOnTheWayTest, KeysTypedMeanwhileGoOnToTheNewWindowInOrderUntilItHasTheKeyboard)
{
    TextWindow typedIn;
    auto keys = std::make_unique<KeysOnTheWay>(*typedIn.box);
    // While the new window is being made, the keys are held.
    QTest::keyClicks(typedIn.box, "tand");

    QWidget opened;
    auto* text = new QLineEdit("S", &opened);
    opened.show();
    text->setFocus();
    ASSERT_FALSE(opened.isActiveWindow());
    KeysOnTheWay::handOn(std::move(keys), &opened);
    // Until it has the keyboard, what comes to the window typed in goes on too.
    QTest::keyClicks(typedIn.box, "up");
    EXPECT_EQ(text->text(), "Standup");
    EXPECT_EQ(typedIn.box->text(), "");

    // Once it has the keyboard, the window typed in has its keys again.
    opened.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
    typedIn.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&typedIn.window));
    QTest::keyClicks(typedIn.box, "x");
    EXPECT_EQ(typedIn.box->text(), "x");
    EXPECT_EQ(text->text(), "Standup");
}

TEST(KeysOnTheWayTest, KeysHeldGoOnToANewWindowThatAlreadyHasTheKeyboard)
{
    TextWindow typedIn;
    auto keys = std::make_unique<KeysOnTheWay>(*typedIn.box);
    QTest::keyClicks(typedIn.box, "tand");

    QWidget opened;
    auto* text = new QLineEdit("S", &opened);
    opened.show();
    opened.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
    text->setFocus();
    KeysOnTheWay::handOn(std::move(keys), &opened);
    EXPECT_EQ(text->text(), "Stand");
    EXPECT_EQ(typedIn.box->text(), "");
    settle();

    // Nothing is held any more.
    typedIn.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&typedIn.window));
    QTest::keyClicks(typedIn.box, "x");
    EXPECT_EQ(typedIn.box->text(), "x");
}

TEST(KeysOnTheWayTest, AClickInTheWindowTypedInEndsIt)
{
    TextWindow typedIn;
    auto keys = std::make_unique<KeysOnTheWay>(*typedIn.box);
    QWidget opened;
    auto* text = new QLineEdit(&opened);
    opened.show();
    text->setFocus();
    KeysOnTheWay::handOn(std::move(keys), &opened);
    QTest::mouseClick(typedIn.box, Qt::LeftButton);
    QTest::keyClicks(typedIn.box, "ab");
    EXPECT_EQ(typedIn.box->text(), "ab");
    EXPECT_EQ(text->text(), "");
}

} // namespace
