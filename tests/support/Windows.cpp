#include "tests/support/Windows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

QWidgetList openWindows(const QString& name)
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([&](const QWidget* window) { return !window->isVisible() || window->objectName() != name; });
    return windows;
}

QWidget& openWindow(const QString& name)
{
    const QWidgetList windows = openWindows(name);
    if (windows.size() != 1)
        throw std::logic_error(std::to_string(windows.size()) + " open windows are named " + name.toStdString());
    return *windows.first();
}

void click(const QObject& parent, const QString& name)
{
    if (auto* action = parent.findChild<QAction*>(name)) {
        ASSERT_TRUE(action->isEnabled()) << qPrintable(name) << " is disabled";
        action->trigger();
    } else {
        auto& button = child<QAbstractButton>(parent, name);
        ASSERT_TRUE(button.isEnabled()) << qPrintable(name) << " is disabled";
        button.click();
    }
}

void typeInto(const QObject& parent, const QString& name, const QString& text)
{
    QWidget* box = &child(parent, name);
    ASSERT_TRUE(box->isEnabled()) << qPrintable(name) << " is disabled";
    if (const auto* combo = qobject_cast<QComboBox*>(box); combo && combo->isEditable())
        box = combo->lineEdit();

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // QTest::keyClicks knows only ASCII.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&character, 1), Qt::NoModifier);
}

void dragWithMouse(QWidget& widget, QPoint from, QPoint to)
{
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    const int steps = 8;
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&widget, from + (to - from) * step / steps);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
}

void choose(const QObject& parent, const QString& name, const QString& entry)
{
    auto& box = child<QComboBox>(parent, name);
    ASSERT_TRUE(box.isEnabled()) << qPrintable(name) << " is disabled";
    const int target = box.findText(entry);
    ASSERT_GE(target, 0) << qPrintable(name) << " has no entry " << qPrintable(entry);
    // In the open list the keys pass over entries without choosing them.
    box.showPopup();
    QAbstractItemView* list = box.view();
    if (!list->currentIndex().isValid())
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex().row() > target)
        QTest::keyClick(list, Qt::Key_Up);
    while (list->currentIndex().row() < target)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(box.currentIndex(), target) << qPrintable(name);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool activated(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

ExpectedDialog::ExpectedDialog(const QString& name, std::function<void(QWidget&)> drive) : mName(name)
{
    mPoll.callOnTimeout([this, drive = std::move(drive)] {
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != mName)
            return;
        mPoll.stop();
        try {
            drive(*dialog);
        } catch (const std::exception& exception) {
            ADD_FAILURE() << exception.what();
        }
        if (dialog && dialog->isVisible())
            dialog->hide();
    });
    mPoll.start(0);
}

ExpectedDialog::~ExpectedDialog()
{
    EXPECT_FALSE(mPoll.isActive()) << qPrintable(mName) << " never opened";
}
