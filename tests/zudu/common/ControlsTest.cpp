#include "tests/support/Values.h"
#include "tests/support/Windows.h"
#include "zudu/common/Colors.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/ChoiceBox.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/common/controls/NumberBox.h"

#include <QLineEdit>
#include <QTest>

namespace {

TEST(ControlsTest, AChoiceBoxHasNoSelectionOnceOtherTextIsTyped)
{
    QWidget window;
    auto& box = *new ChoiceBox({{}, {"Work", 4}, {"Home", 7}});
    box.setParent(&window);
    box.setObjectName("box");
    window.show();
    EXPECT_TRUE(box.selectID(7));
    EXPECT_EQ(box.selectedID(), 7);

    const struct {
        const char* typed;
        std::optional<int> id;
    } cases[] = {{"Wor", std::nullopt}, {" work ", 4}, {"", 0}, {"Holiday", std::nullopt}};
    for (const auto& c : cases) {
        typeInto(window, "box", c.typed);
        EXPECT_EQ(box.selectedID(), c.id) << c.typed;
    }
    EXPECT_FALSE(box.selectID(99));
    EXPECT_EQ(box.value(), "");
}

TEST(ControlsTest, UpDownButtonsKeepTheirBoundsButTypedTextDoesNot)
{
    QWidget window;
    auto& box = *new NumberBox(1, 31);
    box.setParent(&window);
    box.findChild<QLineEdit*>()->setObjectName("line");
    window.show();
    typeInto(window, "line", "500");
    EXPECT_EQ(box.value(), 500);
    box.stepBy(1);
    EXPECT_EQ(box.value(), 31);
    typeInto(window, "line", "-3");
    box.stepBy(-1);
    EXPECT_EQ(box.value(), 1);
    typeInto(window, "line", "x");
    EXPECT_EQ(errorOf([&] { box.value(); }).number(), 13);
}

TEST(ControlsTest, PickersKeepWhatTheyDoNotShowUntilItIsChanged)
{
    // A stored day keeps the time it was saved with; a day that the user sets is the day alone.
    DayBox day;
    day.setValue(at("2024-03-15 13:45:10"));
    EXPECT_EQ(day.value(), at("2024-03-15 13:45:10"));
    day.setDate({2024, 3, 20});
    EXPECT_EQ(day.value(), at("2024-03-20"));

    MomentBox moment("dtp", "Start");
    moment.setValue(at("2024-03-15 09:30:17"));
    EXPECT_EQ(moment.value(), at("2024-03-15 09:30:17"));
    child<DayBox>(moment, "dtp0").setDate({2024, 3, 16});
    EXPECT_EQ(moment.value(), at("2024-03-16 09:30:17"));
    child<TimeBox>(moment, "dtp1").setTime({10, 0});
    EXPECT_EQ(moment.value(), at("2024-03-16 10:00:00"));
}

TEST(ControlsTest, StoredColoursHoldRedInTheLowByte)
{
    EXPECT_EQ(fromStoredColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromStoredColor(0xC0C0C0), QColor(192, 192, 192));
    EXPECT_EQ(toStoredColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(ControlsTest, HintsStandOutFromTheBaseOfADarkPalette)
{
    QPalette dark(QColor(49, 54, 59), QColor(42, 46, 50));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    dark.setColor(QPalette::PlaceholderText, Qt::black);
    const QPalette mended = withReadableHints(dark);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(mended.color(group, QPalette::PlaceholderText), QColor(133, 135, 136)) << group;

    QPalette light(Qt::lightGray, Qt::white);
    light.setColor(QPalette::PlaceholderText, Qt::darkGray);
    EXPECT_EQ(withReadableHints(light), light);
}

} // namespace
