#include "ZuduIO/import/DelimitedText.h"

#include "platform/base/Files.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QFile>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <cstdio>
#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QStringList namesOf(const SourceTable& table)
{
    QStringList names;
    for (const JetColumn& column : table.columns)
        names += column.name;
    return names;
}

/// Null as "NULL".
QStringList valuesOf(const JetRow& row)
{
    QStringList values;
    for (const JetValue& value : row)
        values += isNull(value) ? "NULL" : std::get<QString>(value);
    return values;
}

SourceTable csv(const QByteArray& bytes)
{
    return parseDelimitedText(bytes, ',');
}

TEST(DelimitedText, HeaderNames)
{
    const struct {
        const char* what;
        QByteArray header;
        QStringList names;
    } cases[] = {
        {"an empty middle piece", "a,,c", {"a", "_Empty0", "c"}},
        {"a comma first and last", ",a,", {"_Empty0", "a"}},
        {"a repeated name gets its column", "a,b,a", {"a", "b", "a2"}},
        {"blanks after the last comma", "a,b,   ", {"a", "b"}},
        {"quotes go, blanks stay", "\"Last Name\", First ,\"a,b\"", {"Last Name", " First ", "a,b"}},
        {"an empty quoted name", "\"\",x", {"_Empty0", "x"}},
        {"a blank line", "   \r\n1,2", {}},
        {"a semicolon beside other fields", "Name,\"Phone; Fax\"", {"Name", "Phone; Fax"}},
    };
    for (const auto& [what, header, names] : cases) {
        EXPECT_EQ(namesOf(csv(header + "\r\n")), names) << what;
        const QString path = homePath("h.csv");
        writeTextFile(path, QString::fromUtf8(header));
        EXPECT_EQ(delimitedFieldNames(path, ','), names) << what;
    }
}

TEST(DelimitedText, QuotedValuesKeepDelimitersQuotesAndLineBreaks)
{
    const SourceTable table = csv("a,b,c\r\n"
                                  "\"x, y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n"
                                  "plain \"inner\" quote,,\r\n"
                                  "1,2,3,4\n"
                                  "only\n"
                                  "\n");
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_THAT(valuesOf(table.rows[0]), ElementsAre("x, y", "say \"hi\"", "two\r\nlines"));
    EXPECT_THAT(valuesOf(table.rows[1]), ElementsAre("plain \"inner\" quote", "", "NULL"));
    EXPECT_THAT(valuesOf(table.rows[2]), ElementsAre("1", "2", "3"));
    EXPECT_THAT(valuesOf(table.rows[3]), ElementsAre("only", "NULL", "NULL"));
    EXPECT_THAT(valuesOf(table.rows[4]), ElementsAre("NULL", "NULL", "NULL"));
}

TEST(DelimitedText, TabsKeepCommas)
{
    const SourceTable table = parseDelimitedText("a\tb\n1,\"2\",3\t\"x\ty\"\n", '\t');
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_THAT(valuesOf(table.rows[0]), ElementsAre("1,\"2\",3", "x\ty"));
}

TEST(DelimitedText, SpreadsheetFilesOfAnyEncoding)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFName,City\r\nJos\xC3\xA9,K\xC3\xB6ln\r\n"},
        {"Windows-1252 with LF", "Name,City\nJos\xE9,K\xF6ln\n"},
        {"UTF-16 with a byte-order mark",
         QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"Name,City\r\nJosé,Köln"), 40)},
        {"no line end at all", "Name,City\rJos\xE9,K\xF6ln"},
    };
    for (const auto& [what, bytes] : cases) {
        const SourceTable table = csv(bytes);
        EXPECT_THAT(namesOf(table), ElementsAre("Name", "City")) << what;
        ASSERT_EQ(table.rows.size(), 1u) << what;
        EXPECT_THAT(valuesOf(table.rows[0]), ElementsAre(u"José", u"Köln")) << what;
    }
}

TEST(DelimitedText, LongValuesAreReadWhole)
{
    const QByteArray note(100 << 20, 'n');
    const SourceTable table = csv("Title,Notes\r\nlong,\"" + note + "\"\r\n");
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(std::get<QString>(table.rows[0][1]).size(), note.size());
}

TEST(DelimitedText, BadFilesGiveClearErrors)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "The file is empty"},
        {"only a byte-order mark", "\xEF\xBB\xBF", "The file is empty"},
        {"binary", QByteArray("PK\x03\x04\x00\x00\x08\x00", 8), "not a text file"},
        {"an unclosed quote", "a,b\r\n1,\"two\r\n3,4\r\n", "line 2 has no closing quote"},
        {"an unclosed quote after a value over two lines", "a,b\r\n\"x\r\ny\",1\r\n\"open,2\r\n",
         "line 4 has no closing quote"},
        {"separated by semicolons", "Name;Phone\r\nAnn;1\r\n", "appears to be separated by semicolons"},
        {"quoted and separated by semicolons", "\"Name\";\"Phone\"\r\n\"Ann\";\"1\"\r\n", "the import reads fields"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(errorOf([&] { csv(c.bytes); }).description().toStdString(), HasSubstr(c.error)) << c.what;
    EXPECT_THAT(namesOf(parseDelimitedText("Name;Phone\r\n", '\t')), ElementsAre("Name;Phone")) << "tabs are asked for";
    EXPECT_EQ(errorOf([] { readDelimitedText(homePath("missing.csv"), ','); }).number(), errorNumber::fileNotFound);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
constexpr bool addressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool addressSanitizer = false;
#endif

/// Lets this process map only `headroom` bytes more than it has mapped now.
void limitAddressSpace(rlim_t headroom)
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * rlim_t(sysconf(_SC_PAGESIZE)) + headroom;
    const rlimit limits{limit, limit};
    if (setrlimit(RLIMIT_AS, &limits) != 0)
        std::_Exit(3);
}

TEST(DelimitedTextDeathTest, AReadNeedsNoMoreMemoryThanTheFileHolds)
{
    if (addressSanitizer)
        GTEST_SKIP() << "the address sanitizer maps far more than any limit would allow";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString small = homePath("small.csv");
    writeTextFile(small, "Name,Phone\r\nAnn,1\r\n");
    // Beyond the size limit, and sparse: refused by its size, it is never read.
    const QString huge = homePath("huge.csv");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize((qint64(512) << 20) + 1));
    }
    const auto underLimit = [](const std::function<void()>& read) {
        limitAddressSpace(rlim_t(128) << 20);
        try {
            read();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            std::_Exit(1);
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(underLimit([&] {
                    if (readDelimitedText(small, ',').rows.size() != 1 || delimitedFieldNames(small, ',').size() != 2)
                        throw std::runtime_error("the small file was read wrong");
                }),
                testing::ExitedWithCode(0), "");
    EXPECT_EXIT(underLimit([&] { readDelimitedText(huge, ','); }), testing::ExitedWithCode(1), "is too large");
    EXPECT_EXIT(underLimit([&] { delimitedFieldNames(huge, ','); }), testing::ExitedWithCode(1), "is too large");
}

TEST(DelimitedText, MutatedFilesNeverBreakTheReader)
{
    const QByteArray good = "\xEF\xBB\xBF\"Last Name\",First,,Notes\r\n"
                            "\"Miller, Ann\",\"\"\"Annie\"\"\",x,\"two\r\nlines\"\r\n"
                            "Lee,Bo,,\xE9t\xE9\n";
    QRandomGenerator random(20240315);
    const char interesting[] = {'"', ',', '\r', '\n', '\t', '\0', ' ', '\xEF', '\xFF', 'a'};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        for (int change = random.bounded(1, 6); change > 0; --change) {
            const int at = random.bounded(int(bytes.size()) + 1);
            switch (random.bounded(4)) {
            case 0:
                bytes.insert(at, interesting[random.bounded(int(sizeof interesting))]);
                break;
            case 1:
                bytes.remove(at, random.bounded(1, 4));
                break;
            case 2:
                bytes.truncate(at);
                break;
            default:
                if (at < bytes.size())
                    bytes[at] = char(random.bounded(256));
            }
        }
        try {
            const SourceTable table = csv(bytes);
            for (const JetRow& row : table.rows)
                ASSERT_EQ(row.size(), table.columns.size());
        } catch (const Error& error) {
            ASSERT_FALSE(error.description().isEmpty());
        }
    }
}

} // namespace
