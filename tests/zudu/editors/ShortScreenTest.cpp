// The item editors where room is short: on a screen too short for their pages the page scrolls and OK and Cancel stay
// in sight; at a large font the dates show whole; a refused date's note stands clear of the controls.

#include "tests/support/WholeDates.h"
#include "tests/zudu/editors/EditorWindows.h"
#include "zudu/common/controls/DateBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

namespace {

class ShortScreenTest : public EditorWindowTest {};

TEST_F(ShortScreenTest, EveryEditorFitsWithOKAndCancelInSight)
{
    // 1280 x 720 at scale factor two, less a title bar of ten.
    const QSize shortScreen(640, 350);
    const struct {
        FolderType type;
        const char* folder;
        const char* window;
    } cases[] = {{FT_CONTACTS, "Contacts", "frmContact"},
                 {FT_TASKS, "Tasks", "frmTask"},
                 {FT_EVENTS, "Calendar", "frmEvent"},
                 {FT_ALARMS, "Alarms", "frmAlarm"},
                 {FT_Notes, "Notes", "frmNote"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.window);
        AddItem(workspace, entry.type, folderID(entry.folder));
        QWidget& editor = openWindow(entry.window);
        const QSize normal = editor.size();
        EXPECT_LE(editor.minimumSizeHint().height(), shortScreen.height());
        EXPECT_LE(editor.minimumSizeHint().width(), shortScreen.width());

        editor.resize(normal.boundedTo(shortScreen));
        settle();
        for (const char* name : {"cmdOK", "cmdCancel"}) {
            const auto& button = child<QPushButton>(editor, name);
            EXPECT_TRUE(QRect({}, shortScreen).contains(QRect(button.mapTo(&editor, QPoint()), button.size()))) << name;
        }
        closeEditors();
    }
}

TEST_F(ShortScreenTest, EveryDateBoxShowsItsWholeDateAtALargeFont)
{
    const LookKept look;
    for (const char* style : {"Fusion", "Windows"})
        for (const int points : {14, 20}) {
            QApplication::setStyle(style);
            QFont larger = look.font();
            larger.setPointSize(points);
            QApplication::setFont(larger);
            for (const auto& [type, folder, window] :
                 {std::tuple(FT_TASKS, "Tasks", "frmTask"), std::tuple(FT_EVENTS, "Calendar", "frmEvent"),
                  std::tuple(FT_ALARMS, "Alarms", "frmAlarm")}) {
                AddItem(workspace, type, folderID(folder));
                QWidget& editor = openWindow(window);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
                auto* tabs = editor.findChild<QTabWidget*>();
                for (int page = 0; page < tabs->count(); ++page) {
                    tabs->setCurrentIndex(page);
                    settle();
                    EXPECT_EQ(boxesCutShort(editor), QStringList())
                        << window << " page " << page << " at " << points << " in " << style;
                }
                closeEditors();
            }
        }
}

TEST_F(ShortScreenTest, ARefusedDatesNoteCoversNoControl)
{
    const auto globalRect = [](const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint()), widget.size()); };
    const struct {
        FolderType type;
        const char* folder;
        const char* window;
        const char* box;
    } cases[] = {{FT_TASKS, "Tasks", "frmTask", "dtpStartDate"},
                 {FT_TASKS, "Tasks", "frmTask", "dtpDueDate"},
                 {FT_EVENTS, "Calendar", "frmEvent", "dtpStartDate0"},
                 {FT_EVENTS, "Calendar", "frmEvent", "dtpEndDate0"},
                 {FT_ALARMS, "Alarms", "frmAlarm", "dtpStartDate0"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.box);
        AddItem(workspace, entry.type, folderID(entry.folder));
        QWidget& editor = openWindow(entry.window);
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        auto& box = child<DayBox>(editor, entry.box);
        box.setEnabled(true);
        box.setFocus();
        QTest::keyClicks(&box, "2/30/2027");
        // Refused by Enter, the box keeps the focus; then Tab takes it to the next control.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            settle();
            const auto* note = box.findChild<QLabel*>("lblRefusal");
            ASSERT_TRUE(note && note->isVisible()) << key;
            for (const QWidget* control : editor.findChildren<QWidget*>()) {
                if (control->isVisible() && control->focusPolicy() != Qt::NoFocus && control != &box &&
                    !box.isAncestorOf(control) && !control->isAncestorOf(&box)) {
                    EXPECT_FALSE(globalRect(*note).intersects(globalRect(*control)))
                        << qPrintable(control->objectName()) << " " << qPrintable(control->metaObject()->className())
                        << " after " << key;
                }
            }
        }
        closeEditors();
    }
}

} // namespace
