#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/Rights.h"
#include "platform/base/Files.h"
#include "platform/outlook/OutlookFolder.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QDir>
#include <QFileInfo>

namespace {

using testing::HasSubstr;

class OutlookImportTest : public ExchangeTest {
protected:
    static QString folderPath(OutlookKind kind, const QString& subfolder = {})
    {
        const QString path = OutlookFolder::defaultPath(outlookDirectory(), kind) + '/' + subfolder;
        QDir().mkpath(path);
        return path;
    }

    /// One file in the calendar, as another program may write it, with an appointment per subject.
    static void givenAppointments(const QStringList& subjects, const QString& subfolder = {},
                                  const QByteArray& more = {})
    {
        QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n";
        for (const QString& subject : subjects)
            file += "BEGIN:VEVENT\r\nUID:" + subject.toUtf8() + QByteArray::number(file.size()) +
                    "\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20240301T090000\r\nSUMMARY:" + subject.toUtf8() + "\r\n" +
                    more + "END:VEVENT\r\n";
        replaceFile(folderPath(OutlookKind::Appointment, subfolder) + "/given.ics", file + "END:VCALENDAR\r\n");
    }

    static void givenCards(const QByteArray& cards)
    {
        replaceFile(folderPath(OutlookKind::Contact) + "/given.vcf", cards);
    }

    static QByteArray card(const QByteArray& lines)
    {
        return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "\r\nEND:VCARD\r\n";
    }

    CZuduIO importFrom(const QString& folderName, IMPORTEXPORT_OUTLOOK_MODE mode, bool succeeds = true) const
    {
        CZuduIO io;
        io.Connect2Session(session);
        EXPECT_EQ(io.ImportFile2Folder(*folder(folderName), {}, IMP_OUTLOOK, mode), succeeds)
            << qUtf8Printable(io.GetEntireErrorDesc());
        return io;
    }

    void addEvent(const QString& text, const QString& location, const QString& folderName = "Calendar") const
    {
        auto event = session->require(session->CreateEvent());
        event->SetFolderID(folderID(folderName));
        event->SetText(text);
        event->SetLocation(location);
        event->SetStartDate(at("2024-03-15 09:30"));
        ASSERT_TRUE(event->Save());
    }

    std::vector<QString> events() const
    {
        CEvents events;
        EXPECT_TRUE(session->LoadEventsWithCriteria(events));
        std::vector<QString> found;
        for (const auto& event : events)
            found.push_back(event->Text() + "@" + event->Location());
        std::ranges::sort(found);
        return found;
    }

    CContacts contacts() const
    {
        CContacts contacts;
        EXPECT_TRUE(session->LoadContactsWithCriteria(contacts));
        return contacts;
    }
};

TEST_F(OutlookImportTest, ItemsOfOneNameAreAllAddedAndOnlyRecordsFromBeforeTheRunMatch)
{
    givenAppointments({"Dentist", "Dentist", "Dentist"});
    addEvent("dentist", "ours", "Calendar");

    EXPECT_EQ(importFrom("Calendar", IEOM_VORNOVEROUTLOOK).ImportedItemsNo(), 0);
    EXPECT_EQ(events(), (std::vector<QString>{"dentist@ours"}));

    // The one stored event gives way to the first, and the other two are added beside it.
    EXPECT_EQ(importFrom("Calendar", IEOM_OUTLOOKOVERVORN).ImportedItemsNo(), 3);
    EXPECT_EQ(events(), (std::vector<QString>{"Dentist@", "Dentist@", "Dentist@"}));

    EXPECT_EQ(importFrom("Calendar", IEOM_ADDALL).ImportedItemsNo(), 3);
    EXPECT_EQ(events().size(), 6);
}

TEST_F(OutlookImportTest, ANamelessContactMatchesOnlyNamelessOnesOfItsCompany)
{
    for (const auto& [first, company] : {std::pair("Ann", "Acme"), std::pair("", "Acme"), std::pair("", "")}) {
        auto contact = session->require(session->CreateContact());
        contact->SetFolderID(folderID("Contacts"));
        contact->SetFirstName(first);
        contact->SetCompany(company);
        contact->SetNotes("stored");
        ASSERT_TRUE(contact->Save());
    }
    givenCards(card("FN:Acme\r\nN:;;;;\r\nORG:Acme\r\nNOTE:new") + card("FN:x\r\nN:;;;;\r\nNOTE:nothing"));
    const CZuduIO io = importFrom("Contacts", IEOM_OUTLOOKOVERVORN);
    EXPECT_EQ(io.ImportedItemsNo(), 2);
    std::multiset<QString> found;
    for (const auto& contact : contacts())
        found.insert(contact->FirstName() + "|" + contact->Company() + "|" + contact->Notes());
    EXPECT_EQ(found, (std::multiset<QString>{"Ann|Acme|stored", "|Acme|new", "||stored", "||nothing"}));
}

TEST_F(OutlookImportTest, ALongNameMatchesTheCutOneThatItWasStoredAs)
{
    const QByteArray longName(40, 'L');
    givenCards(card("FN:x\r\nN:" + longName + ";Ann;;;"));
    importFrom("Contacts", IEOM_ADDALL);
    ASSERT_EQ(contacts().Count(), 1);
    EXPECT_EQ(contacts().ItemByIdx(1)->LastName(), QString(32, 'L'));
    EXPECT_EQ(importFrom("Contacts", IEOM_VORNOVEROUTLOOK).ImportedItemsNo(), 0);
    EXPECT_EQ(contacts().Count(), 1);
}

TEST_F(OutlookImportTest, ValuesComeOverCutToTheirColumns)
{
    givenCards(card("FN:Ann\r\nN:Lee;Ann;;;\r\nTEL;TYPE=HOME:+1 (555) 123-4567 ext. 89\r\nTEL;TYPE=WORK,FAX:+1 (555) "
                    "123-4567\r\nBDAY:1980-02-29"));
    importFrom("Contacts", IEOM_ADDALL);
    const std::shared_ptr<CContact> ann = contacts().ItemByIdx(1);
    EXPECT_EQ(ann->Phone(), "+1 (555) 123-4567 ext. 89");
    EXPECT_EQ(ann->WorkFax(), "+1 (555) 123-4567");
    EXPECT_EQ(ann->BirthDate(), at("1980-02-29"));

    givenAppointments({"none"});
    givenAppointments({"rings"}, "sub", "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n");
    importFrom("Calendar", IEOM_ADDALL);
    CEvents stored;
    ASSERT_TRUE(session->LoadEventsWithCriteria(stored));
    std::map<QString, int> reminders;
    for (const auto& event : stored)
        reminders[event->Text()] = event->Reminder();
    EXPECT_EQ(reminders["none"], -1);
    EXPECT_EQ(reminders["rings"], 15);

    QByteArray tasks = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n";
    for (const char* status : {"NEEDS-ACTION", "IN-PROCESS", "COMPLETED", "CANCELLED"})
        tasks += QByteArray("BEGIN:VTODO\r\nUID:") + status + "\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:" + status +
                 "\r\nSTATUS:" + status + "\r\nEND:VTODO\r\n";
    replaceFile(folderPath(OutlookKind::Task) + "/given.ics", tasks + "END:VCALENDAR\r\n");
    importFrom("Tasks", IEOM_ADDALL);
    CTasks imported;
    ASSERT_TRUE(session->LoadTasksWithCriteria(imported));
    std::map<QString, int> statuses;
    for (const auto& task : imported)
        statuses[task->Name()] = task->StatusID();
    EXPECT_EQ(statuses,
              (std::map<QString, int>{{"CANCELLED", -1}, {"COMPLETED", 3}, {"IN-PROCESS", 2}, {"NEEDS-ACTION", 1}}));
}

TEST_F(OutlookImportTest, OurOwnExportComesBack)
{
    addContact("Acme");
    auto note = session->require(session->CreateNote());
    note->SetFolderID(folderID("Notes"));
    note->SetTitle("Shopping");
    note->SetText("milk\r\neggs");
    ASSERT_TRUE(note->Save());
    for (const char* name : {"Contacts", "Notes"}) {
        CZuduIO io;
        io.Connect2Session(session);
        ASSERT_TRUE(io.ExportFolder2File(*folder(name), {}, EXP_FORMAT_OUTLOOK, IEOM_ADDALL));
    }
    EXPECT_EQ(importFrom("Contacts", IEOM_OUTLOOKOVERVORN).ImportedItemsNo(), 1);
    EXPECT_EQ(importFrom("Notes", IEOM_OUTLOOKOVERVORN).ImportedItemsNo(), 1);
    ASSERT_EQ(contacts().Count(), 1);
    EXPECT_EQ(contacts().ItemByIdx(1)->LastName(), "Last Acme");
    EXPECT_EQ(contacts().ItemByIdx(1)->Phone(), "(555) 123#4");
    CNotes notes;
    ASSERT_TRUE(session->LoadNotesWithCriteria(notes));
    ASSERT_EQ(notes.Count(), 1);
    EXPECT_EQ(notes.ItemByIdx(1)->Title(), "Shopping");
}

TEST_F(OutlookImportTest, AFailedSubfolderFailsTheImportButNotTheOthers)
{
    givenAppointments({"top"});
    folderPath(OutlookKind::Appointment, "a");
    replaceFile(folderPath(OutlookKind::Appointment, "a") + "/broken.ics", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n");
    givenAppointments({"after"}, "b");
    const CZuduIO io = importFrom("Calendar", IEOM_ADDALL, false);
    EXPECT_EQ(io.GetErrorProcedure(), "ImportEventsFromOutlookFolder");
    EXPECT_THAT(io.GetErrorDescription().toStdString(), HasSubstr("broken.ics"));
    EXPECT_EQ(events(), (std::vector<QString>{"after@", "top@"}));
}

TEST_F(OutlookImportTest, ASessionFailureIsRecordedWithItsCodeAndText)
{
    givenAppointments({"Dentist"});
    session->SetUserRights(userRight::dataViewer);
    const CZuduIO io = importFrom("Calendar", IEOM_ADDALL, false);
    EXPECT_EQ(io.GetErrorProcedure(), "ImportEventsFromOutlookFolder");
    EXPECT_EQ(io.GetErrorCode(), sessionError::noRights);
    EXPECT_FALSE(io.GetErrorDescription().isEmpty());
}

TEST_F(OutlookImportTest, AMissingDirectoryFailsWithItsPathAndAlarmsHaveNoOutlookFolder)
{
    CZuduIO io;
    io.Connect2Session(session);
    io.SetOutlookDirectory(homePath("nowhere"));
    EXPECT_FALSE(io.ImportFile2Folder(*folder("Contacts"), {}, IMP_OUTLOOK, IEOM_ADDALL));
    EXPECT_EQ(io.GetErrorProcedure(), "ImportContactsFromOutlook");
    EXPECT_THAT(io.GetErrorDescription().toStdString(), HasSubstr("nowhere/Contacts' does not exist"));
    EXPECT_FALSE(QFileInfo::exists(homePath("nowhere")));

    EXPECT_FALSE(io.ImportFile2Folder(*folder("Alarms"), {}, IMP_OUTLOOK, IEOM_ADDALL));
    EXPECT_EQ(io.GetErrorProcedure(), "ImportAlarmsFromRecordset");
}

} // namespace
