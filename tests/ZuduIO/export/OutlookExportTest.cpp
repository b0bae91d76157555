#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/Files.h"
#include "platform/outlook/OutlookFolder.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QDir>

#include <sys/stat.h>

namespace {

using enum OutlookText;
using enum OutlookDate;

class OutlookExportTest : public ExchangeTest {
protected:
    void addEvent(const QString& text, const QString& location, int reminder = -1) const
    {
        auto event = session->require(session->CreateEvent());
        event->SetFolderID(folderID("Calendar"));
        event->SetText(text);
        event->SetLocation(location);
        event->SetReminder(reminder);
        event->SetStartDate(at("2024-03-15 09:30"));
        event->SetEndDate(at("2024-03-15 10:00"));
        ASSERT_TRUE(event->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
    }

    CZuduIO exportTo(const QString& folderName, IMPORTEXPORT_OUTLOOK_MODE mode) const
    {
        CZuduIO io;
        io.Connect2Session(session);
        EXPECT_TRUE(io.ExportFolder2File(*folder(folderName), {}, EXP_FORMAT_OUTLOOK, mode))
            << qUtf8Printable(io.GetEntireErrorDesc());
        return io;
    }

    static std::vector<OutlookItem> itemsIn(OutlookKind kind)
    {
        std::vector<OutlookItem> items;
        const OutlookFolder target = OutlookFolder::openOrCreate(outlookDirectory(), kind);
        EXPECT_FALSE(target.forEachItem([&](const OutlookItem& item) { items.push_back(item); }));
        return items;
    }

    static std::vector<QString> locations()
    {
        std::vector<QString> found;
        for (const OutlookItem& item : itemsIn(OutlookKind::Appointment))
            found.push_back(item.get(Subject) + "@" + item.get(Location));
        std::ranges::sort(found);
        return found;
    }

    /// An appointment that another program left in the calendar.
    static void givenAppointment(const QByteArray& subject)
    {
        const QString path = OutlookFolder::defaultPath(outlookDirectory(), OutlookKind::Appointment);
        QDir().mkpath(path);
        replaceFile(path + "/given.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\nBEGIN:VEVENT\r\n"
                                         "UID:given\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20240101T080000\r\n"
                                         "SUMMARY:" +
                                             subject +
                                             "\r\nLOCATION:theirs\r\nX-THEIRS:kept\r\nEND:VEVENT\r\n"
                                             "END:VCALENDAR\r\n");
    }
};

TEST_F(OutlookExportTest, TheModesDecideWhatIsWrittenAndRecordsOfOneNameNeverShareAnItem)
{
    for (const char* location : {"one", "two", "three"})
        addEvent("Dentist", location);
    addEvent("Barber", "four");

    givenAppointment("Dentist");
    exportTo("Calendar", IEOM_OUTLOOKOVERVORN);
    EXPECT_EQ(locations(), (std::vector<QString>{"Barber@four", "Dentist@theirs"}));

    exportTo("Calendar", IEOM_VORNOVEROUTLOOK);
    // The first Dentist overwrites the one there, which keeps what we do not know; the others get items of their own.
    EXPECT_EQ(locations(), (std::vector<QString>{"Barber@four", "Dentist@one", "Dentist@three", "Dentist@two"}));
    EXPECT_TRUE(readFile(OutlookFolder::defaultPath(outlookDirectory(), OutlookKind::Appointment) + "/given.ics")
                    .contains("X-THEIRS:kept"));

    exportTo("Calendar", IEOM_ADDALL);
    EXPECT_EQ(locations().size(), 8);
}

TEST_F(OutlookExportTest, MatchingIsExactAndAnUnknownModeWritesNothing)
{
    addEvent("dentist ", "ours");
    givenAppointment("Dentist");
    const CZuduIO io = exportTo("Calendar", IEOM_OUTLOOKOVERVORN);
    EXPECT_EQ(locations(), (std::vector<QString>{"Dentist@theirs", "dentist @ours"}));

    exportTo("Calendar", IMPORTEXPORT_OUTLOOK_MODE(7));
    EXPECT_EQ(locations().size(), 2);
}

TEST_F(OutlookExportTest, ValuesGoOverAsTheirPropertiesAndTheProgressStopsShortOfTheEnd)
{
    addEvent("No reminder", "a", -1);
    addEvent("At the start", "b", 0);
    addEvent("A month ahead", "c", 43200);
    const CZuduIO io = exportTo("Calendar", IEOM_ADDALL);
    EXPECT_EQ(io.ExportCompletionPercent(), 67);
    std::map<QString, std::optional<int>> reminders;
    for (const OutlookItem& item : itemsIn(OutlookKind::Appointment))
        reminders[item.get(Subject)] = item.reminder();
    EXPECT_EQ(reminders, (std::map<QString, std::optional<int>>{
                             {"A month ahead", 43200}, {"At the start", std::nullopt}, {"No reminder", std::nullopt}}));

    for (const auto& [id, name] : {std::pair(5, "waits"), std::pair(4, "deferred"), std::pair(-1, "none")}) {
        auto task = session->require(session->CreateTask());
        task->SetFolderID(folderID("Tasks"));
        task->SetName(name);
        task->SetStatusID(id);
        ASSERT_TRUE(task->Save());
    }
    exportTo("Tasks", IEOM_ADDALL);
    std::map<QString, OutlookTaskStatus> statuses;
    for (const OutlookItem& item : itemsIn(OutlookKind::Task))
        statuses[item.get(Subject)] = item.status();
    EXPECT_EQ(statuses, (std::map<QString, OutlookTaskStatus>{{"deferred", OutlookTaskStatus::Deferred},
                                                              {"none", OutlookTaskStatus::NotStarted},
                                                              {"waits", OutlookTaskStatus::Waiting}}));

    addContact("Acme");
    exportTo("Contacts", IEOM_ADDALL);
    const std::vector<OutlookItem> contacts = itemsIn(OutlookKind::Contact);
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(contacts[0].get(LastName), "Last Acme");
    EXPECT_EQ(contacts[0].get(HomeTelephoneNumber), "(555) 123#4");
    EXPECT_EQ(contacts[0].get(Birthday), at("1980-02-29"));
}

TEST_F(OutlookExportTest, AnUnwritableDirectoryFailsUnderTheWritersName)
{
    addEvent("Dentist", "one");
    writeTextFile(homePath("file"), "not a directory");
    CZuduIO io;
    io.Connect2Session(session);
    io.SetOutlookDirectory(homePath("file"));
    EXPECT_FALSE(io.ExportFolder2File(*folder("Calendar"), {}, EXP_FORMAT_OUTLOOK, IEOM_ADDALL));
    EXPECT_EQ(io.GetErrorProcedure(), "ExportEvents2Outlook");
    EXPECT_TRUE(io.GetErrorDescription().contains(homePath("file"))) << qUtf8Printable(io.GetErrorDescription());
}

TEST_F(OutlookExportTest, AnItemFileIsForTheReadersOfItsDatabaseAndAnotherProgramsFileKeepsItsPermissions)
{
    const mode_t umaskBefore = umask(022);
    ASSERT_EQ(chmod(QFile::encodeName(database().path()).constData(), 0600), 0);
    givenAppointment("Dentist");
    const QString folderPath = OutlookFolder::defaultPath(outlookDirectory(), OutlookKind::Appointment);
    ASSERT_EQ(chmod(QFile::encodeName(folderPath + "/given.ics").constData(), 0644), 0);
    addEvent("Dentist", "ours");
    addEvent("Gym", "ours");
    exportTo("Calendar", IEOM_VORNOVEROUTLOOK);
    umask(umaskBefore);

    EXPECT_EQ(locations(), (std::vector<QString>{"Dentist@ours", "Gym@ours"}));
    for (const QString& name : QDir(folderPath).entryList(QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(folderPath + '/' + name).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, name == "given.ics" ? 0644 : 0600);
    }
}

} // namespace
