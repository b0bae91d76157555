#include "platform/outlook/OutlookFolder.h"

#include "platform/base/Files.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QDir>
#include <QRandomGenerator>

#include <unistd.h>

#include <ctime>

namespace {

using enum OutlookKind;
using enum OutlookText;
using enum OutlookDate;

class Outlook : public testing::Test {
protected:
    Outlook() { setZone("America/New_York"); }
    ~Outlook() override { setZone(mZone); }

    static OutlookFolder folder(OutlookKind kind) { return OutlookFolder::openOrCreate(homePath(), kind); }

    static std::vector<OutlookItem> itemsOf(const OutlookFolder& folder)
    {
        std::vector<OutlookItem> items;
        EXPECT_FALSE(folder.forEachItem([&](const OutlookItem& item) { items.push_back(item); }));
        return items;
    }

    static QString givenPath(OutlookKind kind)
    {
        return OutlookFolder::defaultPath(homePath(), kind) + (kind == Contact ? "/given.VCF" : "/given.ics");
    }

    static std::vector<OutlookItem> given(OutlookKind kind, const QByteArray& file)
    {
        const OutlookFolder target = folder(kind);
        replaceFile(givenPath(kind), file);
        return itemsOf(target);
    }

    static QByteArray card(const QByteArray& lines) { return "BEGIN:VCARD\n" + lines + "\nEND:VCARD\n"; }
    static QByteArray calendar(const QByteArray& blocks) { return "BEGIN:VCALENDAR\n" + blocks + "END:VCALENDAR\n"; }
    static QByteArray event(const QByteArray& lines) { return "BEGIN:VEVENT\n" + lines + "\nEND:VEVENT\n"; }

    /// What Python's vobject makes of the first file of a folder, which it calls `v`.
    static QString seenByVobject(OutlookKind kind, const QString& values)
    {
        const QString path =
            QDir(OutlookFolder::defaultPath(homePath(), kind)).entryInfoList(QDir::Files)[0].filePath();
        const QString script =
            "import sys, vobject\n"
            "v = vobject.readOne(open(sys.argv[1], newline='').read(), validate=True, allowQP=True)\n"
            "print(%1, sep='|', end='')";
        return outputOf("/usr/bin/python3", {"-c", script.arg(values), path});
    }

private:
    static void setZone(const QByteArray& zone)
    {
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    }

    QByteArray mZone = qgetenv("TZ");
};

TEST_F(Outlook, ContactIsAStandardCard)
{
    const QString street = "Straße 1; Hof, \\links\r\n" + QString("日本").repeated(40);
    OutlookFolder contacts = folder(Contact);
    OutlookItem item = contacts.createItem();
    item.set(FirstName, "Zoë");
    item.set(LastName, "O'Neil");
    item.set(CompanyName, "A, B; C");
    item.set(HomeAddressStreet, street);
    item.set(PrimaryTelephoneNumber, "123");
    item.set(HomeTelephoneNumber, "123");
    item.set(Birthday, at("1980-02-29"));
    contacts.save(item);

    EXPECT_EQ(seenByVobject(Contact, "v.fn.value, v.n.value.family, *v.org.value, v.bday.value, "
                                     "*[t.type_param + t.value for t in v.tel_list], v.adr.value.street"),
              "Zoë O'Neil|O'Neil|A, B; C|1980-02-29|PREF123|HOME123|" + QString(street).remove('\r'));
    EXPECT_EQ(itemsOf(contacts).at(0).get(HomeAddressStreet), street);
}

TEST_F(Outlook, AppointmentNoteAndTaskAreStandardCalendars)
{
    OutlookItem appointment = folder(Appointment).createItem();
    appointment.set(Subject, "Dentist");
    appointment.set(Start, at("2024-03-15 09:30"));
    appointment.set(End, at("2024-03-15 10:00"));
    appointment.setReminder(43'200);
    folder(Appointment).save(appointment);
    EXPECT_EQ(seenByVobject(Appointment, "v.vevent.summary.value, v.vevent.dtstart.value, v.vevent.dtend.value, "
                                         "v.vevent.valarm.trigger.value.days"),
              "Dentist|2024-03-15 09:30:00|2024-03-15 10:00:00|-30");

    OutlookItem note = folder(Note).createItem();
    note.set(Body, "Title\r\nText");
    folder(Note).save(note);
    EXPECT_EQ(seenByVobject(Note, "v.vjournal.summary.value, v.vjournal.description.value"), "Title|Title\nText");

    OutlookItem task = folder(Task).createItem();
    task.set(DueDate, at("2024-04-01"));
    task.set(DateCompleted, at("2024-01-10 20:00"));
    task.setImportance(OutlookImportance::High);
    task.setPercentComplete(40);
    task.setPercentComplete(101);
    task.setStatus(OutlookTaskStatus::Deferred);
    folder(Task).save(task);
    EXPECT_EQ(seenByVobject(Task, "*[getattr(v.vtodo, n).value for n in "
                                  "('due', 'completed', 'priority', 'percent_complete', 'status')]"),
              "2024-04-01|2024-01-11 01:00:00+00:00|1|40|NEEDS-ACTION");
    EXPECT_EQ(itemsOf(folder(Task)).at(0).status(), OutlookTaskStatus::Deferred);
}

TEST_F(Outlook, ReadsTheCardsOfOtherPrograms)
{
    const struct {
        const char* lines;
        OutlookText property;
        const char* expected;
    } cases[] = {
        {"VERSION:2.1\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCl=\nler;Jo", LastName, "Müller"},
        {"VERSION:2.1\nNOTE:C:\\new\n folder", Body, "C:\\new folder"},
        {"VERSION:2.1\nTEL;WORK;FAX:1\nTEL;WORK;VOICE:2", BusinessTelephoneNumber, "2"},
        {"VERSION:2.1\nPHOTO;BASE64:\n AAAA\nBB==\n\nAGENT:\nBEGIN:VCARD\nN:Agent\nEND:VCARD\nN:Boss", LastName,
         "Boss"},
        {"VERSION:3.0\nN:Caf\xE9", LastName, "Café"},
        {"VERSION:3.0\nNOTE:Caf\xC3\r\n\t\xA9\\nnext", Body, "Café\r\nnext"},
        {"VERSION:3.0\nitem1.adr;type=WORK;type=pref:;;Main St;Town;;;", BusinessAddressCity, "Town"},
        {"VERSION:3.0\nADR:;;Main St", HomeAddressStreet, "Main St"},
        {"VERSION:3.0\nEMAIL;TYPE=WORK:w@x.org\nEMAIL;TYPE=INTERNET:h@x.org", Email1Address, "h@x.org"},
        {"VERSION:3.0\nEMAIL:1@x.org\nEMAIL:2@x.org", Email2Address, "2@x.org"},
        {"VERSION:4.0\nTEL;VALUE=uri;TYPE=\"voice,cell\":tel:+1-555", MobileTelephoneNumber, "+1-555"},
        {"VERSION:4.0\nTEL;PREF=1:5", HomeTelephoneNumber, "5"},
        {"VERSION:4.0\nADR;LABEL=\"a: b; c\";TYPE=home:;;;City", HomeAddressCity, "City"},
        {"VERSION:4.0\nFN:Mary Ann Lee", FirstName, "Mary Ann"},
        {"VERSION:4.0\nFN:Acme Inc\nORG:Acme Inc", LastName, ""},
    };
    for (const auto& [lines, property, expected] : cases)
        EXPECT_EQ(given(Contact, card(lines)).at(0).get(property), expected) << lines;

    const auto dated = given(Contact, "\xEF\xBB\xBF" + card("BDAY:19800229T230000Z\nANNIVERSARY:--0517"));
    EXPECT_EQ(dated.at(0).get(Birthday), at("1980-02-29"));
    EXPECT_TRUE(dated.at(0).get(Anniversary).isZero());
}

TEST_F(Outlook, TimesBecomeLocal)
{
    const QByteArray ownZone =
        "BEGIN:VTIMEZONE\nTZID:Ours\n"
        "BEGIN:STANDARD\nDTSTART:16011028T030000\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\n"
        "TZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nEND:STANDARD\n"
        "BEGIN:DAYLIGHT\nDTSTART:16010325T020000\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\n"
        "TZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nEND:DAYLIGHT\nEND:VTIMEZONE\n"
        "BEGIN:VTIMEZONE\nTZID:Endless\nBEGIN:STANDARD\nDTSTART:16010101T000000\nRRULE:FREQ=SECONDLY\n"
        "TZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nEND:STANDARD\nEND:VTIMEZONE\n";
    const struct {
        const char* lines;
        const char* start;
        const char* end;
    } cases[] = {
        {"DTSTART:20240701T150000Z\nDURATION:PT1H30M", "2024-07-01 11:00", "2024-07-01 12:30"},
        {"DTSTART;TZID=Europe/Berlin:20240115T150000", "2024-01-15 09:00", "2024-01-15 09:00"},
        {"DTSTART;TZID=\"Tokyo Standard Time\":20240115T150000", "2024-01-15 01:00", "2024-01-15 01:00"},
        {"DTSTART;TZID=Ours:20240320T150000\nDTEND;TZID=Ours:20240402T150000", "2024-03-20 10:00", "2024-04-02 09:00"},
        {"DTSTART;TZID=Endless:20240115T150000", "2024-01-15 15:00", "2024-01-15 15:00"},
        {"DTSTART;VALUE=DATE:20240115", "2024-01-15", "2024-01-16"},
    };
    for (const auto& [lines, start, end] : cases) {
        const OutlookItem item = given(Appointment, calendar(ownZone + event(lines))).at(0);
        EXPECT_EQ(item.get(Start), at(start)) << lines;
        EXPECT_EQ(item.get(End), at(end)) << lines;
    }
}

TEST_F(Outlook, RemindersCountFromTheStart)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"TRIGGER:-P1DT15M", 1455},
        {"TRIGGER;RELATED=END:-PT90M", 30},
        {"TRIGGER;VALUE=DATE-TIME:20240115T135000Z", 10},
        {"TRIGGER:soon", std::nullopt},
    };
    for (const auto& [trigger, minutes] : cases) {
        const QByteArray lines = "DTSTART:20240115T090000\nDTEND:20240115T100000\nBEGIN:VALARM\n";
        EXPECT_EQ(given(Appointment, calendar(event(lines + trigger + "\nEND:VALARM"))).at(0).reminder(), minutes);
    }
}

TEST_F(Outlook, FolderYieldsOnlyItsOwnKind)
{
    EXPECT_EQ(given(Contact, card("N:A") + card("KIND:group\nFN:Team") + card("N:B")).size(), 2);
    const QByteArray mixed = calendar(event("SUMMARY:E") + "BEGIN:VTODO\nSUMMARY:T\nEND:VTODO\n" + event("SUMMARY:F"));
    EXPECT_EQ(given(Appointment, mixed).size(), 2);
    EXPECT_EQ(given(Task, mixed).size(), 1);
    EXPECT_EQ(given(Note, mixed).size(), 0);
}

TEST_F(Outlook, OverwritingKeepsWhatIsNotKnown)
{
    const QByteArray unknown = "X-PET;KIND=cat:Tom\r\nPHOTO;ENCODING=BASE64:\r\n AAAA\r\n\r\nTEL;CELL;PREF:7\r\n";
    const QByteArray other = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Other\r\nEND:VCARD\r\n";
    OutlookItem item =
        given(Contact, card("VERSION:2.1\nN:Lee;Ann\nFN:Annie\n" + unknown + "ADR;HOME:Box 5;;Old St") + other).at(0);
    item.set(LastName, "Lee");
    item.set(HomeAddressStreet, "Große Straße\r\nHof");
    item.set(PrimaryTelephoneNumber, "1");
    OutlookFolder contacts = folder(Contact);
    contacts.save(item);
    contacts.flush();

    const QByteArray file = readFile(givenPath(Contact));
    EXPECT_TRUE(file.contains("FN:Annie\r\n" + unknown) && file.endsWith(other)) << file.constData();
    EXPECT_EQ(seenByVobject(Contact, "v.adr.value.box, v.adr.value.street.split()"),
              "Box 5|['Große', 'Straße', 'Hof']");
    EXPECT_EQ(itemsOf(contacts).at(0).get(HomeAddressStreet), "Große Straße\r\nHof");
}

TEST_F(Outlook, AnItemFileThatIsALinkIsWrittenWhereTheLinkLeads)
{
    // The card is kept in a folder of its own, reached through a linked folder and a relative link.
    QDir().mkpath(homePath("cards/inner"));
    ASSERT_TRUE(QFile::link(homePath("cards/inner"), homePath("alias")));
    replaceFile(homePath("cards/ann.vcf"), card("VERSION:3.0\nN:Lee;Ann"));
    ASSERT_EQ(symlink("../ann.vcf", QFile::encodeName(homePath("cards/inner/ann.vcf")).constData()), 0);
    OutlookFolder contacts = folder(Contact);
    ASSERT_TRUE(QFile::link(homePath("alias/ann.vcf"), givenPath(Contact)));
    OutlookItem item = itemsOf(contacts).at(0);
    item.set(LastName, "Miller");
    contacts.save(item);
    contacts.flush();

    EXPECT_TRUE(readFile(homePath("cards/ann.vcf")).contains("N:Miller;Ann"));
    EXPECT_FALSE(QFileInfo::exists(homePath("ann.vcf")));
    for (const QString& link : {givenPath(Contact), homePath("cards/inner/ann.vcf")})
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << qUtf8Printable(link);
}

TEST_F(Outlook, DamagedFileIsReportedAndTheOthersAreRead)
{
    given(Contact, card("N:Sound"));
    for (const char* damaged : {"BEGIN:VCARD\nN:Cut", "just text", "N:Loose\n", "BEGIN:VCARD\nEND:VEVENT\n"}) {
        replaceFile(homePath("Contacts/damaged.vcf"), QByteArray(damaged));
        int count = 0;
        const std::optional<Error> failure = folder(Contact).forEachItem([&](const OutlookItem&) { ++count; });
        EXPECT_EQ(count, 1);
        EXPECT_THAT(failure.value().description(), HasText("damaged.vcf"));
    }
}

TEST_F(Outlook, MutatedFilesAreReadOrRefused)
{
    const QByteArray sound = card("VERSION:2.1\nN;QUOTED-PRINTABLE:A=\n=41;B\nTEL;TYPE=\"a,b\":1\nBDAY:1980-01-01") +
                             calendar(event("SUMMARY:a\\,b\n c\nDTSTART;TZID=UTC:20240115T090000\nDURATION:P1W\n"
                                            "BEGIN:VALARM\nTRIGGER:-PT5M\nEND:VALARM"));
    QRandomGenerator random(1);
    int read = 0;
    for (int round = 0; round < 1000; ++round) {
        QByteArray bytes = sound;
        for (int change = 0; change < 3; ++change)
            bytes[random.bounded(bytes.size())] = ":;=\"\\\n .9\xFF"[random.bounded(11)];
        const OutlookKind kind = round % 2 ? Contact : Appointment;
        const OutlookFolder target = folder(kind);
        QFile::remove(givenPath(kind));
        createFile(givenPath(kind), bytes);
        std::ignore = target.forEachItem([&](OutlookItem item) {
            item.set(LastName, item.get(FirstName) + item.get(Subject) + item.get(HomeTelephoneNumber));
            item.set(Start, std::max(item.get(End), item.get(Birthday)).addMinutes(item.reminder().value_or(0)));
            ++read;
        });
    }
    EXPECT_GT(read, 100);
}

} // namespace
