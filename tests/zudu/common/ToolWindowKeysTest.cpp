// Access keys in a tool window, whose owner's shortcuts stay live.

#include "zudu/common/ToolWindowKeys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(ToolWindowKeysTest, AKeyOfTheToolWindowsOwnGoesToItsControlAndOthersToTheOwner)
{
    const struct {
        const char* what;
        const char* from;
        Qt::Key key;
        bool pressed;
        const char* focus;
        bool ownerMenu;
    } cases[] = {
        {"a button's key that the owner's menu has too", "list", Qt::Key_D, true, "list", false},
        {"the same key from a text box", "name", Qt::Key_D, true, "name", false},
        {"a label's key", "list", Qt::Key_N, false, "name", false},
        {"a key that only the owner has", "list", Qt::Key_F, false, "list", true},
        {"a key of a hidden button", "list", Qt::Key_H, false, "list", true},
    };
    for (const auto& c : cases) {
        QMainWindow owner;
        new ToolWindowKeys(&owner);
        owner.menuBar()->addMenu("&File")->addAction("New");
        owner.menuBar()->addMenu("Fin&d")->addAction("Find");
        owner.menuBar()->addMenu("&Help")->addAction("About");
        owner.show();

        QWidget tool(&owner, Qt::Tool);
        auto* layout = new QVBoxLayout(&tool);
        auto* label = new QLabel("&Name");
        auto* name = new QLineEdit;
        name->setObjectName("name");
        label->setBuddy(name);
        auto* list = new QTreeWidget;
        list->setObjectName("list");
        new QTreeWidgetItem(list, {"Dora"});
        new QTreeWidgetItem(list, {"Hugo"});
        auto* display = new QPushButton("&Display");
        auto* hidden = new QPushButton("&Hide");
        for (QWidget* widget : std::initializer_list<QWidget*>{label, name, list, display, hidden})
            layout->addWidget(widget);
        hidden->hide();
        QSignalSpy clicks(display, &QPushButton::clicked);
        tool.show();
        tool.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
        list->setCurrentItem(list->topLevelItem(1));
        QWidget* from = tool.findChild<QWidget*>(c.from);
        from->setFocus();

        QTest::keyClick(from, c.key, Qt::AltModifier);
        QTest::qWait(200);
        EXPECT_EQ(clicks.count(), c.pressed ? 1 : 0) << c.what;
        ASSERT_TRUE(QApplication::focusWidget()) << c.what;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus) << c.what;
        EXPECT_EQ(list->currentItem(), list->topLevelItem(1)) << c.what << ": the list saw the key";
        EXPECT_EQ(name->text(), "") << c.what << ": the text box saw the key";
        EXPECT_EQ(QApplication::activePopupWidget() != nullptr, c.ownerMenu) << c.what;
        if (QWidget* popUp = QApplication::activePopupWidget())
            popUp->close();
    }
}

} // namespace
