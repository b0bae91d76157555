// Opening a stored item and pressing OK must leave every byte of the database as it was.

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/editors/Editors.h"

#include <QFile>

namespace {

/// Text that the boxes are apt to change: each kind of line end, blanks at the ends, quotes, and beyond the BMP.
const QString awkward = "  Line one\r\nline two\nthree\r\"quoted\" 'single' \\ \t tab\u00a0nbsp ünï 😀 עברית  ";

class NothingIsLostTest : public DatabaseTest {
protected:
    NothingIsLostTest() { gobjSession = session; }
    ~NothingIsLostTest() override
    {
        settle();
        gobjSession.reset();
    }

    /// Every row of every table, each value with its type, so that a changed line end or number shows.
    QStringList everything() const
    {
        QStringList dump;
        for (const QString& table : rowsOf("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            QStringList columns;
            for (const QString& column : rowsOf(QString("SELECT name FROM pragma_table_info('%1')").arg(table)))
                columns << QString("typeof(%1) || ':' || quote(%1)").arg(column);
            for (const QString& row : rowsOf(QString("SELECT %1 FROM %2").arg(columns.join(", "), table)))
                dump << table + ' ' + row;
        }
        return dump;
    }

    /// The rows that are only in one of the two, shortened.
    static QStringList changes(const QStringList& before, const QStringList& after)
    {
        QStringList changed;
        for (const auto& [rows, others, sign] : {std::tuple(before, after, "- "), std::tuple(after, before, "+ ")})
            for (const QString& row : rows)
                if (!others.contains(row))
                    changed << sign + row.left(400);
        return changed;
    }

    template <typename Item>
    void fillSubRecords(Item& item, const RecurrenceRule& rule)
    {
        item.Recurrence().setRule(rule);
        CNotification& notification = item.Notification();
        notification.SetEmail(" a@x.org ; b@y.org ");
        notification.SetCC("c@z.org");
        notification.SetSubject(awkward.simplified());
        notification.SetMessage(awkward);
        notification.SetSendingDate(at("2024-03-01 07:08:09"));
        notification.SetStatus(NS_SENTOK);
    }

    /// Opens the stored item, presses OK, and expects the window gone and the database as it was.
    void expectOKChangesNothing(FolderType type, int id)
    {
        const QStringList before = everything();
        Clock::set(Clock::now().addSeconds(3600));
        const QString name = QString("frm") + itemKind(type).singular;
        editItem(workspace, type, id);
        click(openWindow(name), "cmdOK");
        settle();
        EXPECT_TRUE(openWindows(name).isEmpty());
        EXPECT_THAT(changes(before, everything()), testing::IsEmpty());
    }

    /// With a category that was never there.
    int storeContact()
    {
        const auto contact = session->CreateContact();
        contact->SetFolderID(folderID("Contacts"));
        contact->SetCategoryID(category);
        contact->SetFirstName(" Zoë ");
        contact->SetLastName("O'Brien \"Bob\"");
        contact->SetCompany("Ünïcode & Co 😀");
        contact->SetNotes(awkward);
        contact->SetAddress("Line 1\r\nLine 2\nLine 3");
        contact->SetEmail("zoe@x.org?bcc=b@y.org");
        contact->SetBirthDate(at("1980-05-17 13:45:10"));
        contact->SetLastmeetingDate(at("2023-11-02 08:00:01"));
        EXPECT_TRUE(contact->Save());
        database().execute("UPDATE Contacts SET CNT_CategoryID = -7");
        return contact->ID();
    }

    int category = addCategory("Überstunden \"Q\"");
    FakeWorkspace workspace;
    ScriptedPrompts prompts;
};

TEST_F(NothingIsLostTest, OKOnAStoredContactChangesNothing)
{
    expectOKChangesNothing(FT_CONTACTS, storeContact());
}

TEST_F(NothingIsLostTest, OKOnAStoredEventChangesNothing)
{
    RecurrenceRule monthly{.type = REC_MONTHLY, .subType = 1, .options1 = 5, .options2 = 2, .weekNumber = 4};
    monthly.endDate = at("2025-01-01 10:00:00");
    const auto event = session->CreateEvent();
    event->SetFolderID(folderID("Calendar"));
    event->SetCategoryID(category);
    event->SetContactID(storeContact());
    event->SetText(awkward);
    event->SetLocation("  Room 'A' ");
    event->SetStartDate(at("2024-03-15 09:30:17"));
    event->SetEndDate(at("2024-03-15 10:45:59"));
    event->SetReminder(7);
    fillSubRecords(*event, monthly);
    ASSERT_TRUE(event->Save());

    expectOKChangesNothing(FT_EVENTS, event->ID());
}

TEST_F(NothingIsLostTest, OKOnAStoredAlarmChangesNothing)
{
    // An every-weekday rule of the old form, and a sound that has no path on this machine.
    const RecurrenceRule weekdays{.type = REC_DAILY, .subType = 1, .options1 = 9, .count = 12};
    const auto alarm = session->CreateAlarm();
    alarm->SetFolderID(folderID("Alarms"));
    alarm->SetCategoryID(category);
    alarm->SetText(awkward.simplified() + "  ");
    alarm->SetStartDate(at("2024-04-01 06:05:04"));
    alarm->SetReminder(1440);
    fillSubRecords(*alarm, weekdays);
    alarm->Attachement().SetName("chime.wav");
    alarm->Attachement().SetDescription("Chime");
    alarm->Attachement().SetDocType("wav");
    const QString sound = homePath("chime.wav");
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4);
    file.close();
    alarm->Attachement().SetFileName(sound);
    ASSERT_TRUE(alarm->Save()) << qPrintable(session->GetEntireErrorDesc());
    ASSERT_TRUE(QFile::remove(sound));
    database().execute("UPDATE Attachements SET ATC_FileName = ''");

    expectOKChangesNothing(FT_ALARMS, alarm->ID());
}

TEST_F(NothingIsLostTest, OKOnAStoredTaskChangesNothing)
{
    const RecurrenceRule yearly{.type = REC_YEARLY, .options1 = 2, .options2 = 15, .count = 5};
    const auto task = session->CreateTask();
    task->SetFolderID(folderID("Tasks"));
    task->SetCategoryID(category);
    task->SetName(awkward.simplified());
    task->SetDescription(awkward);
    task->SetStatusID(2);
    task->SetPriority("High");
    task->SetCompleted(35);
    task->SetStartDate(at("2024-02-10 08:15:42"));
    task->SetDueDate(at("2024-04-01 17:30:00"));
    task->SetAssignedTo("Dana 'D' Ünal");
    task->SetCustomField1(awkward);
    fillSubRecords(*task, yearly);
    ASSERT_TRUE(task->Save());

    expectOKChangesNothing(FT_TASKS, task->ID());
}

TEST_F(NothingIsLostTest, OKOnAStoredNoteChangesNothing)
{
    // Several megabytes, with every kind of line end.
    QString text;
    for (int line = 0; text.size() < 3'000'000; ++line)
        text += QString("%1 %2%3").arg(line).arg(awkward, QStringList{"\r\n", "\n", "\r"}[line % 3]);
    const auto note = session->CreateNote();
    note->SetFolderID(folderID("Notes"));
    note->SetCategoryID(category);
    note->SetTitle(" \"Quoted\" 'title' 😀 ");
    note->SetText(text);
    ASSERT_TRUE(note->Save());
    // A category deleted since.
    database().execute("UPDATE Notes SET NOT_CategoryID = 4242");

    expectOKChangesNothing(FT_Notes, note->ID());
}

} // namespace
