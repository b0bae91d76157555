#include "tools/reliability/Readers.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Schema.h"
#include "ZuduIO/CZuduIO.h"
#include "ZuduIO/import/DelimitedText.h"
#include "platform/base/Date.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/jet/JetCatalog.h"
#include "platform/jet/JetReader.h"
#include "platform/outlook/OutlookFolder.h"
#include "tools/reliability/Children.h"
#include "zudu/printing/engine/Markup.h"

#include <QFile>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

/// The number of the input being read.
int inputNumber = 0;

QByteArray utf16(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

std::vector<QByteArray> delimitedSeeds(char delimiter)
{
    QByteArray text = "\xEF\xBB\xBF\"Last Name\",First,,Notes,Last Name\r\n"
                      "\"Miller, Ann\",\"\"\"Annie\"\"\",x,\"two\r\nlines\",y\r\n"
                      "Lee,Bo,,\xC3\xA9t\xC3\xA9\n"
                      ",,,,\r\n"
                      "\"\",a\"b,\"c\"\"\",\"\",\n";
    text.replace(',', delimiter);
    QByteArray windows = "Name,Caf\xE9\r\n\x80,\"\x93quoted\x94\"\r\n";
    windows.replace(',', delimiter);
    return {text, utf16(text.mid(3)), windows};
}

void readDelimited(const QByteArray& bytes, char delimiter)
{
    const SourceTable table = parseDelimitedText(bytes, QChar(delimiter));
    qsizetype characters = 0;
    for (const JetRow& row : table.rows) {
        if (row.size() != table.columns.size())
            std::abort();
        for (const JetValue& value : row)
            if (const auto* text = std::get_if<QString>(&value))
                characters += text->size();
    }
    std::ignore = characters;
}

std::vector<QByteArray> jetSeeds(const QString& work)
{
    using enum JetType;
    JetTable table{"Contacts",
                   {{"ID", Long},
                    {"Name", Text, 50},
                    {"Notes", Memo},
                    {"Born", DateTime},
                    {"Level", Byte},
                    {"Active", Boolean},
                    {"Count", Integer}}};
    for (int id = 0; id < 40; ++id) {
        table.rows.push_back({id, QString("Name %1 ").arg(id).repeated(id % 5 + 1), QString(id * 97 % 3000, 'n'),
                              Date().addDays(30'000 + id), id % 200, id % 2 == 0, id * 3});
    }
    const QString path = work + "/seed.mdb";
    QFile::remove(path);
    {
        JetCatalog catalog(path);
        catalog.append(table);
        catalog.append({"Second", {{"Text", Text, 20}}, {{QString("one")}, {QString("two")}}});
    }
    return {readFile(path)};
}

void readJet(const QByteArray&, const QString& input, const QString&)
{
    if (!isJetFile(input))
        return;
    const JetReader reader(input);
    for (const JetTable& table : reader.definitions())
        std::ignore = reader.read(table);
}

QByteArray card(const QByteArray& lines)
{
    return "BEGIN:VCARD\r\n" + lines + "\r\nEND:VCARD\r\n";
}

std::vector<QByteArray> vCardSeeds(const QString&)
{
    return {card("VERSION:2.1\r\nN;QUOTED-PRINTABLE:M=C3=BCller=\r\n=41;Anna;;Dr.;\r\nFN:Anna\r\n"
                 "TEL;HOME;VOICE:+1 555 123\r\nTEL;TYPE=\"cell,voice\":0171\r\nBDAY:1980-01-31\r\n"
                 "ADR;WORK:;;Main St. 1;Town;;12345;Land\r\nEMAIL;INTERNET:a@b.example\r\nORG:Firm;Dept") +
                card("VERSION:3.0\r\nN:Ng;Ben\r\nNOTE:line\\none\\, two\r\n more\r\nANNIVERSARY:20100615\r\n"
                     "X-ANNIVERSARY:2010-06-15\r\nURL:http://example.com/\r\nTITLE:Boss"),
            card("VERSION:4.0\r\nN:;;;;\r\nFN:\r\nBDAY:--0412\r\nPHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\n")};
}

QByteArray calendar(const QByteArray& blocks)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + blocks + "END:VCALENDAR\r\n";
}

std::vector<QByteArray> iCalendarSeeds(const QString&)
{
    return {
        calendar("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
                 "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
                 "END:VTIMEZONE\r\n"
                 "BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:a\\,b\r\n c\r\nDTSTART;TZID=Europe/Berlin:20240115T090000\r\n"
                 "DURATION:P1W\r\nLOCATION:Room\r\nRRULE:FREQ=WEEKLY;COUNT=5;BYDAY=MO,WE\r\n"
                 "EXDATE:20240117T080000Z\r\nBEGIN:VALARM\r\nTRIGGER:-PT5M\r\nACTION:DISPLAY\r\nEND:VALARM\r\n"
                 "END:VEVENT\r\n"
                 "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240301\r\nDTEND;VALUE=DATE:20240302\r\nSUMMARY:All day\r\n"
                 "DESCRIPTION:x\\ny\r\nEND:VEVENT\r\n"),
        calendar(
            "BEGIN:VTODO\r\nSUMMARY:Task\r\nDTSTART:20240101T000000Z\r\nDUE:20240201\r\nCOMPLETED:20240110T200000Z\r\n"
            "PRIORITY:1\r\nSTATUS:IN-PROCESS\r\nPERCENT-COMPLETE:50\r\nEND:VTODO\r\n"
            "BEGIN:VJOURNAL\r\nSUMMARY:Note\r\nDESCRIPTION:Title\\nText\r\nEND:VJOURNAL\r\n"
            "BEGIN:VEVENT\r\nDTSTART:20240115T090000Z\r\nDTEND:20240115T080000Z\r\n"
            "BEGIN:VALARM\r\nTRIGGER;VALUE=DATE-TIME:20240115T080000Z\r\nEND:VALARM\r\nEND:VEVENT\r\n")};
}

/// Every property of every item of that kind.
void readOutlook(const QString& work, OutlookKind kind, const QByteArray& bytes, const char* suffix)
{
    const OutlookFolder folder = OutlookFolder::openOrCreate(work + "/outlook", kind);
    replaceFile(OutlookFolder::defaultPath(work + "/outlook", kind) + "/input" + suffix, bytes);
    std::optional<Error> failure = folder.forEachItem([](const OutlookItem& item) {
        qsizetype characters = 0;
        for (int property = int(OutlookText::Body); property <= int(OutlookText::InternetFreeBusyAddress); ++property)
            characters += item.get(OutlookText(property)).size();
        for (int property = int(OutlookDate::LastModificationTime); property <= int(OutlookDate::DateCompleted);
             ++property)
            std::ignore = item.get(OutlookDate(property));
        std::ignore = item.reminder();
        std::ignore = characters;
    });
    if (failure)
        throw *failure;
}

void readVCard(const QByteArray& bytes, const QString&, const QString& work)
{
    readOutlook(work, OutlookKind::Contact, bytes, ".vcf");
}

void readICalendar(const QByteArray& bytes, const QString&, const QString& work)
{
    std::optional<Error> failure;
    for (const OutlookKind kind : {OutlookKind::Appointment, OutlookKind::Task, OutlookKind::Note}) {
        try {
            readOutlook(work, kind, bytes, ".ics");
        } catch (const Error& error) {
            failure = error;
        }
    }
    if (failure)
        throw *failure;
}

constexpr int contactRecordSize = 1595;

QByteArray contactRecord(const std::vector<std::pair<int, QByteArray>>& fields)
{
    QByteArray record(contactRecordSize, ' ');
    for (const auto& [offset, bytes] : fields)
        record.replace(offset, bytes.size(), bytes);
    return record;
}

std::vector<QByteArray> oldContactSeeds(const QString&)
{
    return {contactRecord({{0, "Anna"},
                           {15, QByteArray("M\xFCller\0\0\0", 9)},
                           {35, "Boss"},
                           {45, "Caf\xE9 \x80 Co"},
                           {155, "Main Street 1"},
                           {455, "Land"},
                           {505, "12345"},
                           {535, "+1 (555) 123-4567 x9"},
                           {575, "  +44 20 7946 0958  "},
                           {640, "anna@example.com"},
                           {940, "Dear Anna"},
                           {995, "line one\r\nline two"},
                           {1265, "custom"}}) +
            contactRecord({{0, "Gone"}, {15, "  deleted  "}}) +
            contactRecord({{0, QByteArray(15, '\0')}, {15, "Free slot"}}) +
            contactRecord({{0, "Ben"}, {15, "Ng"}, {940, "Dear Ben, old friend"}})};
}

/// Imports into a database of its own, which starts again now and then so that it stays small.
void readOldContacts(const QByteArray&, const QString& input, const QString& work)
{
    static int imports = 0;
    static std::shared_ptr<CSession> session;
    const QString path = work + "/contacts.mdb";
    if (imports++ % 500 == 0) {
        session.reset();
        QFile::remove(path);
        createDatabase(path, {});
        session = openSession(path);
    }
    CZuduIO io;
    io.Connect2Session(session);
    const auto folder = session->GetFolder(session->GetFolderID4Contacts());
    if (!io.ImportFile2Folder(*folder, input, IMP_ZUDU81CONTACTS))
        throw Error(0, io.GetEntireErrorDesc());
}

std::vector<QByteArray> markupSeeds(const QString&)
{
    return {"<B>Bold</B> <i>italic</I> <U>under</u><FONT=Arial><SIZE=14>big</SIZE></FONT>\r\n"
            "<COLOR=#FF0000>red</COLOR><COLOR=255>blue</COLOR><ALIGN=CENTER>mid</ALIGN><ALIGN=JUSTIFY>x</ALIGN>\n"
            "<LINDENT=3>left<RINDENT=10>right</RINDENT></LINDENT><FORCE>on <LT>B> <unknown> <SIZE=> <SIZE=1e9>\n"
            "#pagenumber# of #pagetotal#, #longdate# #shortdate# #longtime# #shorttime# #appname#",
            "<LINDENT=-5><RINDENT=99999><SIZE=-3><FONT=><COLOR=#GGGGGG>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80<ALIGN=>"};
}

void readMarkup(const QByteArray& bytes, const QString&, const QString&)
{
    const QString text = QString::fromUtf8(bytes);
    for (const double indentUnit : {567.0, 0.0}) {
        const std::vector<Span> spans = parseMarkup(text, {}, indentUnit);
        if (spans.empty() || spans.back().end != Span::End::Line)
            std::abort();
    }
    std::ignore = ReplacePlaceholders(text, {.number = 3, .total = 7, .appName = "Kestrova", .now = Date()});
    std::ignore = ParseHtmlColor(text);
    // What escapeMarkup gives prints as it stands.
    QString printed;
    for (const Span& span : parseMarkup(escapeMarkup(text), {}, 567))
        printed += span.text + (span.end == Span::End::Line ? "\n" : "");
    std::ignore = printed;
}

/// Fails on purpose now and then, to show that each kind of failure is caught.
void readBadly(const QByteArray&, const QString&, const QString&)
{
    switch (inputNumber % 20) {
    case 5:
        std::abort();
    case 10: {
        const std::vector<char> small(8);
        // Just past the end, by an amount that the compiler cannot see.
        const volatile char* beyond = small.data() + small.size() + std::size_t(inputNumber % 3);
        [[maybe_unused]] const char read = *beyond;
        break;
    }
    case 15:
        std::this_thread::sleep_for(std::chrono::hours(1));
        break;
    default:
        break;
    }
}

const Reader selfCheck{"selfcheck", "A reader that fails on purpose",
                       [](const QString&) { return delimitedSeeds(','); }, readBadly};

const Reader readers[] = {
    {"text", "Tab-delimited text", [](const QString&) { return delimitedSeeds('\t'); },
     [](const QByteArray& bytes, const QString&, const QString&) { readDelimited(bytes, '\t'); }},
    {"csv", "Comma-delimited text (CSV)", [](const QString&) { return delimitedSeeds(','); },
     [](const QByteArray& bytes, const QString&, const QString&) { readDelimited(bytes, ','); }},
    {"jet", "Access (Jet) file", jetSeeds, readJet},
    {"vcard", "vCard", vCardSeeds, readVCard},
    {"icalendar", "iCalendar", iCalendarSeeds, readICalendar},
    {"oldcontacts", "Previous version's contacts file", oldContactSeeds, readOldContacts},
    {"markup", "Print mark-up", markupSeeds, readMarkup},
};

} // namespace

std::span<const Reader> outsideReaders()
{
    return readers;
}

const Reader& selfCheckReader()
{
    return selfCheck;
}

const Reader* readerNamed(const QString& name)
{
    if (name == selfCheck.name)
        return &selfCheck;
    for (const Reader& reader : readers)
        if (name == reader.name)
            return &reader;
    return nullptr;
}

QString extensionOf(const Reader& reader)
{
    const QString name = reader.name;
    return name == "jet" ? ".mdb" : name == "vcard" ? ".vcf" : name == "icalendar" ? ".ics" : ".bin";
}

void setInputNumber(int number)
{
    inputNumber = number;
}
