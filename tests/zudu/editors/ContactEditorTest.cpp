#include "ZuduComponents/records/CContact.h"
#include "tests/support/Desktop.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/editors/Editors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace {

struct Names {
    const char* first = "";
    const char* last = "";
    const char* middle = "";
    const char* suffix = "";
    const char* company = "";
};

class ContactEditorTest : public DatabaseTest {
protected:
    ContactEditorTest() { gobjSession = session; }
    ~ContactEditorTest() override
    {
        for (QWidget* window : openWindows("frmContact"))
            delete window;
        settle();
        gobjSession.reset();
    }

    int storeContact(const Names& names, const std::function<void(CContact&)>& fill = {}) const
    {
        const auto contact = session->CreateContact();
        contact->SetFolderID(folderID("Contacts"));
        contact->SetFirstName(names.first);
        contact->SetLastName(names.last);
        contact->SetMI(names.middle);
        contact->SetSuffix(names.suffix);
        contact->SetCompany(names.company);
        if (fill)
            fill(*contact);
        EXPECT_TRUE(contact->Save()) << qPrintable(session->GetEntireErrorDesc());
        return contact->ID();
    }

    QWidget& open(int contactID, EditorOptions options = {})
    {
        editItem(workspace, FT_CONTACTS, contactID, options);
        return openWindow("frmContact");
    }

    static int shownID(const QWidget& window) { return window.property("Tag").toString().mid(1).toInt(); }

    /// Leaves a box as the Tab key would.
    static void leave(QWidget& window, const QString& name)
    {
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&child(window, name), &focusOut);
    }

    FakeWorkspace workspace;
    ScriptedPrompts prompts;
};

TEST_F(ContactEditorTest, StepsVisitEveryContactOnceAndStopSilentlyAtTheEnds)
{
    // Two namesakes and a contact that has only a company.
    const int acme = storeContact({.company = "Acme"});
    const int ann = storeContact({"Ann", "Lee"});
    const int namesake = storeContact({"Ann", "Lee"});
    const int zed = storeContact({.last = "Zed"});
    storeContact({.last = "Elsewhere"},
                 [this](CContact& contact) { contact.SetFolderID(addFolder("Old", FT_CONTACTS)); });

    QWidget& window = open(acme);
    QList<int> visited;
    for (int step = 0; step < 4; ++step) {
        click(window, "mnuViewGotoNext");
        visited << shownID(window);
    }
    EXPECT_EQ(visited, (QList<int>{ann, namesake, zed, zed}));
    visited.clear();
    for (int step = 0; step < 4; ++step) {
        click(window, "mnuViewGotoPrevious");
        visited << shownID(window);
    }
    EXPECT_EQ(visited, (QList<int>{namesake, ann, acme, acme}));

    click(window, "mnuViewGotoLast");
    EXPECT_EQ(shownID(window), zed);
    click(window, "mnuViewGotoFirst");
    EXPECT_EQ(shownID(window), acme);
    EXPECT_EQ(window.windowTitle(), "Acme");
}

TEST_F(ContactEditorTest, TheCaptionFollowsTheNames)
{
    const struct {
        Names names;
        const char* loaded;
        const char* typed;
    } cases[] = {
        {{"Ann", "Lee"}, "Ann, Lee ", "Ann, Lee"}, {{"Ann", "Lee", "J", "Jr"}, "Ann, Lee J.", "Ann, Lee J. Jr"},
        {{.last = "Lee"}, ", Lee ", ", Lee"},      {{.suffix = "Jr", .company = "Acme"}, " ", ",  Jr"},
        {{.company = "Acme"}, "Acme", "Acme"},     {{}, "Contact", "Contact"},
    };
    for (const auto& c : cases) {
        QWidget& window = open(storeContact(c.names));
        EXPECT_EQ(window.windowTitle(), c.loaded) << c.loaded;
        leave(window, "txtFirstName");
        EXPECT_EQ(window.windowTitle(), c.typed) << c.loaded;
        delete &window;
    }
}

TEST_F(ContactEditorTest, OkOnAStoredContactChangesNothing)
{
    const int id = storeContact({"Ann", "Lee"}, [](CContact& contact) {
        contact.SetNotes("one\r\ntwo\nthree \"quoted\" \u00e9\u4e2d");
        contact.SetAnniversary(at("2001-06-02 14:30:15"));
        contact.SetState("Nowhere Land");
        contact.SetDefaultPhoneNo(DP_WORK);
    });
    const QStringList before = rowsOf("SELECT * FROM Contacts WHERE CNT_ID=" + QString::number(id));
    QWidget& window = open(id);
    EXPECT_FALSE(child<QCheckBox>(window, "chkBirthDate").isChecked());
    EXPECT_FALSE(child<QWidget>(window, "dtpBirthDate").isEnabled());
    EXPECT_TRUE(child<QWidget>(window, "dtpAnniversary").isEnabled());
    EXPECT_EQ(child<QComboBox>(window, "cmbDefaultPhone").currentText(), "Work");
    const QPointer<QWidget> guard = &window;
    click(window, "cmdOK");
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(rowsOf("SELECT * FROM Contacts WHERE CNT_ID=" + QString::number(id)), before);
}

TEST_F(ContactEditorTest, ADefaultPhoneMustBeChosenFromItsList)
{
    // A stored value outside the list shows no entry, and so does typing.
    const int id = storeContact({"Ann", "Lee"}, [](CContact& contact) { contact.SetDefaultPhoneNo(DEFAULTPHONE(7)); });
    QWidget& window = open(id);
    const QPointer<QWidget> alive = &window;
    EXPECT_EQ(child<QComboBox>(window, "cmbDefaultPhone").currentText(), "");
    for (const char* typed : {"", "Fax"}) {
        typeInto(window, "cmbDefaultPhone", typed);
        prompts.expect("[UpdateObjectFromControls] Error: ");
        click(window, "cmdOK");
        settle();
        ASSERT_TRUE(alive && alive->isVisible()) << typed;
    }
    choose(window, "cmbDefaultPhone", "Mobile");
    click(window, "cmdOK");
    settle();
    EXPECT_EQ(session->GetContact(id)->DefaultPhoneNo(), DP_MOBILE);
}

TEST_F(ContactEditorTest, ACountryTakenFromItsCompletionIsStoredAsTheListSpellsIt)
{
    // Tab then OK, Enter, and a save shortcut while the completion is still marked.
    const struct Case {
        QKeyCombination key;
        const char* stored;
    } cases[] = {
        {Qt::Key_Tab, "Ukraine"},
        {Qt::Key_Return, "Ukraine"},
        {Qt::ControlModifier | Qt::Key_S, "Ukraine"},
        {Qt::Key_Delete, "UK"},
    };
    for (const Case& c : cases) {
        const int id = storeContact({"Ann", "Lee"});
        QWidget& window = open(id);
        const QPointer<QWidget> alive = &window;
        ASSERT_TRUE(activated(window));
        auto& country = child<QComboBox>(window, "cmbCountry");
        country.setFocus();
        QTest::keyClicks(&country, "UK");
        QTest::keyClick(&country, c.key.key(), c.key.keyboardModifiers());
        if (alive && alive->isVisible())
            click(window, "cmdOK");
        settle();
        EXPECT_EQ(session->GetContact(id)->Country(), c.stored) << c.key.key();
        delete alive.data();
    }
}

TEST_F(ContactEditorTest, ATypedBirthDateIsTheDayAloneAndAStoredAnniversaryStaysAsItWas)
{
    const int id = storeContact({"Ann", "Lee"}, [](CContact& contact) {
        contact.SetAnniversary(at("2001-06-02 14:30:15"));
        contact.SetDefaultPhoneNo(DP_WORK);
    });
    QWidget& window = open(id, {.showDates = true});
    ASSERT_TRUE(activated(window));
    auto& tick = child<QCheckBox>(window, "chkBirthDate");
    tick.setFocus();
    QTest::keyClick(&tick, Qt::Key_Space);
    QTest::keyClick(&tick, Qt::Key_Tab);
    QWidget* birth = QApplication::focusWidget();
    ASSERT_EQ(birth, &child(window, "dtpBirthDate"));
    QTest::keyClicks(birth, "7/2/81");
    QTest::keyClick(birth, Qt::Key_Tab);

    // A letter in the list of phones chooses one, as the mouse does.
    auto& phones = child<QComboBox>(window, "cmbDefaultPhone");
    phones.setFocus();
    QTest::keyClick(&phones, Qt::Key_M);
    click(window, "cmdOK");
    settle();

    EXPECT_EQ(rowsOf("SELECT CNT_BirthDate, CNT_Anniversary, CNT_DefaultPhone FROM Contacts"),
              QStringList{"1981-07-02 00:00:00|2001-06-02 14:30:15|" + QString::number(DP_MOBILE)});
}

TEST_F(ContactEditorTest, GoOpensTheTrimmedAddressAndIgnoresAnEmptyOne)
{
    const RecordingOpener opener;
    QWidget& window = open(storeContact({"Ann", "Lee"}, [](CContact& contact) { contact.SetURL(" example.org "); }));
    click(window, "cmdOpenURL1");
    click(window, "cmdOpenURL0");
    const QStringList calls = opener.awaitCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_THAT(calls[0].toStdString(), testing::HasSubstr("example.org"));
    EXPECT_FALSE(calls[0].contains(' '));
}

TEST_F(ContactEditorTest, NewFromSameCompanyFilesTheNewContactBesideItsSource)
{
    const int folder = addFolder("Clients", FT_CONTACTS);
    const int id =
        storeContact({"Ann", "Lee", "", "", "Acme"}, [&](CContact& contact) { contact.SetFolderID(folder); });
    QWidget& window = open(id);
    typeInto(window, "txtWorkCity", "Springfield");
    click(window, "mnuFileNewSameComapny");

    const QWidgetList windows = openWindows("frmContact");
    ASSERT_EQ(windows.size(), 2);
    QWidget& added = *windows[windows[0] == &window ? 1 : 0];
    EXPECT_EQ(child<QLineEdit>(added, "txtCompany").text(), "Acme");
    EXPECT_EQ(child<QLineEdit>(added, "txtWorkCity").text(), "Springfield");
    typeInto(added, "txtFirstName", "Bob");
    click(added, "cmdOK");
    settle();
    EXPECT_EQ(rowCount("Contacts WHERE CNT_FirstName='Bob' AND CNT_FolderID=" + QString::number(folder)), 1);

    // The source is not saved, and still asks.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(session->GetContact(id)->WorkCity(), "");
    prompts.expect("Do you want to save it?", QMessageBox::No);
    window.close();
}

TEST_F(ContactEditorTest, ItOpensOnTheDatesWhenAskedAndFindsTheCallNotesByName)
{
    QWidget& window = open(storeContact({"Ann", "Lee"}), {.showDates = true});
    EXPECT_EQ(child<QTabWidget>(window, "tsContact").currentWidget()->objectName(), "fraMiscellaneous");
    workspace.calls.clear();
    click(window, "FindPhoneCalls");
    EXPECT_EQ(workspace.calls, QStringList{"findCallNotes Lee, Ann"});
}

} // namespace
