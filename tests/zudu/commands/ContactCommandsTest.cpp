#include "zudu/commands/ContactCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/commands/CommandsTest.h"
#include "zudu/commands/Actions.h"
#include "zudu/commands/LetterCommands.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>

#include <sys/stat.h>

using testing::ElementsAre;

namespace {

class ContactCommandsTest : public CommandsTest {
protected:
    ContactCommandsTest()
    {
        new ContactCommands(actions, workspace);
        new LetterCommands(actions, workspace);
        Clock::set(at("2024-03-15 09:30"));
    }

    ~ContactCommandsTest() override
    {
        QApplication::closeAllWindows();
        settle();
        resetGlobals();
    }

    void select(int contactID)
    {
        workspace.shown = {ShownContent::Page::List, FT_CONTACTS};
        workspace.listed = {{contactID}, {contactID}, contactID};
    }

    static QString documents() { return homePath("Documents"); }
    static QStringList letters() { return QDir(documents()).entryList(QDir::Files, QDir::Name); }

    ScriptedPrompts prompts;
};

TEST(LetterText, TakesTheBusinessAddressOnlyWithACompany)
{
    enterNewHome();
    CContact contact;
    contact.SetFirstName("Ann");
    contact.SetLastName("Miller");
    contact.SetDear("Dear");
    contact.SetAddress("1 Home Rd");
    contact.SetCity("Springfield");
    contact.SetPostalCode("12345");
    contact.SetCountry("USA");
    contact.SetWorkAddress("9 Office Pl");
    contact.SetWorkCity("Shelbyville");
    contact.SetWorkState("IL");
    contact.SetWorkCountry("Canada");
    const Date day = at("2024-03-15");

    EXPECT_EQ(letterText(contact, day), "Ann  Miller\r\n\r\n1 Home Rd\r\nSpringfield, 12345\r\nUSA\r\n\r\n"
                                        "15-Mar-24\r\n\r\nDear Ann,");

    contact.SetCompany("Acme");
    contact.SetJobTitle("Buyer");
    contact.SetMI("B.");
    EXPECT_EQ(letterText(contact, day),
              "Ann B. Miller\r\nBuyer\r\nAcme\r\n9 Office Pl\r\nShelbyville, IL, \r\nCanada\r\n"
              "\r\n15-Mar-24\r\n\r\nDear Ann,");

    // Without a salutation of its own, the setting's and then none; no address at all leaves its lines empty.
    CContact bare;
    bare.SetFirstName("Bo");
    EXPECT_EQ(letterText(bare, day), "Bo  \r\n\r\n\r\n\r\n\r\n\r\n15-Mar-24\r\n\r\n Bo,");
    setting::DefaultSalutation.set("Hello");
    EXPECT_THAT(letterText(bare, day).split("\r\n").last(), "Hello Bo,");
}

TEST_F(ContactCommandsTest, ALetterIsANewDocumentThatTheDesktopOpens)
{
    const RecordingOpener opener;
    const auto contact = addContact({.last = "Miller/../x", .first = "Ann", .company = ""});
    contact->SetDear("Dear");
    session->require(contact->Save());
    select(contact->ID());

    actions.run("mnuContactsLetter");
    actions.run("mnuContactsLetter");

    // A name with a slash in it names no other folder, and the second letter leaves the first alone.
    ASSERT_THAT(letters(), ElementsAre("Letter to Miller .. x, Ann (2).odt", "Letter to Miller .. x, Ann.odt"));
    EXPECT_THAT(opener.calls(),
                ElementsAre(QDir(documents()).filePath(letters()[1]), QDir(documents()).filePath(letters()[0])));
    EXPECT_EQ(paragraphsOfTextDocument(QDir(documents()).filePath(letters()[1])),
              letterText(*contact, Clock::today()).split("\r\n"));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ContactCommandsTest, ALetterIsForTheReadersOfTheDatabase)
{
    const mode_t umaskBefore = umask(022);
    const auto restore = qScopeGuard([&] { umask(umaskBefore); });
    ASSERT_EQ(chmod(QFile::encodeName(database().path()).constData(), 0600), 0);
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    select(addContact({.last = "Miller", .first = "Ann", .company = ""})->ID());
    {
        const RecordingOpener opener;
        actions.run("mnuContactsLetter");
    }
    ASSERT_THAT(letters(), testing::SizeIs(1));
    EXPECT_EQ(QFileInfo(QDir(documents()).filePath(letters()[0])).permissions(), owner);

    // Without a word processor, the text file.
    const QString chosen = homePath("letter.txt");
    const RecordingOpener opener("exit 3");
    prompts.answerFile(chosen);
    prompts.expect("Could not find associated Browser");
    actions.run("mnuContactsLetter");
    EXPECT_EQ(QFileInfo(chosen).permissions(), owner);
}

TEST_F(ContactCommandsTest, WithoutAWordProcessorTheLetterIsATextFileOfTheUsersChoice)
{
    const auto contact = addContact({.last = "Miller", .first = "Ann", .company = "Acme"});
    select(contact->ID());
    const QString chosen = homePath("letter.txt");
    writeTextFile(chosen, "an older letter that is longer than the new one, by far and away");

    // No program for the document: it goes, and the text file takes its place, which has no program either.
    {
        const RecordingOpener opener("exit 3");
        prompts.answerFile(chosen);
        prompts.expect("Could not find associated Browser");
        actions.run("mnuContactsLetter");
        EXPECT_EQ(opener.calls().size(), 2);
        EXPECT_EQ(opener.calls().value(1), chosen);
    }
    EXPECT_TRUE(letters().isEmpty());
    EXPECT_EQ(readFile(chosen), (letterText(*contact, Clock::today()) + "\r\n").toUtf8());

    {
        const RecordingOpener opener("exit 4");
        prompts.answerFile(chosen);
        prompts.expect("Could not open file");
        actions.run("mnuContactsLetter");

        // Cancelling the dialog writes nothing and says nothing.
        QFile::remove(chosen);
        prompts.answerFile(std::nullopt);
        actions.run("mnuContactsLetter");
        EXPECT_FALSE(QFile::exists(chosen));
    }
    EXPECT_TRUE(letters().isEmpty());
}

TEST_F(ContactCommandsTest, TheContactCommandsWantAContactThatStillExists)
{
    const RecordingOpener opener;
    workspace.shown = {ShownContent::Page::List, FT_CONTACTS};
    for (const char* entry : {"mnuContactsLetter", "mnuContactsFindSameCo"}) {
        prompts.expect("Please select an item first.");
        actions.run(entry);
    }
    actions.run("mnuContactsNewSameCompany");

    const auto gone = addContact({.last = "Miller", .first = "Ann", .company = "Acme"});
    select(gone->ID());
    database().executeScript(QString("DELETE FROM Contacts WHERE CNT_ID=%1").arg(gone->ID()));
    for (const char* entry : {"mnuContactsLetter", "mnuContactsFindSameCo", "mnuContactsNewSameCompany"}) {
        prompts.expect("This item was deleted by another user.");
        actions.run(entry);
    }
    EXPECT_TRUE(openWindows("frmContact").isEmpty());
    EXPECT_TRUE(opener.calls().isEmpty());
    EXPECT_TRUE(letters().isEmpty());
}

TEST_F(ContactCommandsTest, FindContactInTheSameCompanyGoesToTheChosenOne)
{
    const int clients = addFolder("Clients", FT_CONTACTS);
    const auto ann = addContact({.last = "Miller", .first = "Ann", .company = "Acme"});
    addContact({.last = "Other", .first = "Cy", .company = "Initech"});
    const auto bo = addContact({.last = "Baker", .first = "Bo", .company = "Acme", .folder = clients});
    select(ann->ID());

    const auto choosing = [](const QString& name) {
        return ExpectedDialog("frmSameCompany", [name](QWidget& dialog) {
            auto& list = child<QListWidget>(dialog, "lstContacts");
            QStringList names;
            for (int row = 0; row < list.count(); ++row)
                names << list.item(row)->text();
            names.sort();
            EXPECT_EQ(names, QStringList({"Baker, Bo", "Miller, Ann"}));
            if (name.isEmpty())
                return click(dialog, "cmdCancel");
            list.setCurrentItem(list.findItems(name, Qt::MatchExactly).value(0));
            click(dialog, "cmdOK");
        });
    };
    {
        const ExpectedDialog cancelled = choosing({});
        actions.run("mnuContactsFindSameCo");
    }
    EXPECT_TRUE(workspace.calls.isEmpty());
    {
        const ExpectedDialog chosen = choosing("Baker, Bo");
        actions.run("mnuContactsFindSameCo");
    }
    EXPECT_THAT(workspace.calls,
                ElementsAre(QString("GoToItem %1 %2 %3 0").arg(FT_CONTACTS).arg(clients).arg(bo->ID())));
}

} // namespace
