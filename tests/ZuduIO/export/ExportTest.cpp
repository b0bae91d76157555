#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduIO/export/ExportWriter.h"
#include "platform/base/Files.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/Home.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/resource.h>

#include <csignal>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ExportTest : public ExchangeTest {
protected:
    void addTask(const QString& name, Date start, Date due, int completed) const
    {
        auto task = session->require(session->CreateTask());
        task->SetFolderID(folderID("Tasks"));
        task->SetName(name);
        task->SetStartDate(start);
        task->SetDueDate(due);
        task->SetCompleted(completed);
        ASSERT_TRUE(task->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
    }

    static QByteArray bytesOf(const QString& path) { return readFile(path); }
};

TEST_F(ExportTest, CsvAndTextKeepEveryValueForPythonsReader)
{
    for (const QString& text : awkwardTexts)
        addContact(text);
    const struct {
        EXPORT_FILE_FORMAT format;
        QString delimiter;
    } formats[] = {{EXP_FORMAT_CSV, ","}, {EXP_FORMAT_TEXT, "\t"}};
    for (const auto& [format, delimiter] : formats) {
        const QString path = homePath("contacts.out");
        ASSERT_TRUE(exportFolder("Contacts", path, format));
        const std::vector<QStringList> rows = recordsOf(pythonCsv(path, delimiter));
        ASSERT_EQ(rows.size(), size_t(awkwardTexts.size() + 1)) << format;
        EXPECT_EQ(rows[0].size(), 41);
        EXPECT_EQ(rows[0][1], "Last Name");
        EXPECT_EQ(rows[0][40], "Date Last Update");
        for (qsizetype i = 0; i < awkwardTexts.size(); ++i) {
            // The export's order is the folder's: by last name.
            const auto row =
                std::ranges::find(rows, "Last " + awkwardTexts[i], [](const QStringList& r) { return r.value(1); });
            ASSERT_NE(row, rows.end()) << qUtf8Printable(awkwardTexts[i]);
            EXPECT_EQ(row->size(), 41);
            EXPECT_EQ(row->value(17), awkwardTexts[i]);
            EXPECT_EQ(row->value(36), awkwardTexts[i]);
            EXPECT_EQ(row->value(6), "2/29/1980");
            EXPECT_EQ(row->value(34), "");
        }
    }
}

TEST_F(ExportTest, TextQuotesOnlyWhatWouldBreakItsLines)
{
    EXPECT_EQ(textField("plain, with \"inner\" quotes"), "plain, with \"inner\" quotes");
    EXPECT_EQ(textField("\"begins"), "\"\"\"begins\"");
    EXPECT_EQ(textField("a\tb"), "\"a\tb\"");
    EXPECT_EQ(textField("a\r\nb \"c\""), "\"a\r\nb \"\"c\"\"\"");
    // Readers end a line at a carriage return alone too.
    EXPECT_EQ(textField("a\rb"), "\"a\rb\"");
    EXPECT_EQ(textField("a\nb"), "\"a\nb\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csvField(""), "\"\"");
}

TEST_F(ExportTest, CsvWritesNumbersBareAndTaskDatesMonthFirst)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    addTask("Plan", at("2024-03-04 09:00"), Date(), 100);
    const QString path = homePath("tasks.csv");
    ASSERT_TRUE(exportFolder("Tasks", path, EXP_FORMAT_CSV));
    const QStringList lines = QString::fromUtf8(bytesOf(path)).split("\r\n");
    EXPECT_EQ(lines[0], "\"Category\",\"Name\",\"Description\",\"AssignedTo\",\"StartDate\",\"DueDate\",\"Priority\","
                        "\"Status\",\"Completed\",\"DateCompleted\",\"DateLastUpdate\"");
    EXPECT_THAT(lines[1].toStdString(), HasSubstr("\"Plan\",\"\",\"\",\"03.04.2024\",\"\","));
    EXPECT_THAT(lines[1].toStdString(), HasSubstr(",100,\"\","));
    EXPECT_EQ(lines[2], "");
}

TEST_F(ExportTest, PageEscapesEveryValueForAnHtmlParser)
{
    for (const QString& text : awkwardTexts)
        addContact(text);
    const QString path = homePath("contacts.htm");
    ASSERT_TRUE(exportFolder("Contacts", path, EXP_FORMAT_HTML));

    const QByteArray bytes = bytesOf(path);
    EXPECT_TRUE(bytes.startsWith("<html>\r\n<body>Contacts\r\n<table width=100% border=1>\r\n<tr><td>Category</td>"));
    EXPECT_TRUE(bytes.endsWith("</table>\r\n</body>\r\n</html>"));
    EXPECT_EQ(bytes.count("</tr><tr>"), awkwardTexts.size() - 1) << "all contact rows stand on one line";

    const std::vector<QStringList> rows = recordsOf(pythonHtml(path));
    ASSERT_EQ(rows.size(), size_t(awkwardTexts.size() + 1));
    for (qsizetype i = 0; i < awkwardTexts.size(); ++i) {
        const auto row =
            std::ranges::find(rows, "Last " + awkwardTexts[i], [](const QStringList& r) { return r.value(1); });
        ASSERT_NE(row, rows.end()) << qUtf8Printable(awkwardTexts[i]);
        EXPECT_EQ(row->value(17), awkwardTexts[i]);
        EXPECT_EQ(row->value(15), "ann@example.com");
        EXPECT_EQ(row->value(13), "(555) 123#4");
        EXPECT_EQ(row->value(6), "02/29/1980");
    }
}

TEST_F(ExportTest, PageOfOtherKindsHasTwoLinesPerItem)
{
    for (const char* text : {"Tea <now>", "Walk & talk"}) {
        auto alarm = session->require(session->CreateAlarm());
        alarm->SetFolderID(folderID("Alarms"));
        alarm->SetText(text);
        alarm->SetStartDate(at("2024-05-31 10:00"));
        alarm->SetReminder(-1);
        ASSERT_TRUE(alarm->Save());
    }
    const QString path = homePath("alarms.htm");
    ASSERT_TRUE(exportFolder("Alarms", path, EXP_FORMAT_HTML));
    const QStringList lines = QString::fromUtf8(bytesOf(path)).split("\r\n");
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[1], "<body>Alarms<br>");
    EXPECT_EQ(lines[3], "<tr><td>Category</td><td>Text</td><td>Start Date</td><td>Reminder</td>"
                        "<td>Date Last Update</td></tr>");
    EXPECT_EQ(lines[4], "<tr>");
    EXPECT_THAT(lines[5].toStdString(), HasSubstr("<td></td><td>Tea &lt;now&gt;</td><td>5/31/2024 10:00:00 AM</td>"
                                                  "<td>-1</td>"));
    EXPECT_EQ(lines[10], "</html>");
}

TEST_F(ExportTest, XmlIsWellFormedForAnyTextAndReadsBack)
{
    for (const QString& text : awkwardTexts + QStringList{QString("bell\x07 and NUL") + QChar(0) + "!"})
        addContact(text);
    const QString path = homePath("contacts.xml");
    ASSERT_TRUE(exportFolder("Contacts", path, EXP_FORMAT_XML));
    outputOf("xmllint", {"--noout", path});
    const QString company = outputOf(
        "xmllint", {"--xpath", "string(/Contacts/Contact[LastName='Last <b>mark-up</b> & ampersand']/Company)", path});
    EXPECT_EQ(company, "<b>mark-up</b> & ampersand\n");
    const QString script =
        "import sys, xml.etree.ElementTree as T\n"
        "root = T.parse(sys.argv[1]).getroot()\n"
        "print(root.tag, len(root), [e.tag for e in root[0]][33:36], root[0].find('BirthDate').text)";
    EXPECT_EQ(
        outputOf("python3", {"-c", script, path}).trimmed(),
        QString("Contacts %1 ['WorkURL', 'LastMeetingDate', 'ReferredBy'] 02/29/1980").arg(awkwardTexts.size() + 1));

    // Every line end, blank and tab comes back from a standard reader as it was stored.
    const QString notes = "import sys, json, xml.etree.ElementTree as T\n"
                          "root = T.parse(sys.argv[1]).getroot()\n"
                          "print(json.dumps([[c.findtext('LastName'), c.findtext('Notes')] for c in root]))";
    QMap<QString, QString> notesOf;
    for (const QJsonValue pair : QJsonDocument::fromJson(outputOf("python3", {"-c", notes, path}).toUtf8()).array())
        notesOf[pair[0].toString()] = pair[1].toString();
    ASSERT_EQ(notesOf.size(), awkwardTexts.size() + 1);
    for (const QString& text : awkwardTexts)
        EXPECT_EQ(notesOf.value("Last " + text), text);
}

TEST_F(ExportTest, AnEmptyFolderGivesTheHeadersAlone)
{
    const struct {
        EXPORT_FILE_FORMAT format;
        QByteArray content;
    } cases[] = {
        {EXP_FORMAT_TEXT, "Category\tText\tStartDate\tReminder\tDateLastUpdate\r\n"},
        {EXP_FORMAT_XML, "<?xml version=\"1.0\"?><Alarms></Alarms>\n"},
    };
    for (const auto& [format, content] : cases) {
        ASSERT_TRUE(exportFolder("Alarms", homePath("empty"), format));
        EXPECT_EQ(QString::fromUtf8(bytesOf(homePath("empty"))), QString::fromUtf8(content));
    }
}

TEST_F(ExportTest, FolderZeroMeansEveryFolderOfTheKind)
{
    addNote("In Notes");
    auto other = session->require(session->CreateNote());
    other->SetFolderID(addFolder("Ideas", FT_Notes));
    other->SetTitle("In Ideas");
    ASSERT_TRUE(other->Save());

    CFolder all = *folder("Notes");
    all.SetID(0);
    CZuduIO io;
    io.Connect2Session(session);
    const QString path = homePath("notes.txt");
    ASSERT_TRUE(io.ExportFolder2File(all, path, EXP_FORMAT_TEXT));
    EXPECT_EQ(QString::fromUtf8(bytesOf(path)).count("\r\n"), 3);
    ASSERT_TRUE(io.ExportFolder2File(*folder("Ideas"), path, EXP_FORMAT_TEXT));
    EXPECT_EQ(QString::fromUtf8(bytesOf(path)).split("\r\n").value(1).section('\t', 1, 1), "In Ideas");
}

TEST_F(ExportTest, ProgressCountsTheItemsBeforeThePresentOne)
{
    for (int i = 0; i < 8; ++i)
        addNote(QString::number(i));
    CZuduIO io;
    io.Connect2Session(session);
    ASSERT_TRUE(io.ExportFolder2File(*folder("Notes"), homePath("n.csv"), EXP_FORMAT_CSV));
    EXPECT_EQ(io.ExportCompletionPercent(), 88);
}

TEST_F(ExportTest, FormatsWithoutWriterFailWithoutAnError)
{
    CZuduIO io;
    io.Connect2Session(session);
    EXPECT_FALSE(io.ExportFolder2File(*folder("Alarms"), homePath("a"), EXP_FORMAT_OUTLOOK));
    EXPECT_FALSE(io.GetErrorFlag());
    EXPECT_EQ(io.GetEntireErrorDesc(), "[] Error: 0 - ");
}

TEST_F(ExportTest, FailedWritesAreReportedAndLeaveTheOldFile)
{
    for (int i = 0; i < 300; ++i)
        addContact(QString(200, QChar('x')) + QString::number(i));
    const QString path = homePath("old.csv");
    writeTextFile(path, "what was there");

    CZuduIO io;
    io.Connect2Session(session);
    EXPECT_FALSE(io.ExportFolder2File(*folder("Contacts"), homePath("missing/new.csv"), EXP_FORMAT_CSV));
    EXPECT_EQ(io.GetErrorProcedure(), "ExportContacts2CSV");
    EXPECT_NE(io.GetErrorCode(), 0);

    // A full disk, as far as this process can tell.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 16 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool exported = io.ExportFolder2File(*folder("Contacts"), path, EXP_FORMAT_XML);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(exported);
    EXPECT_EQ(io.GetErrorProcedure(), "ExportContacts2XML");
    EXPECT_EQ(readTextFile(path), "what was there");
    EXPECT_THAT(QDir(homePath()).entryList({"old.csv*"}, QDir::Files | QDir::Hidden), ElementsAre("old.csv"));
}

TEST_F(ExportTest, AFailedLoadPassesOnTheSessionsError)
{
    const std::shared_ptr<CFolder> notes = folder("Notes");
    database().execute("DROP TABLE Notes");
    CZuduIO io;
    io.Connect2Session(session);
    EXPECT_FALSE(io.ExportFolder2File(*notes, homePath("n.txt"), EXP_FORMAT_TEXT));
    EXPECT_TRUE(io.GetErrorDescription().startsWith("CSession->")) << qUtf8Printable(io.GetErrorDescription());
    EXPECT_EQ(io.GetErrorProcedure(), session->GetErrorProcedure());
    EXPECT_EQ(io.GetErrorCode(), session->GetErrorCode());
    EXPECT_FALSE(QFile::exists(homePath("n.txt")));
}

TEST_F(ExportTest, LookupsMatchNamesExactly)
{
    const int work = addCategory("Work");
    CZuduIO io;
    io.Connect2Session(session);
    EXPECT_EQ(io.GetCategoryID("Work"), work);
    EXPECT_EQ(io.GetCategoryID("work"), -1);
    EXPECT_EQ(io.GetCategoryID("Work "), -1);
    EXPECT_EQ(io.GetCategoryName(work), "Work");
    EXPECT_EQ(io.GetCategoryName(-1), "");
    EXPECT_EQ(io.GetStatusName(0), "");
    EXPECT_EQ(io.GetContactName(0), "");
    EXPECT_EQ(io.GetContactName(addContact("Lee")->ID()), "Last Lee, First Lee");
    EXPECT_EQ(CZuduIO::IsValidDate(at("1800-01-01")), at("1800-01-01"));
    EXPECT_EQ(CZuduIO::IsValidDate(at("3000-01-01")), at("3000-01-01"));
    EXPECT_EQ(CZuduIO::IsValidDate(at("1799-12-31")), Date());
}

TEST_F(ExportTest, FieldMapHoldsAHundredAndOnePairs)
{
    CZuduIO io;
    for (int i = 0; i < CZuduIO::fieldMapCapacity; ++i)
        io.AddFieldMap("Notes", QString::number(i));
    EXPECT_EQ(errorOf([&] { io.AddFieldMap("Notes", "one more"); }).number(), errorNumber::outOfRange);
}

} // namespace
