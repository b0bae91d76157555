// What all editors share, shown on the note and event editors: closing, printing, stepping and the change watch.

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Ticker.h"
#include "zudu/common/controls/ChoiceBox.h"
#include "zudu/editors/Editors.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolBar>

using testing::Contains;
using testing::ElementsAre;

namespace {

class ItemEditorTest : public DatabaseTest {
protected:
    ItemEditorTest()
    {
        gobjSession = session;
        Clock::set(at("2024-03-15 12:00"));
    }
    ~ItemEditorTest() override
    {
        // Without closing, which might ask.
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            windows << window;
        for (const QPointer<QWidget>& window : windows)
            if (window && window->objectName().startsWith("frm"))
                delete window.data();
        settle();
        gobjSession.reset();
        resetGlobals();
    }

    int addEvent(const QString& text, Date start) const
    {
        const auto event = session->CreateEvent();
        event->SetFolderID(folderID("Calendar"));
        event->SetText(text);
        event->SetStartDate(start);
        event->SetEndDate(start.addMinutes(30));
        EXPECT_TRUE(event->Save());
        return event->ID();
    }

    QWidget& open(FolderType type, int id)
    {
        editItem(workspace, type, id);
        return openWindow(QString("frm") + itemKind(type).singular);
    }

    /// Lets another user's program change a note a little later.
    void retitleElsewhere(int id, const QString& title) const
    {
        Clock::set(Clock::now().addSeconds(5));
        const auto other = otherSession();
        const auto note = other->GetNote(id);
        note->SetTitle(title);
        EXPECT_TRUE(note->Save());
    }

    static QString titleOf(const QWidget& editor) { return child<QLineEdit>(editor, "txtTitle").text(); }

    FakeWorkspace workspace;
    ScriptedPrompts prompts;
};

TEST_F(ItemEditorTest, SteppingVisitsEveryItemOnceAlsoAtEqualTimes)
{
    addEvent("ten", at("2024-03-15 10:00"));
    const int first = addEvent("nine a", at("2024-03-15 09:00"));
    addEvent("nine b", at("2024-03-15 09:00"));
    addEvent("eight", at("2024-03-15 08:00"));
    addEvent("nine c", at("2024-03-15 09:00"));

    QWidget& editor = open(FT_EVENTS, first);
    const auto walk = [&](const QString& from, const QString& step, const QString& end) {
        click(editor, from);
        QStringList seen = {editor.windowTitle()};
        prompts.expect(end + "_Click] Error:1005-Cannot load this event");
        for (int i = 0; i < 5; ++i) {
            click(editor, step);
            seen << editor.windowTitle();
        }
        return seen;
    };
    EXPECT_THAT(walk("mnuViewGotoFirst", "mnuViewGotoNext", "[mnuViewGotoNext"),
                ElementsAre("eight", "nine a", "nine b", "nine c", "ten", "ten"));
    EXPECT_THAT(walk("mnuViewGotoLast", "mnuViewGotoPrevious", "[mnuViewGotoPrevious"),
                ElementsAre("ten", "nine c", "nine b", "nine a", "eight", "eight"));
}

TEST_F(ItemEditorTest, SteppingAndRefreshAskBeforeDroppingWhatIsOnlyTyped)
{
    const int id = addNote("first");
    addNote("second");
    QWidget& editor = open(FT_Notes, id);

    // Nothing typed: nothing to ask.
    click(editor, "mnuViewRefresh");
    typeInto(editor, "txtTitle", "typed");
    for (const char* command : {"mnuViewGotoNext", "mnuViewRefresh"}) {
        prompts.expect("All changes will be lost. Do you want to continue?", QMessageBox::No);
        click(editor, command);
        EXPECT_EQ(titleOf(editor), "typed") << command;
    }
    prompts.expect("All changes will be lost. Do you want to continue?", QMessageBox::Yes);
    click(editor, "mnuViewGotoNext");
    EXPECT_EQ(titleOf(editor), "second");
    EXPECT_EQ(session->GetNote(id)->Title(), "first");
}

TEST_F(ItemEditorTest, PrintingTakesWhatIsTypedWithoutSavingIt)
{
    const TestPrinters printers;
    const int id = addNote("stored", "old text");
    QWidget& editor = open(FT_Notes, id);
    typeInto(editor, "txtText", "just written");
    {
        const ExpectedDialog setup("frmPrinterSetup", [](QWidget& window) { click(window, "cmdOK"); });
        click(editor, "mnuFilePrint");
    }
    EXPECT_THAT(printers.office().lines(), Contains(HasText("just written")));
    EXPECT_EQ(session->GetNote(id)->Text(), "old text");

    // A text that cannot be taken ends the command before anything is printed.
    const int event = addEvent("meeting", at("2024-03-15 09:00"));
    QWidget& eventEditor = open(FT_EVENTS, event);
    typeInto(eventEditor, "txtText", "   ");
    for (const char* command : {"mnuFilePrint", "mnuFilePrintPreview"}) {
        prompts.expect("The event text cannot be left blank.");
        click(eventEditor, command);
    }
    EXPECT_EQ(session->GetEvent(event)->Text(), "meeting");
}

TEST_F(ItemEditorTest, TheWatchTellsItsOwnSaveFromAnotherUsersChange)
{
    setting::RefreshInterval.set(1);
    const int id = addNote("stored");
    QWidget& editor = open(FT_Notes, id);
    auto& watch = child<Ticker>(editor, "tmrNote");
    ASSERT_TRUE(watch.isActive());

    typeInto(editor, "txtTitle", "mine");
    click(editor, "mnuFileSave");
    Clock::set(Clock::now().addSeconds(5));
    watch.tick();
    typeInto(editor, "txtTitle", "mine again");
    watch.tick();
    EXPECT_EQ(titleOf(editor), "mine again");

    retitleElsewhere(id, "theirs");
    prompts.expect("The data was modified.", QMessageBox::Ok);
    watch.tick();
    EXPECT_EQ(titleOf(editor), "theirs");
    EXPECT_EQ(editor.windowTitle(), "theirs");

    setting::Ask4DataReload.set(false);
    retitleElsewhere(id, "theirs again");
    watch.tick();
    EXPECT_EQ(titleOf(editor), "theirs again");

    // Declined once, the watch asks no more.
    setting::Ask4DataReload.set(true);
    retitleElsewhere(id, "later");
    prompts.expect("The data was modified.", QMessageBox::Cancel);
    watch.tick();
    EXPECT_FALSE(watch.isActive());
    EXPECT_EQ(titleOf(editor), "theirs again");
}

TEST_F(ItemEditorTest, ASaveOverAnotherUsersChangeAsksWhichToKeep)
{
    const int id = addNote("stored", "old text");
    QWidget& editor = open(FT_Notes, id);
    // Within the same second as the window's own load, long before its watch looks.
    const auto retitle = [&](const QString& title) {
        const auto note = otherSession()->GetNote(id);
        note->SetTitle(title);
        ASSERT_TRUE(note->Save());
    };

    retitle("theirs");
    typeInto(editor, "txtText", "mine");
    prompts.expect("The data was modified.", QMessageBox::Ok);
    click(editor, "mnuFileSave");
    EXPECT_EQ(titleOf(editor), "theirs");
    EXPECT_EQ(child<QPlainTextEdit>(editor, "txtText").toPlainText(), "old text");
    EXPECT_THAT(rowsOf("SELECT NOT_Title, NOT_Text FROM Notes"), ElementsAre("theirs|old text"));

    // Keeping one's own version writes it over theirs; the question is asked even where the watch reloads silently.
    setting::Ask4DataReload.set(false);
    retitle("theirs again");
    typeInto(editor, "txtText", "mine");
    prompts.expect("The data was modified.", QMessageBox::Cancel);
    click(editor, "cmdOK");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_THAT(rowsOf("SELECT NOT_Title, NOT_Text FROM Notes"), ElementsAre("theirs|mine"));
}

TEST_F(ItemEditorTest, ACategoryMadeSinceOpeningIsShownAndKept)
{
    const int id = addNote("stored");
    QWidget& editor = open(FT_Notes, id);

    const int fresh = addCategory("Fresh");
    Clock::set(Clock::now().addSeconds(5));
    const auto other = otherSession();
    const auto note = other->GetNote(id);
    note->SetCategoryID(fresh);
    ASSERT_TRUE(note->Save());

    click(editor, "mnuViewRefresh");
    EXPECT_EQ(child<ChoiceBox>(editor, "cmbCategory").currentText(), "Fresh");
    click(editor, "cmdOK");
    EXPECT_EQ(session->GetNote(id)->CategoryID(), fresh);
}

TEST_F(ItemEditorTest, AFailedSaveKeepsTheWindowAndWhatWasTyped)
{
    const int id = addNote("stored");
    QWidget& editor = open(FT_Notes, id);
    const QPointer<QWidget> alive = &editor;
    typeInto(editor, "txtTitle", "typed");
    database().execute("DELETE FROM Notes");

    for (const char* command : {"cmdOK", "mnuFileSave"}) {
        prompts.expect("Error");
        click(editor, command);
        settle();
        ASSERT_TRUE(alive && alive->isVisible()) << command;
        EXPECT_EQ(titleOf(editor), "typed");
    }
}

TEST_F(ItemEditorTest, ANewItemIsNotSavedIntoAFolderThatAnotherUserDeleted)
{
    const struct {
        FolderType type;
        const char* field;
        const char* table;
    } kinds[] = {
        {FT_CONTACTS, "txtLastName", "Contacts WHERE CNT_FolderID="},
        {FT_EVENTS, "txtText", "Events WHERE EVE_FolderID="},
        {FT_TASKS, "txtName", "Tasks WHERE TSK_FolderID="},
        {FT_Notes, "txtTitle", "Notes WHERE NOT_FolderID="},
        {FT_ALARMS, "txtText", "Alarms WHERE ALA_FolderID="},
    };
    const int recurrences = rowCount("Recurrences");
    for (const auto& kind : kinds) {
        const QString window = QString("frm") + itemKind(kind.type).singular;
        SCOPED_TRACE(qPrintable(window));
        const int folder = addFolder("Gone", kind.type);
        AddItem(workspace, kind.type, folder);
        QWidget& editor = openWindow(window);
        const QPointer<QWidget> kept = &editor;
        typeInto(editor, kind.field, "typed");
        ASSERT_TRUE(otherSession()->DeleteFolder(folder));

        // Twice, since the first failure must leave the item as unsaved as it was.
        for (const char* command : {"cmdOK", "mnuFileSave"}) {
            prompts.expect("The folder that is to hold this item was deleted by another user.");
            click(editor, command);
            settle();
            EXPECT_TRUE(editor.isVisible()) << command;
        }
        EXPECT_EQ(rowCount(kind.table + QString::number(folder)), 0);
        delete kept.data();
    }
    EXPECT_EQ(rowCount("Recurrences"), recurrences);
}

TEST_F(ItemEditorTest, EnterPressesOKEvenInAMultiLineBoxAndCtrlEnterBreaksTheLine)
{
    const int id = addNote("stored");
    QWidget& editor = open(FT_Notes, id);
    auto& text = child<QPlainTextEdit>(editor, "txtText");
    text.setFocus();
    QTest::keyClicks(&text, "one");
    QTest::keyClick(&text, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(&text, "two");
    QTest::keyClick(&text, Qt::Key_Return);
    settle();
    EXPECT_TRUE(openWindows("frmNote").isEmpty());
    EXPECT_EQ(session->GetNote(id)->Text(), "one\r\ntwo");
}

/// The entries of a menu or toolbar by name, a separator as "-".
QStringList entryNames(const QWidget& bar)
{
    QStringList names;
    for (const QAction* action : bar.actions())
        names << (action->isSeparator() ? QString("-") : action->objectName());
    return names;
}

TEST_F(ItemEditorTest, TheKindsOwnEntriesStandBesideTheFramesOwn)
{
    QWidget& note = open(FT_Notes, addNote("stored"));
    EXPECT_EQ(child<QAction>(note, "mnuFileSaveAs").text(), "Save &As");
    EXPECT_THAT(entryNames(child<QMenu>(note, "mnuFile")),
                ElementsAre("mnuFileNew", "-", "mnuFileSave", "mnuFileSaveExit", "mnuFileSaveAs", "mnuFileOpen", "-",
                            "mnuFilePrintPreview", "mnuFilePrint", "-", "mnuFileClose"));
    EXPECT_THAT(entryNames(child<QToolBar>(note, "tbToolbar")),
                ElementsAre("mnuFileSave", "-", "mnuEditCut", "mnuEditCopy", "mnuEditPaste", "-", "mnuEditUndo", "-",
                            "mnuViewRefresh", "-", "mnuFilePrint", "-", "Exit"));

    const auto stored = session->CreateContact();
    stored->SetFolderID(folderID("Contacts"));
    stored->SetLastName("Lee");
    ASSERT_TRUE(stored->Save());
    QWidget& contact = open(FT_CONTACTS, stored->ID());
    EXPECT_THAT(entryNames(child<QMenu>(contact, "mnuFile")).mid(0, 3),
                ElementsAre("mnuFileNew", "mnuFileNewSameComapny", "-"));
    EXPECT_THAT(entryNames(child<QToolBar>(contact, "tbToolbar")).mid(10),
                ElementsAre("mnuFilePrint", "-", "FindPhoneCalls", "-", "Exit"));
}

} // namespace
