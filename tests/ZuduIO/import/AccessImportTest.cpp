#include "ZuduComponents/records/CAlarm.h"
#include "platform/base/Files.h"
#include "platform/jet/JetCatalog.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/Home.h"
#include "tests/support/JetCopy.h"

#include <QFile>

namespace {

using testing::ElementsAre;
using enum JetType;

class AccessImportTest : public ExchangeTest {
protected:
    static QString accessFile(const std::vector<JetTable>& tables, const QString& password = {})
    {
        JetCatalog catalog(homePath("in;put.mdb"), password);
        for (const JetTable& table : tables)
            catalog.append(table);
        return catalog.path();
    }

    static JetTable reminders()
    {
        return {"Reminders",
                {{"Title", Text, 20}, {"Minutes", Long}, {"When", DateTime}},
                {{QString("Call"), 43200, at("2024-06-02 09:15")}, {QString("Quiet"), {}, {}}}};
    }
};

TEST_F(AccessImportTest, OurOwnExportComesBackIntact)
{
    for (const QString& text : awkwardTexts)
        addContact(text);
    const QString path = homePath("contacts.mdb");
    ASSERT_TRUE(exportFolder("Contacts", path, EXP_FORMAT_ACCESS));
    const QStringList names = CZuduIO::sourceFieldNames(path, IMP_MDB);
    ASSERT_EQ(names.size(), 40);
    EXPECT_EQ(names.first(), "Last Name");

    const int target = addFolder("Back", FT_CONTACTS);
    const CZuduIO io = importInto("Back", path, IMP_MDB,
                                  {{"Last Name", "Last Name"},
                                   {"First Name", "First Name"},
                                   {"Company", "Company"},
                                   {"Notes", "Notes"},
                                   {"Birth Date", "Birth Date"},
                                   {"Anniversary", "Anniversary"}});
    EXPECT_EQ(io.ImportedItemsNo(), awkwardTexts.size());
    EXPECT_EQ(io.ErrorsItemsNo(), 0);
    expectAwkwardContactsIn(target,
                            [](const CContact& contact, const QString&) { EXPECT_EQ(contact.Anniversary(), Date()); });
}

TEST_F(AccessImportTest, TheFirstTableByNameGivesTypedValues)
{
    const QString path = accessFile({reminders(), {"Zebra", {{"Title", Text, 5}}, {{QString("not this")}}}});
    EXPECT_THAT(CZuduIO::sourceFieldNames(path, IMP_MDB), ElementsAre("Title", "Minutes", "When"));
    Clock::set(at("2024-06-01 12:00"));
    const CZuduIO io =
        importInto("Alarms", path, IMP_MDB, {{"Text", "Title"}, {"Reminder", "Minutes"}, {"Start Date", "When"}});
    EXPECT_EQ(io.ImportedItemsNo(), 2);
    EXPECT_THAT(rowsOf("SELECT ALA_Text, ALA_Reminder, ALA_StartDate FROM Alarms ORDER BY ALA_ID"),
                ElementsAre("Call|43200|2024-06-02 09:15:00", "Quiet|0|2024-06-01 12:00:00"));
}

TEST_F(AccessImportTest, ASourceThatCannotBeReadImportsNothing)
{
    const QString sound = accessFile({reminders()});
    const QByteArray bytes = readFile(sound);
    QFile::remove(sound);
    const QString locked = accessFile({reminders()}, "secret");
    replaceFile(homePath("cut.mdb"), bytes.chopped(100));
    replaceFile(homePath("short.mdb"), bytes.first(4 * 4096));
    writeTextFile(homePath("text.mdb"), "Title\r\nCall\r\n");

    const std::pair<QString, int> cases[] = {
        {homePath("missing.mdb"), errorNumber::fileNotFound},
        {homePath("text.mdb"), errorNumber::badFileFormat},
        {homePath("cut.mdb"), errorNumber::badFileFormat},
        {homePath("short.mdb"), errorNumber::badFileFormat},
        {locked, errorNumber::permissionDenied},
    };
    for (const auto& [path, number] : cases) {
        const QString source = path;
        CZuduIO io;
        io.Connect2Session(session);
        io.AddFieldMap("Text", "Title");
        EXPECT_FALSE(io.ImportFile2Folder(*folder("Alarms"), path, IMP_MDB)) << qUtf8Printable(path);
        EXPECT_EQ(io.GetErrorProcedure(), "OpenSourceRecordset");
        EXPECT_EQ(io.GetErrorCode(), number) << qUtf8Printable(io.GetEntireErrorDesc());
        EXPECT_FALSE(io.GetErrorDescription().isEmpty());
        EXPECT_EQ(io.ImportedItemsNo(), 0);
        EXPECT_EQ(errorOf([&] { CZuduIO::sourceFieldNames(source, IMP_MDB); }).number(), number);
    }
    EXPECT_EQ(rowCount("Alarms"), 0);
}

TEST_F(AccessImportTest, TheLaterAccessFormatIsNamedWithTheWayOut)
{
    const QString path = homePath("Budget.accdb");
    replaceFile(path, laterAccessFile());
    const QByteArray before = readFile(path);

    CZuduIO io;
    io.Connect2Session(session);
    io.AddFieldMap("Text", "Title");
    EXPECT_FALSE(io.ImportFile2Folder(*folder("Alarms"), path, IMP_MDB));
    EXPECT_EQ(io.GetErrorCode(), errorNumber::badFileFormat);
    const Error error = errorOf([&] { CZuduIO::sourceFieldNames(path, IMP_MDB); });
    for (const QString& description : {io.GetErrorDescription(), error.description()}) {
        EXPECT_THAT(description, HasText("Access 2007 and later (.accdb), which cannot be read"));
        EXPECT_THAT(description, HasText("save it as an Access 2002-2003 database (.mdb)"));
    }
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(rowCount("Alarms"), 0);
}

} // namespace
