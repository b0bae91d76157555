#include "zudu/telephony/CallerID.h"

#include "ZuduComponents/records/CContact.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "tests/support/FakeModem.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/telephony/Modem.h"

#include <QLineEdit>
#include <QTest>

namespace {

class CallerIDTest : public DatabaseTest {
protected:
    CallerIDTest() { gobjSession = session; }
    ~CallerIDTest() override
    {
        for (QWidget* window : openWindows("frmNote"))
            delete window;
        resetGlobals();
    }

    int addContact(const QString& last, const QString& first, const QString& company, const QString& work)
    {
        const auto contact = session->require(session->CreateContact());
        contact->SetFolderID(folderID("Contacts"));
        contact->SetLastName(last);
        contact->SetFirstName(first);
        contact->SetCompany(company);
        contact->SetWorkPhone(work);
        session->require(contact->Save());
        return contact->ID();
    }
    QStringList calls() const
    {
        return rowsOf(
            "SELECT PL_ContactID, PL_Direction, PL_PhoneNumber, PL_RecordDate, PL_DateLastUpdate FROM PhoneLogs");
    }
    /// The title of the one open note editor.
    QString noteTitle() const
    {
        const QWidgetList editors = openWindows("frmNote");
        return editors.size() == 1 ? child<QLineEdit>(*editors.first(), "txtTitle").text() : QString();
    }

    ScriptedPrompts prompts;
    FakeWorkspace workspace;
    CallerID callerID{workspace, nullptr};
};

TEST_F(CallerIDTest, ACallIsLoggedAndANoteOfferedForTheCallerFound)
{
    Clock::set(at("2027-01-04 09:15"));
    const int anna = addContact("Smith", "Anna", "Acme", "555-0100");
    prompts.expect("Incoming call from Smith, Anna. Do you want to create a note for it?", QMessageBox::Yes);
    callerID.answer("555-0100");
    EXPECT_EQ(calls(), QStringList{QString("%1|0|555-0100|2027-01-04 09:15:00|2027-01-04 09:15:00").arg(anna)});
    EXPECT_EQ(noteTitle(), "Incoming call from Smith, Anna - 555-0100 (" + formatDate(Clock::now()) + ")");
    EXPECT_TRUE(workspace.calls.contains("placeAtBottomLeft"));
    EXPECT_EQ(rowCount("Notes"), 0) << "the note is the user's to save";
}

TEST_F(CallerIDTest, AnUnknownOrNamelessCallerIsNamedByNumberOrCompany)
{
    addContact("", "", "Acme", "555-0177");
    prompts.expect("Incoming call from . Do you want to create a note for it?", QMessageBox::Yes);
    callerID.answer("555-0177");
    EXPECT_TRUE(noteTitle().startsWith("Incoming call from Acme - 555-0177 (")) << noteTitle().toStdString();
    for (QWidget* window : openWindows("frmNote"))
        delete window;

    prompts.expect("Incoming call from 555-0199. Do you want to create a note for it?", QMessageBox::No);
    callerID.answer("555-0199");
    EXPECT_TRUE(openWindows("frmNote").isEmpty());
    EXPECT_EQ(calls().size(), 2);
    EXPECT_TRUE(calls().last().startsWith("-1|0|555-0199|"));
}

TEST_F(CallerIDTest, ASecondCallWhileTheQuestionIsOpenIsAskedAboutAfterIt)
{
    prompts.expect("Incoming call from 555-0101.", QMessageBox::No, [this] { callerID.answer("555-0102"); });
    prompts.expect("Incoming call from 555-0102.", QMessageBox::Yes);
    callerID.answer("555-0101");
    EXPECT_EQ(calls().size(), 2);
    EXPECT_EQ(noteTitle(), "Incoming call from 555-0102");
}

TEST_F(CallerIDTest, ADataViewerSeesTheSessionsTextAndNoQuestion)
{
    session->SetUserRights(userRight::dataViewer);
    prompts.expect("105");
    callerID.answer("555-0100");
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(CallerIDTest, AHiddenMainWindowDoesNotKeepTheCallFromBeingLogged)
{
    QWidget hidden;
    struct Hidden : FakeWorkspace {
        QWidget* window = nullptr;
        QWidget* mainWindow() override { return window; }
    } tray;
    tray.window = &hidden;
    CallerID inTray(tray, nullptr);
    prompts.expect("Incoming call from 555-0100", QMessageBox::No);
    inTray.answer("555-0100");
    EXPECT_EQ(calls().size(), 1);
}

TEST_F(CallerIDTest, TheModemsReportReachesTheLog)
{
    FakeModem fake;
    fake.answer = [](const QByteArray& line) { return line == "AT#CID=1" ? QByteArray("OK\r\n") : QByteArray(); };
    setting::CallerID.set(true);
    CallerID::start();
    ASSERT_TRUE(QTest::qWaitFor([] { return Modem::instance().listening(); }));
    prompts.expect("Incoming call from 555-0100.", QMessageBox::No);
    fake.send("RING\r\nNMBR = 555-0100\r\nNAME = SMITH\r\n");
    EXPECT_TRUE(QTest::qWaitFor([this] { return calls().size() == 1; }));
    CallerID::stop();
    EXPECT_EQ(Modem::instance().state(), Modem::State::Closed);
}

} // namespace
