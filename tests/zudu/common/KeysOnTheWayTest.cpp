// Keys typed while a new window is on its way to the screen.

#include "zudu/common/KeysOnTheWay.h"

#include "tests/support/Windows.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A window with one text box, shown and active.
struct TextWindow {
    TextWindow()
    {
        box->setParent(&window);
        window.show();
        EXPECT_TRUE(activated(window));
        box->setFocus();
    }

    QWidget window;
    QLineEdit* box = new QLineEdit;
};

/// The window that the keys are on their way to, shown but not yet given the keyboard, its box holding the first key.
struct OpenedWindow {
    OpenedWindow()
    {
        window.show();
        text->setFocus();
    }

    QWidget window;
    QLineEdit* text = new QLineEdit("S", &window);
};

/// "tand" typed into a window while the next is on its way.
std::unique_ptr<KeysOnTheWay> keysTypedMeanwhile(const TextWindow& typedIn)
{
    auto keys = std::make_unique<KeysOnTheWay>(*typedIn.box);
    QTest::keyClicks(typedIn.box, "tand");
    return keys;
}

TEST(KeysOnTheWayTest, KeysTypedMeanwhileGoOnToTheNewWindowInOrderUntilItHasTheKeyboard)
{
    TextWindow typedIn;
    // While the new window is being made, the keys are held.
    auto keys = keysTypedMeanwhile(typedIn);

    OpenedWindow opened;
    ASSERT_FALSE(opened.window.isActiveWindow());
    KeysOnTheWay::handOn(std::move(keys), &opened.window);
    // Until it has the keyboard, what comes to the window typed in goes on too.
    QTest::keyClicks(typedIn.box, "up");
    EXPECT_EQ(opened.text->text(), "Standup");
    EXPECT_EQ(typedIn.box->text(), "");

    // Once it has the keyboard, the window typed in has its keys again.
    ASSERT_TRUE(activated(opened.window));
    ASSERT_TRUE(activated(typedIn.window));
    QTest::keyClicks(typedIn.box, "x");
    EXPECT_EQ(typedIn.box->text(), "x");
    EXPECT_EQ(opened.text->text(), "Standup");
}

TEST(KeysOnTheWayTest, KeysHeldGoOnToANewWindowThatAlreadyHasTheKeyboard)
{
    TextWindow typedIn;
    auto keys = keysTypedMeanwhile(typedIn);

    OpenedWindow opened;
    ASSERT_TRUE(activated(opened.window));
    KeysOnTheWay::handOn(std::move(keys), &opened.window);
    EXPECT_EQ(opened.text->text(), "Stand");
    EXPECT_EQ(typedIn.box->text(), "");
    settle();

    // Nothing is held any more.
    ASSERT_TRUE(activated(typedIn.window));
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
