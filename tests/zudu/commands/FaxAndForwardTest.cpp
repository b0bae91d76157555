#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CNote.h"
#include "tests/support/Desktop.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestPrinters.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "zudu/commands/Actions.h"
#include "zudu/commands/ContactCommands.h"
#include "zudu/commands/NoteCommands.h"
#include "zudu/commands/ToolCommands.h"
#include "zudu/common/Globals.h"

#include <QListWidget>
#include <QTreeWidget>
#include <QUrl>

using testing::ElementsAre;

namespace {

class FaxAndForwardTest : public CommandsTest {
protected:
    FaxAndForwardTest()
    {
        new NoteCommands(actions, workspace);
        new ContactCommands(actions, workspace);
        new ToolCommands(actions, workspace);
    }

    ~FaxAndForwardTest() override
    {
        QApplication::closeAllWindows();
        settle();
        gobjSession.reset();
        resetGlobals();
    }

    void showList(FolderType type, const QString& folder, const QList<int>& rows, int current)
    {
        workspace.folderID = folderID(folder);
        workspace.shown = {ShownContent::Page::List, type};
        workspace.listed = {rows, current ? QList<int>{current} : QList<int>{}, current};
    }

    /// Sends from the fax window on this printer, and closes it.
    static ExpectedDialog faxingOn(const QString& printer)
    {
        return ExpectedDialog("frmFaxer", [printer](QWidget& window) {
            auto& list = child<QListWidget>(window, "List1");
            list.setCurrentItem(list.findItems(printer, Qt::MatchExactly).value(0));
            click(window, "Command1");
            click(window, "Command2");
        });
    }

    ScriptedPrompts prompts;
    TestPrinters printers;
    RecordingOpener opener;
};

TEST_F(FaxAndForwardTest, ANoteIsForwardedAndFaxedAsStored)
{
    const int note = addNote("Lunch", "At noon");
    const int gone = addNote("Gone");
    showList(FT_Notes, "Notes", {note, gone}, 0);
    for (const char* command : {"mnuNotesForward", "mnuNotesFax"}) {
        prompts.expect("Please select an item first");
        actions.run(command);
        EXPECT_EQ(prompts.shown().back().text, "Please select an item first") << command;
    }

    showList(FT_Notes, "Notes", {note, gone}, note);
    actions.run("mnuNotesForward");
    EXPECT_THAT(opener.calls(), ElementsAre("mailto:?subject=Lunch&body=At%20noon"));
    {
        const auto fax = faxingOn("Small");
        actions.run("mnuNotesFax");
    }
    EXPECT_THAT(printers.small().lines(), ElementsAre("Lunch", "At noon"));

    otherSession()->DeleteNote(gone);
    showList(FT_Notes, "Notes", {note, gone}, gone);
    for (const char* command : {"mnuNotesForward", "mnuNotesFax"}) {
        prompts.expect("This item was deleted by another user.");
        actions.run(command);
    }
    EXPECT_EQ(opener.calls().size(), 1);
}

TEST_F(FaxAndForwardTest, AContactIsForwardedWithItsFieldsAndFaxesANoteOfTheUsersChoice)
{
    const auto contact = session->CreateContact();
    contact->SetLastName("Young");
    contact->SetCompany("Acme");
    contact->SetFolderID(folderID("Contacts"));
    ASSERT_TRUE(contact->Save());

    showList(FT_CONTACTS, "Contacts", {contact->ID()}, 0);
    actions.run("mnuContactsForward");
    EXPECT_TRUE(opener.calls().isEmpty());

    showList(FT_CONTACTS, "Contacts", {contact->ID()}, contact->ID());
    actions.run("mnuContactsForward");
    ASSERT_EQ(opener.calls().size(), 1);
    const QString mail = QUrl::fromPercentEncoding(opener.calls()[0].toUtf8());
    EXPECT_EQ(mail, "mailto:?subject=Young&body=" + contact->ToString());
    EXPECT_TRUE(mail.contains("Acme"));

    // The contact plays no part in the fax.
    addNote("Agenda", "1. Budget");
    showList(FT_Notes, "Notes", {}, 0);
    {
        const ExpectedDialog cancel("frmSelectNote", [](QWidget& picker) { click(picker, "cmdCancel"); });
        actions.run("mnuContactsFax");
    }
    {
        const ExpectedDialog pick("frmSelectNote", [](QWidget& picker) {
            auto& list = child<QTreeWidget>(picker, "lvNotes");
            list.setCurrentItem(list.topLevelItem(0));
            click(picker, "cmdOK");
        });
        const auto fax = faxingOn("Office");
        actions.run("mnuContactsFax");
    }
    EXPECT_THAT(printers.office().lines(), ElementsAre("Agenda", "1. Budget"));
}

TEST_F(FaxAndForwardTest, TheToolsMenuOpensThePhoneLog)
{
    const struct {
        FolderType shown;
        QStringList entries;
    } cases[] = {
        {FT_Notes, {"mnuToolsPhoneLog", "mnuNotesFax", "mnuNotesForward"}},
        {FT_CONTACTS, {"mnuContactsFax", "mnuContactsForward"}},
    };
    for (const auto& test : cases) {
        actions.setFacts({.connected = true, .shown = {ShownContent::Page::List, test.shown}});
        for (const QString& name : test.entries)
            EXPECT_TRUE(actions.action(name)->isEnabled()) << name.toStdString();
    }

    const ExpectedDialog log("frmPhoneLog", [](QWidget& window) { click(window, "cmdOK"); });
    actions.action("mnuToolsPhoneLog")->trigger();
}

} // namespace
