#include "zudu/common/NewWindows.h"

#include "platform/base/Paths.h"
#include "platform/desktop/HelpViewer.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Icons.h"
#include "zudu/editors/Editors.h"
#include "zudu/frame/frmLogin.h"
#include "zudu/frame/preferences/frmOptions.h"
#include "zudu/tools/frmCalculator.h"
#include "zudu/tools/frmRunApplication.h"

#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

TEST(OpeningFrame, CentresOnTheAnchorPastOpenWindowsAndWhollyOnTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    const QPoint step(20, 20);
    const struct {
        const char* name;
        QSize size;
        QRect anchor;
        QList<QPoint> taken;
        QRect frame;
    } cases[] = {
        {"centred over its anchor", {200, 100}, {100, 100, 400, 300}, {}, {200, 200, 200, 100}},
        {"past a window at its place", {200, 100}, {100, 100, 400, 300}, {{200, 200}}, {220, 220, 200, 100}},
        {"past two", {200, 100}, {100, 100, 400, 300}, {{220, 220}, {200, 200}}, {240, 240, 200, 100}},
        {"a window elsewhere is no reason", {200, 100}, {100, 100, 400, 300}, {{0, 0}}, {200, 200, 200, 100}},
        {"onto the screen from an anchor at its bottom", {300, 400}, {0, 450, 800, 300}, {}, {250, 200, 300, 400}},
        {"onto the screen from an anchor off its left", {300, 200}, {-500, 0, 400, 300}, {}, {0, 50, 300, 200}},
        {"cut to a screen smaller than itself", {1000, 700}, {0, 0, 800, 600}, {}, {0, 0, 800, 600}},
        {"back from the screen's corner", {200, 100}, {600, 500, 400, 300}, {{600, 500}}, {580, 480, 200, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openingFrame(c.size, {c.anchor, screen, c.taken, step}), c.frame) << c.name;
}

namespace {

class NewWindowsTest : public DatabaseTest {
protected:
    NewWindowsTest()
    {
        gobjSession = session;
        QApplication::setWindowIcon(programIcon());
        mainWindow.setGeometry(40, 40, 520, 420);
        mainWindow.show();
        settle();
    }
    ~NewWindowsTest() override
    {
        QApplication::closeAllWindows();
        settle();
        QApplication::setWindowIcon({});
        gobjSession.reset();
    }

    QRect screen() const { return mainWindow.screen()->availableGeometry(); }

    /// Where a window's centre belongs: over the main window's, unless that would put part of it off the screen.
    QPoint centreFor(const QRect& frame) const
    {
        const QPoint over = mainWindow.frameGeometry().center();
        return {std::clamp(over.x(), screen().left() + frame.width() / 2, screen().right() - frame.width() / 2),
                std::clamp(over.y(), screen().top() + frame.height() / 2, screen().bottom() - frame.height() / 2)};
    }

    QWidget& newEditor(FolderType type, const QString& folder, const QString& name)
    {
        const QWidgetList before = openWindows(name);
        AddItem(workspace, type, folderID(folder));
        for (QWidget* window : openWindows(name)) {
            if (!before.contains(window))
                return *window;
        }
        throw std::logic_error("no new editor");
    }

    ScriptedPrompts prompts;
    FakeWorkspace workspace;
    QWidget mainWindow;
    NewWindows manners{mainWindow};
};

template <typename Window, typename... Arguments>
QWidget& shown(Arguments&&... arguments)
{
    auto* window = new Window(std::forward<Arguments>(arguments)...);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return *window;
}

} // namespace

TEST_F(NewWindowsTest, OpenOverTheMainWindowOnTheScreenWithTheProgramsIconAndCloseWithEscape)
{
    const struct {
        const char* name;
        std::function<QWidget&()> open;
        bool fixedSize;
        bool closesWithEscape;
    } windows[] = {
        {"login", [&]() -> QWidget& { return shown<frmLogin>(&mainWindow); }, true, true},
        {"message box",
         [&]() -> QWidget& {
             return shown<QMessageBox>(QMessageBox::Warning, "Title", "Text", QMessageBox::Ok, &mainWindow);
         },
         true, true},
        {"message box whose text wraps",
         [&]() -> QWidget& {
             return shown<QMessageBox>(QMessageBox::Question, "Title", QString("A question that wraps. ").repeated(12),
                                       QMessageBox::Yes | QMessageBox::No, &mainWindow);
         },
         true, true},
        {"calculator", []() -> QWidget& { return shown<frmCalculator>(); }, false, true},
        {"run application", []() -> QWidget& { return shown<frmRunApplication>(); }, false, true},
        {"help", []() -> QWidget& { return shown<HelpViewer>(shippedFile("manual")); }, false, false},
        {"contact editor", [&]() -> QWidget& { return newEditor(FT_CONTACTS, "Contacts", "frmContact"); }, false, true},
        {"task editor", [&]() -> QWidget& { return newEditor(FT_TASKS, "Tasks", "frmTask"); }, false, true},
    };
    for (const auto& row : windows) {
        QWidget& window = row.open();
        settle();
        const QPointer<QWidget> alive = &window;
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(screen().contains(frame)) << row.name;
        const QPoint centre = centreFor(frame);
        EXPECT_NEAR(frame.center().x(), centre.x(), 2) << row.name;
        EXPECT_NEAR(frame.center().y(), centre.y(), 2) << row.name;
        EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey()) << row.name;
        if (row.fixedSize) {
            EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint) << row.name;
            EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint) << row.name;
            EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint) << row.name;
            EXPECT_TRUE(window.windowFlags() & Qt::CustomizeWindowHint) << "the desktop is told " << row.name;
        }
        if (row.closesWithEscape) {
            QTest::keyClick(&window, Qt::Key_Escape);
            settle();
            EXPECT_TRUE(!alive || !alive->isVisible()) << row.name;
        }
        delete alive.data();
        settle();
    }
}

TEST_F(NewWindowsTest, ASecondEditorOpensOffsetFromTheFirstAndAWindowComesBackWhereTheUserPutIt)
{
    QWidget& first = newEditor(FT_CONTACTS, "Contacts", "frmContact");
    settle();
    QWidget& second = newEditor(FT_CONTACTS, "Contacts", "frmContact");
    settle();
    const QPoint offset = second.pos() - first.pos();
    EXPECT_GE(offset.x(), 10);
    EXPECT_EQ(offset.x(), offset.y());
    EXPECT_TRUE(screen().contains(second.frameGeometry()));

    second.hide();
    second.move(first.pos() + QPoint(5, 7));
    second.show();
    settle();
    EXPECT_EQ(second.pos(), first.pos() + QPoint(5, 7));
    delete &first;
    delete &second;
}

TEST_F(NewWindowsTest, ANewEditorIsTallEnoughForItsRecurrencePage)
{
    for (const auto& [type, folder, name] :
         {std::tuple(FT_EVENTS, "Calendar", "frmEvent"), std::tuple(FT_TASKS, "Tasks", "frmTask")}) {
        QWidget& editor = newEditor(type, folder, name);
        settle();
        auto* tabs = editor.findChild<QTabWidget*>();
        ASSERT_TRUE(tabs) << name;
        auto& recurrence = child<QWidget>(editor, "fraRecurrence");
        const QSize asked = recurrence.sizeHint();
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tabs->indexOf(&recurrence)).center());
        click(editor, "rbRecurrenceType1");
        settle();
        EXPECT_TRUE(child<QWidget>(editor, "fraRecEnd").isVisible()) << name;
        // The room that the page needs with an end was there before a pattern was chosen.
        EXPECT_EQ(recurrence.sizeHint(), asked) << name;
        EXPECT_EQ(child<QScrollArea>(editor, "scrPages").verticalScrollBar()->maximum(), 0) << name;
        delete &editor;
    }
}

TEST_F(NewWindowsTest, AWindowOpensBesideThoseThatStandAsideWhereItFits)
{
    QWidget& first = newEditor(FT_CONTACTS, "Contacts", "frmContact");
    settle();
    const int width = first.frameGeometry().width();
    delete &first;
    mainWindow.move(screen().center() - QPoint(mainWindow.width(), mainWindow.height()) / 2);
    settle();

    // A column at the right that an editor over the main window would reach into.
    QWidget reminder;
    standAside(reminder);
    reminder.setGeometry(QRect(QPoint(screen().left() + width + 20, screen().top() + 20), QSize(60, 300)));
    reminder.show();
    settle();
    QWidget& editor = newEditor(FT_CONTACTS, "Contacts", "frmContact");
    settle();
    EXPECT_FALSE(editor.frameGeometry().intersects(reminder.frameGeometry()));
    EXPECT_TRUE(screen().contains(editor.frameGeometry()));
    delete &editor;

    // One too wide for the room beside it opens over the main window as before.
    reminder.move(screen().left() + width / 2, reminder.y());
    settle();
    QWidget& wide = newEditor(FT_CONTACTS, "Contacts", "frmContact");
    settle();
    EXPECT_NEAR(wide.frameGeometry().center().x(), centreFor(wide.frameGeometry()).x(), 2);
    delete &wide;
}

TEST_F(NewWindowsTest, WindowsTakeTheSizeTheirPagesNeedAtALargerFont)
{
    const QFont before = QApplication::font();
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() * 1.1);
    QApplication::setFont(larger);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });

    QWidget& editor = newEditor(FT_CONTACTS, "Contacts", "frmContact");
    settle();
    ASSERT_LE(editor.findChild<QWidget*>("scrPages")->sizeHint().height(), screen().height() * 5 / 6)
        << "the screen has room for the page";
    EXPECT_EQ(child<QScrollArea>(editor, "scrPages").verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(screen().contains(editor.frameGeometry()));
    delete &editor;

    QWidget& options = shown<frmOptions>(&mainWindow);
    settle();
    const auto* tabs = options.findChild<QTabWidget*>()->tabBar();
    ASSERT_LE(tabs->sizeHint().width(), screen().width() - 60) << "the screen has room for the tabs";
    EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width()) << "every tab in sight";
    EXPECT_TRUE(screen().contains(options.frameGeometry()));
    delete &options;
}
