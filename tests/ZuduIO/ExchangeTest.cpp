#include "tests/ZuduIO/ExchangeTest.h"

#include "tests/support/Home.h"

#include <QJsonDocument>

const QStringList ExchangeTest::awkwardTexts = {
    "plain",
    "comma, \"quoted\" and 'single'",
    "\"begins with a quote",
    "tab\there",
    "two\r\nlines\nand\rmore",
    "<b>mark-up</b> & ampersand",
    "Ærøskøbing 東京 Москва 😀",
    "",
};

std::shared_ptr<CContact> ExchangeTest::addContact(const QString& text) const
{
    auto contact = session->require(session->CreateContact());
    contact->SetFolderID(folderID("Contacts"));
    contact->SetLastName("Last " + text);
    contact->SetFirstName("First " + text);
    contact->SetCompany(text);
    contact->SetEmail("ann@example.com");
    contact->SetPhone("(555) 123#4");
    contact->SetNotes(text);
    contact->SetBirthDate(at("1980-02-29"));
    EXPECT_TRUE(contact->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
    return contact;
}

void ExchangeTest::expectAwkwardContactsIn(int folderID,
                                           const std::function<void(const CContact&, const QString& text)>& more) const
{
    CContacts back;
    ASSERT_TRUE(session->LoadContacts4Folder(back, folderID));
    ASSERT_EQ(back.Count(), awkwardTexts.size());
    for (const QString& text : awkwardTexts) {
        const auto contact = std::ranges::find(back, "Last " + text, &CContact::LastName);
        ASSERT_NE(contact, back.end()) << qUtf8Printable(text);
        EXPECT_EQ((*contact)->Company(), text);
        EXPECT_EQ((*contact)->Notes(), text);
        EXPECT_EQ((*contact)->BirthDate(), at("1980-02-29"));
        more(**contact, text);
    }
}

bool ExchangeTest::exportFolder(const QString& name, const QString& path, EXPORT_FILE_FORMAT format) const
{
    CZuduIO io;
    EXPECT_TRUE(io.Connect2Session(session));
    const bool exported = io.ExportFolder2File(*folder(name), path, format);
    EXPECT_FALSE(io.GetErrorFlag() && exported);
    return exported;
}

CZuduIO ExchangeTest::importInto(const QString& folderName, const QString& path, IMPORT_FILE_FORMAT format,
                                 const std::vector<std::pair<QString, QString>>& pairs) const
{
    CZuduIO io;
    io.Connect2Session(session);
    for (const auto& [destination, source] : pairs)
        io.AddFieldMap(destination, source);
    EXPECT_TRUE(io.ImportFile2Folder(*folder(folderName), path, format)) << qUtf8Printable(io.GetEntireErrorDesc());
    return io;
}

QJsonArray ExchangeTest::pythonCsv(const QString& path, const QString& delimiter)
{
    const QString script = "import csv, json, sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                           "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n";
    return QJsonDocument::fromJson(outputOf("python3", {"-c", script, path, delimiter}).toUtf8()).array();
}

QJsonArray ExchangeTest::pythonHtml(const QString& path)
{
    const QString script = "import html.parser, json, sys\n"
                           "class Cells(html.parser.HTMLParser):\n"
                           "    rows = []\n"
                           "    cell = None\n"
                           "    def handle_starttag(self, tag, attrs):\n"
                           "        if tag == 'tr': self.rows.append([])\n"
                           "        if tag == 'td': self.cell = ''\n"
                           "    def handle_endtag(self, tag):\n"
                           "        if tag == 'td': self.rows[-1].append(self.cell); self.cell = None\n"
                           "    def handle_data(self, data):\n"
                           "        if self.cell is not None: self.cell += data\n"
                           "parser = Cells(convert_charrefs=True)\n"
                           "parser.feed(open(sys.argv[1], encoding='ascii', newline='').read())\n"
                           "parser.close()\n"
                           "print(json.dumps(parser.rows))\n";
    return QJsonDocument::fromJson(outputOf("python3", {"-c", script, path}).toUtf8()).array();
}

std::vector<QStringList> recordsOf(const QJsonArray& records)
{
    std::vector<QStringList> rows;
    for (const QJsonValue& record : records) {
        QStringList row;
        for (const QJsonValue& field : record.toArray())
            row += field.toString();
        rows.push_back(row);
    }
    return rows;
}
