#include "platform/base/Files.h"
#include "platform/jet/JetBytes.h"
#include "platform/jet/JetCatalog.h"
#include "platform/jet/JetReader.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QRandomGenerator>

namespace {

using enum JetType;

QString write(const JetTable& table, const QString& password = {})
{
    JetCatalog catalog(homePath("a;b.mdb"), password);
    catalog.append(table);
    return catalog.path();
}

JetTable readBack(const QString& path)
{
    const JetReader reader(path);
    return reader.read(reader.definitions().at(0));
}

QString exported(const QString& path, const QString& table)
{
    return outputOf("mdb-export", {"-T", "%Y-%m-%d %H:%M:%S", "-b", "hex", path, table});
}

/// A text in which a piece that is lost, doubled or out of place shows.
QString countingText(int length)
{
    QString text;
    for (int number = 0; text.size() < length; ++number)
        text += QString::number(number) + ' ';
    return text.first(length);
}

JetTable notes(int count)
{
    JetTable table{"Notes", {{"ID", Long}, {"Title", Text, 50}, {"Text", Memo}}};
    for (int id = 0; id < count; ++id)
        table.rows.push_back({id, countingText(id % 50), countingText(id % 7 * 500)});
    return table;
}

TEST(JetFile, HeaderHasTheKnownBytes)
{
    const JetHeader header(Date().addDays(46'000).addMinutes(15 * 60), {});
    EXPECT_EQ(header.accountKey(), 0x03800760);
    EXPECT_EQ(header.toPage().mid(0x18, 8).toHex(), "b56e03626009c255");
    EXPECT_EQ(header.toPage().mid(0x42, 8).toHex(), "3648ec37edf79cfa");
}

TEST(JetFile, AnotherReaderGetsEveryType)
{
    const QString path = write(
        {"All Types",
         {{"Yes", Boolean}, {"B", Byte}, {"I", Integer}, {"L", Long}, {"When", DateTime}, {"Ж", Text, 2}, {"M", Memo}},
         {{true, 200, -3, 259'200, at("2024-03-15 09:30:05"), QString("Zoë 日本"), QString("a \"b\"")},
          {false, {}, {}, {}, {}, {}, {}}}});

    EXPECT_EQ(outputOf("mdb-tables", {"-1", path}), "All Types\n");
    EXPECT_EQ(exported(path, "All Types"), "Yes,B,I,L,When,Ж,M\n"
                                           "1,200,-3,259200,\"2024-03-15 09:30:05\",\"Zoë 日本\",\"a \"\"b\"\"\"\n"
                                           "0,,,,,,\n");
    EXPECT_EQ(exported(path, "MSysACEs").count('\n'), 1 + 16 + 2);
}

TEST(JetFile, AwkwardValuesComeBackExactly)
{
    JetTable table{"Values", {{"When", DateTime}, {"Text", Text, 10}, {"Memo", Memo}, {"Bytes", Ole}}};
    table.rows = {{{}, {}, {}, {}},
                  {at("1850-06-01 06:00"), QString(""), QString(""), QByteArray("")},
                  {at("9999-12-31 23:59:59"), QString("😀"), QString::fromUtf8("a\0b", 3), QByteArray("\0\xFF", 2)}};
    for (const int length : {32, 33, 2038, 2039, 4072, 4073, 100'000})
        table.rows.push_back({Date(), QString("x"), countingText(length), countingText(2 * length - 1).toUtf8()});

    EXPECT_TRUE(readBack(write(table)).rows == table.rows);
}

TEST(JetFile, LeadingByteOrderMarkIsDropped)
{
    const JetTable table = readBack(write({"T", {{"Text", Text, 9}}, {{QChar::ByteOrderMark + QString("Жук")}}}));
    EXPECT_EQ(std::get<QString>(table.rows[0][0]), "Жук");
}

TEST(JetFile, ColumnsGrowWithTheirValues)
{
    const JetTable table = readBack(write({"T",
                                           {{"Roomy", Text, 32}, {"Tight", Text, 2}, {"Long", Text, 255}},
                                           {{QString("a"), QString("Marie"), countingText(256)}}}));
    EXPECT_EQ(table.columns[0].width, 32);
    EXPECT_EQ(table.columns[1].width, 5);
    EXPECT_EQ(table.columns[2].type, Memo);
}

TEST(JetFile, NoRowIsTooLarge)
{
    JetTable table{"Wide", {}, {{}, {}}};
    for (int column = 0; column < 200; ++column) {
        table.columns.push_back({"Column " + QString::number(column), Text, 255});
        table.rows[0].emplace_back(countingText(column % 2 ? 255 : 0));
        table.rows[1].emplace_back(countingText(30));
    }
    const QString path = write(table);

    EXPECT_TRUE(readBack(path).rows == table.rows);
    EXPECT_EQ(exported(path, "Wide").count(countingText(255)), 100);
}

TEST(JetFile, TableOfThousandsOfPages)
{
    const JetTable table = notes(6000);
    const QString path = write(table);

    EXPECT_TRUE(readBack(path).rows == table.rows);
    EXPECT_EQ(exported(path, "Notes").count('\n'), 6001);
}

TEST(JetFile, ExistingFileIsNeverReplaced)
{
    writeTextFile(homePath("old.mdb"), "precious");
    EXPECT_EQ(errorOf([] { JetCatalog{homePath("old.mdb")}; }).number(), errorNumber::fileExists);
    EXPECT_EQ(readFile(homePath("old.mdb")), "precious");
    EXPECT_FALSE(isJetFile(homePath("old.mdb")));
}

TEST(JetFile, PasswordIsTakenLiterally)
{
    const QString path = write(notes(1), "a;b=\"ü\"");

    EXPECT_TRUE(isJetFile(path));
    EXPECT_EQ(errorOf([&] { JetReader{path}; }).number(), errorNumber::permissionDenied);
    EXPECT_EQ(errorOf([&] { JetReader(path, "a"); }).number(), errorNumber::permissionDenied);
    EXPECT_NE(JetReader(path, "a;b=\"ü\"").definition("NOTES"), nullptr);
}

TEST(JetFile, DamageIsAnErrorAndNotAShorterTable)
{
    const QString path = write(notes(200));
    const QByteArray sound = readFile(path);
    const auto pageWith = [&](const QByteArray& owner) {
        qsizetype start = jet::pageSize;
        while (sound.mid(start, 1) + sound.mid(start + 4, 4) != '\1' + owner)
            start += jet::pageSize;
        return start;
    };
    const auto without = [&](qsizetype page) {
        return QByteArray(sound).replace(page, jet::pageSize, QByteArray(jet::pageSize, '\0'));
    };

    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"cut inside a page", sound.chopped(100)},
        {"cut between pages", sound.first(20 * jet::pageSize)},
        {"a page of rows is lost", without(pageWith({"\6\0\0\0", 4}))},
        {"a page of memos is lost", without(pageWith("LVAL"))},
    };
    for (const auto& [name, bytes] : cases) {
        replaceFile(path, bytes);
        EXPECT_EQ(errorOf([&] { readBack(path); }).number(), errorNumber::badFileFormat) << name;
    }
}

TEST(JetFile, MutatedFilesAreReadOrRefused)
{
    const QString path = write(notes(12));
    const QByteArray sound = readFile(path);
    QRandomGenerator random(1);
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        QByteArray bytes = sound;
        for (int change = 0; change < 12; ++change) {
            const int page = random.bounded(int(bytes.size() / jet::pageSize));
            bytes[page * jet::pageSize + random.bounded(128)] = char(random.generate());
        }
        replaceFile(path, bytes);
        try {
            const JetReader reader(path);
            for (const JetTable& table : reader.definitions())
                reader.read(table);
        } catch (const Error&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

} // namespace
