#include "tools/reliability/Mutations.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Schema.h"
#include "ZuduIO/CZuduIO.h"
#include "ZuduIO/import/DelimitedText.h"
#include "platform/base/Date.h"
#include "platform/base/Files.h"
#include "platform/jet/JetCatalog.h"
#include "platform/jet/JetReader.h"
#include "platform/outlook/OutlookFolder.h"
#include "tools/reliability/Children.h"
#include "zudu/printing/engine/Markup.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// A reader of one kind of outside file, with the sound inputs that its mutations start from.
struct Reader {
    const char* name;
    const char* label;
    std::vector<QByteArray> (*seeds)(const QString& work);
    /// Reads an input, which is also in the file `input`; throws an Error when it refuses it.
    void (*read)(const QByteArray& bytes, const QString& input, const QString& work);
};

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

/// The number of the input being read.
int inputNumber = 0;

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

const Reader* readerNamed(const QString& name)
{
    if (name == selfCheck.name)
        return &selfCheck;
    for (const Reader& reader : readers)
        if (name == reader.name)
            return &reader;
    return nullptr;
}

/// A few changes of the kinds that damaged and hostile files show: bytes changed, lost, added or repeated, and a
/// file cut short.
QByteArray mutated(QByteArray bytes, QRandomGenerator& random, bool paged)
{
    static const char interesting[] = {'"', ',',  '\t', '\r', '\n', '\0',   ' ',    ':',    ';',    '=',    '<', '>',
                                       '/', '\\', '#',  '-',  '9',  '\x7F', '\x80', '\xC3', '\xEF', '\xFF', 'a'};
    for (int change = random.bounded(1, 9); change > 0 && !bytes.isEmpty(); --change) {
        const int at = random.bounded(int(bytes.size()));
        switch (random.bounded(paged ? 10 : 8)) {
        case 0:
            bytes.insert(at, interesting[random.bounded(int(sizeof interesting))]);
            break;
        case 1:
            bytes.remove(at, random.bounded(1, 16));
            break;
        case 2:
            if (random.bounded(4) == 0)
                bytes.truncate(at);
            break;
        case 3:
            bytes.insert(at, bytes.mid(random.bounded(int(bytes.size())), random.bounded(1, 64)));
            break;
        case 4:
            bytes[at] = interesting[random.bounded(int(sizeof interesting))];
            break;
        case 5: {
            // A number's bytes at their largest or smallest.
            const char extreme = random.bounded(2) ? '\xFF' : '\0';
            for (int offset = 0; offset < 4 && at + offset < bytes.size(); ++offset)
                bytes[at + offset] = extreme;
            break;
        }
        case 8:
        case 9: {
            // Where the structure of a page is: its first bytes.
            constexpr int pageSize = 4096;
            const int page = random.bounded(std::max(1, int(bytes.size() / pageSize)));
            const int offset = page * pageSize + random.bounded(128);
            if (offset < bytes.size())
                bytes[offset] = char(random.generate());
            break;
        }
        default:
            bytes[at] = char(random.bounded(256));
        }
    }
    return bytes;
}

QString extensionOf(const Reader& reader)
{
    const QString name = reader.name;
    return name == "jet" ? ".mdb" : name == "vcard" ? ".vcf" : name == "icalendar" ? ".ics" : ".bin";
}

} // namespace

int mutateInputs(const QStringList& arguments)
{
    const Reader* reader = readerNamed(arguments.value(0));
    const int first = arguments.value(1).toInt();
    const int end = arguments.value(2).toInt();
    const auto limit = std::chrono::milliseconds(arguments.value(3).toInt());
    const QString work = arguments.value(4);
    if (!reader || !QDir().mkpath(work))
        return 2;

    const std::vector<QByteArray> seeds = reader->seeds(work);
    const QString input = work + "/input" + extensionOf(*reader);

    // A watchdog: an input that takes too long ends the process, which the parent counts as a hang.
    std::atomic<Clock::rep> startedAt{0};
    std::atomic<int> current{-1};
    std::thread([&] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const Clock::rep started = startedAt.load();
            if (started != 0 && Clock::now() - Clock::time_point(Clock::duration(started)) > limit) {
                std::printf("hang %d\n", current.load());
                std::fflush(stdout);
                _exit(3);
            }
        }
    }).detach();

    for (int number = first; number < end; ++number) {
        QRandomGenerator random(quint32(number) * 2654435761u + quint32(qHash(QByteArray(reader->name))));
        const QByteArray& seed = seeds[std::size_t(number) % seeds.size()];
        const QByteArray bytes = mutated(seed, random, QByteArrayView(reader->name) == "jet");
        replaceFile(input, bytes);
        std::printf("at %d\n", number);
        std::fflush(stdout);
        current = inputNumber = number;
        startedAt = Clock::now().time_since_epoch().count();
        bool read = true;
        try {
            reader->read(bytes, input, work);
        } catch (const Error&) {
            read = false;
        }
        startedAt = 0;
        std::puts(read ? "read" : "refused");
    }
    std::puts("done");
    std::fflush(stdout);
    return 0;
}

Findings mutationRuns(int count, int timeLimitMs, const QString& folder, bool onlySelfCheck)
{
    struct Progress {
        const Reader* reader;
        int next = 0;
        int read = 0;
        int refused = 0;
        int crashes = 0;
        int hangs = 0;
        int sanitizerReports = 0;
        bool finished = false;
    };
    std::vector<Progress> progress;
    if (onlySelfCheck)
        progress.push_back({&selfCheck});
    else
        for (const Reader& reader : readers)
            progress.push_back({&reader});
    const QString findings = folder + "/findings";
    QDir().mkpath(findings);

    for (;;) {
        std::vector<Progress*> running;
        std::vector<QStringList> tasks;
        for (Progress& reader : progress) {
            if (reader.finished)
                continue;
            running.push_back(&reader);
            tasks.push_back({"mutate", reader.reader->name, QString::number(reader.next), QString::number(count),
                             QString::number(timeLimitMs), folder + "/" + reader.reader->name});
        }
        if (tasks.empty())
            break;
        const std::vector<ChildOutput> outputs = runTogether(tasks, 4 * 3600 * 1000);
        for (std::size_t at = 0; at < running.size(); ++at) {
            Progress& reader = *running[at];
            const ChildOutput& output = outputs[at];
            int last = reader.next - 1;
            bool done = false;
            for (const QByteArray& line : output.lines) {
                const QList<QByteArray> words = line.split(' ');
                if (words[0] == "at") {
                    last = words.value(1).toInt();
                } else {
                    done = done || words[0] == "done";
                    reader.read += words[0] == "read";
                    reader.refused += words[0] == "refused";
                }
            }
            const bool sanitizer = output.errors.contains("Sanitizer") || output.errors.contains("runtime error:");
            if (done && output.exitCode == 0 && !output.crashed) {
                reader.finished = true;
                continue;
            }
            const QString kind = sanitizer ? "sanitizer" : output.exitCode == 3 ? "hang" : "crash";
            (sanitizer ? reader.sanitizerReports : output.exitCode == 3 ? reader.hangs : reader.crashes) += 1;
            const QString name = QString("%1/%2-%3-%4").arg(findings, reader.reader->name, kind).arg(last);
            QFile::copy(folder + "/" + reader.reader->name + "/input" + extensionOf(*reader.reader),
                        name + extensionOf(*reader.reader));
            writeTextFile(name + ".log", QString::fromUtf8(output.errors.right(20'000)));
            std::fprintf(stderr, "%s: %s at input %d, kept in %s\n", reader.reader->name, qUtf8Printable(kind), last,
                         qUtf8Printable(name));
            // A leak is reported once all inputs are done; otherwise the next input takes over.
            // A child that fails before its first input would fail again.
            reader.finished = done || last < reader.next || last + 1 >= count;
            reader.next = last + 1;
        }
    }

    Findings table;
    for (const Progress& reader : progress) {
        const int faults = reader.crashes + reader.hangs + reader.sanitizerReports;
        table.push_back({QString("%1: %2 mutated inputs (%3 read, %4 refused)")
                             .arg(reader.reader->label)
                             .arg(count)
                             .arg(reader.read)
                             .arg(reader.refused),
                         QString("%1 crashes, %2 hangs, %3 sanitizer reports")
                             .arg(reader.crashes)
                             .arg(reader.hangs)
                             .arg(reader.sanitizerReports),
                         "none", faults == 0});
    }
    return table;
}
