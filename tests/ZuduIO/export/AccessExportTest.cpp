#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/Files.h"
#include "platform/jet/JetCatalog.h"
#include "platform/jet/JetReader.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/Home.h"

#include <QFile>

namespace {

using testing::ElementsAre;

class AccessExportTest : public ExchangeTest {
protected:
    /// The rows of a table as mdbtools exports them, read by Python's csv module.
    static std::vector<QStringList> mdbRows(const QString& path, const QString& table)
    {
        const QString csv = homePath("exported.csv");
        writeTextFile(csv, outputOf("mdb-export", {"-T", "%Y-%m-%d %H:%M:%S", path, table}));
        return recordsOf(pythonCsv(csv, ","));
    }

    static JetTable readBack(const QString& path)
    {
        const JetReader reader(path);
        EXPECT_EQ(reader.definitions().size(), 1u);
        return reader.read(reader.definitions().at(0));
    }

    void addAlarm(const QString& text, int reminder, int category = -1) const
    {
        auto alarm = session->require(session->CreateAlarm());
        alarm->SetFolderID(folderID("Alarms"));
        alarm->SetText(text);
        alarm->SetStartDate(at("2024-05-31 10:00"));
        alarm->SetReminder(reminder);
        alarm->SetCategoryID(category);
        ASSERT_TRUE(alarm->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
    }
};

TEST_F(AccessExportTest, AnotherReaderGetsEveryContactValueWhole)
{
    for (const QString& text : awkwardTexts)
        addContact(text);
    auto wide = addContact("wide");
    wide->SetMI("Marie");
    wide->SetURL("https://example.com/" + QString(70, 'u'));
    wide->SetAddress(QString(300, 'a') + " end");
    ASSERT_TRUE(wide->Save());
    const QString path = homePath("a;b.mdb");
    ASSERT_TRUE(exportFolder("Contacts", path, EXP_FORMAT_ACCESS));

    EXPECT_EQ(outputOf("mdb-tables", {"-1", path}), "Contacts\n");
    const std::vector<QStringList> rows = mdbRows(path, "Contacts");
    ASSERT_EQ(rows.size(), size_t(awkwardTexts.size() + 2));
    ASSERT_EQ(rows[0].size(), 40);
    EXPECT_EQ(rows[0][0], "Last Name");
    EXPECT_EQ(rows[0][2], "MI");
    EXPECT_EQ(rows[0][39], "Date Last Update");
    EXPECT_FALSE(rows[0].contains("Category"));
    // mdb-export spells a character beyond the first 65,536 as "??"; our own reader shows that the file holds it.
    const auto beyondBmp = [](const QString& text) {
        return std::ranges::any_of(text, [](QChar c) { return c.isSurrogate(); });
    };
    for (const QString& text : awkwardTexts + QStringList{"wide"}) {
        if (beyondBmp(text))
            continue;
        const auto row = std::ranges::find(rows, "Last " + text, [](const QStringList& r) { return r.value(0); });
        ASSERT_NE(row, rows.end()) << qUtf8Printable(text);
        EXPECT_EQ(row->value(1), "First " + text);
        EXPECT_EQ(row->value(16), text);
        EXPECT_EQ(row->value(35), text);
        EXPECT_EQ(row->value(5), "1980-02-29 00:00:00");
        EXPECT_EQ(row->value(12), "(555) 123#4");
    }
    const auto row = std::ranges::find(rows, "Last wide", [](const QStringList& r) { return r.value(0); });
    EXPECT_EQ(row->value(2), "Marie");
    EXPECT_EQ(row->value(15), wide->URL());
    EXPECT_EQ(row->value(6), wide->Address());

    const JetTable table = readBack(path);
    for (const QString& text : awkwardTexts) {
        const auto row = std::ranges::find(table.rows, JetValue("Last " + text), [](const JetRow& r) { return r[0]; });
        ASSERT_NE(row, table.rows.end()) << qUtf8Printable(text);
        EXPECT_EQ(std::get<QString>((*row)[16]), text);
        EXPECT_EQ(std::get<Date>((*row)[5]), at("1980-02-29"));
    }
    // Empty texts stay empty texts; a missing date is null.
    const JetRow& stored = table.rows.at(0);
    EXPECT_EQ(table.columns[2].type, JetType::Text);
    EXPECT_EQ(table.columns[6].type, JetType::Memo);
    EXPECT_TRUE(std::holds_alternative<QString>(stored[table.indexOf("Suffix")]));
    EXPECT_TRUE(isNull(stored[table.indexOf("Anniversary")]));
}

TEST_F(AccessExportTest, OtherKindsWriteNumbersDatesAndNames)
{
    const int category = addCategory("Work");
    addAlarm("Month ahead", 43200, category);
    addAlarm("Half a year", 259200);
    auto task = session->require(session->CreateTask());
    task->SetFolderID(folderID("Tasks"));
    task->SetName("Plan");
    task->SetStartDate(at("2024-03-04 09:00"));
    task->SetCompleted(100);
    task->SetStatusID(1);
    task->SetPriority("High");
    ASSERT_TRUE(task->Save());
    auto contact = addContact("Ann");
    auto event = session->require(session->CreateEvent());
    event->SetFolderID(folderID("Calendar"));
    event->SetText("Dentist");
    event->SetStartDate(at("2024-03-04 09:00"));
    event->SetEndDate(at("2024-03-04 10:30"));
    event->SetContactID(contact->ID());
    ASSERT_TRUE(event->Save());

    const struct {
        const char* folder;
        const char* table;
        QStringList header;
        QString firstValues;
    } cases[] = {
        {"Alarms",
         "Alarms",
         {"Category", "Text", "StartDate", "Reminder", "DateLastUpdate"},
         "Work|Month ahead|2024-05-31 10:00:00|43200"},
        {"Tasks",
         "Tasks",
         {"Category", "Name", "Description", "AssignedTo", "StartDate", "DueDate", "Priority", "Status", "Completed",
          "DateCompleted", "DateLastUpdate"},
         "|Plan|||2024-03-04 09:00:00||High|" + session->GetTaskStatus(1)->Text + "|100|"},
        {"Calendar",
         "Events",
         {"Text", "Location", "Contact", "StartDate", "EndDate", "DateLastUpdate"},
         "Dentist||" + contact->FullName() + "|2024-03-04 09:00:00|2024-03-04 10:30:00"},
    };
    for (const auto& [name, table, header, firstValues] : cases) {
        const QString path = homePath(QString(name) + ".mdb");
        ASSERT_TRUE(exportFolder(name, path, EXP_FORMAT_ACCESS)) << name;
        const std::vector<QStringList> rows = mdbRows(path, table);
        ASSERT_GE(rows.size(), 2u) << name;
        EXPECT_EQ(rows[0], header);
        const QString first = firstValues.section('|', 1, 1);
        const auto row = std::ranges::find(rows, first, [](const QStringList& r) { return r.value(1); });
        ASSERT_NE(row, rows.end()) << name;
        EXPECT_EQ(row->mid(0, firstValues.count('|') + 1).join('|'), firstValues) << name;
    }
    EXPECT_THAT(
        mdbRows(homePath("Alarms.mdb"), "Alarms"),
        testing::Contains(testing::ElementsAre("", "Half a year", "2024-05-31 10:00:00", "259200", testing::_)));
}

TEST_F(AccessExportTest, AnEmptyFolderGivesItsEmptyTable)
{
    CZuduIO io;
    io.Connect2Session(session);
    io.SetExportCompletionPercent(7);
    const QString path = homePath("notes.mdb");
    ASSERT_TRUE(io.ExportFolder2File(*folder("Notes"), path, EXP_FORMAT_ACCESS));
    EXPECT_EQ(io.ExportCompletionPercent(), 7);
    EXPECT_THAT(mdbRows(path, "Notes"), ElementsAre(QStringList{"Category", "Title", "Text", "DateLastUpdate"}));
}

TEST_F(AccessExportTest, ProgressCountsTheItemsBeforeThePresentOne)
{
    for (const char* title : {"a", "b", "c"})
        addNote(title);
    CZuduIO io;
    io.Connect2Session(session);
    ASSERT_TRUE(io.ExportFolder2File(*folder("Notes"), homePath("n.mdb"), EXP_FORMAT_ACCESS));
    EXPECT_EQ(io.ExportCompletionPercent(), 67);
    EXPECT_EQ(readBack(homePath("n.mdb")).rows.size(), 3u);
}

TEST_F(AccessExportTest, AnExistingFileIsNeverReplaced)
{
    addNote("new");
    const QString path = homePath("old.mdb");
    writeTextFile(path, "precious");
    CZuduIO io;
    io.Connect2Session(session);
    EXPECT_FALSE(io.ExportFolder2File(*folder("Notes"), path, EXP_FORMAT_ACCESS));
    EXPECT_EQ(io.GetErrorProcedure(), "CreateMDBFile");
    EXPECT_EQ(io.GetErrorCode(), errorNumber::fileExists);
    EXPECT_EQ(readFile(path), "precious");
}

TEST_F(AccessExportTest, CreateMDBFileTakesNameAndPasswordLiterally)
{
    CZuduIO io;
    std::unique_ptr<JetCatalog> catalog;
    const QString path = homePath("x;Data Source=y.mdb");
    ASSERT_TRUE(io.CreateMDBFile(path, "pw;User ID=Admin", catalog));
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->path(), path);
    EXPECT_TRUE(isJetFile(path));
    EXPECT_FALSE(QFile::exists(homePath("y.mdb")));
    EXPECT_TRUE(JetReader(path, "pw;User ID=Admin").definitions().empty());
    EXPECT_EQ(errorOf([&] { JetReader(path, "pw"); }).number(), errorNumber::permissionDenied);

    EXPECT_FALSE(io.CreateMDBFile(path, {}, catalog));
    EXPECT_EQ(catalog, nullptr);
    EXPECT_EQ(io.GetErrorProcedure(), "CreateMDBFile");
}

} // namespace
