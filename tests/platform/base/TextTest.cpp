#include "platform/base/Text.h"

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QIODevice>
#include <QLocale>

TEST(Text, DecodesUtf8ElseWindows1252)
{
    EXPECT_EQ(decodeText("\xef\xbb\xbfZo\xc3\xab"), "Zoë");
    EXPECT_EQ(decodeText("\x80 5 \x93ok\x94 \x9f"), "€ 5 “ok” Ÿ");
    EXPECT_EQ(decodeText("caf\xe9"), "café");
}

TEST(Text, LinesAndEscaping)
{
    EXPECT_EQ(splitLines(u"a\r\nb\rc\n\nd\n"), QStringList({"a", "b", "c", "", "d"}));
    EXPECT_EQ(escapeHtml(u"<a href=\"x\">é & 😀"), "&lt;a href=&quot;x&quot;&gt;&#233; &amp; &#128512;");
}

TEST(Numbers, APointIsADecimalSeparatorInEveryLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(parseDecimal(u"0.5"), 0.5);
    EXPECT_EQ(parseDecimal(u" 0,5 "), 0.5);
    EXPECT_EQ(parseDecimal(u"nan"), std::nullopt);
    EXPECT_EQ(parseInteger(u"2.5"), 2);
    EXPECT_EQ(parseInteger(u"1e12"), std::nullopt);
    EXPECT_EQ(leadingInteger(u" 15 minutes"), 15);
    EXPECT_EQ(formatDecimal(0.1 + 0.2), "0,3");

    // Where the comma groups digits, it is not read as a thousands mark: a typed fraction is never taken for more.
    QLocale::setDefault(QLocale("en_US"));
    EXPECT_EQ(parseDecimal(u"1,250"), std::nullopt);
    EXPECT_EQ(parseInteger(u"1,250"), std::nullopt);
    EXPECT_EQ(parseDecimal(u"1250.5"), 1250.5);
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(parseDecimal(u"1.250"), 1.25);
    EXPECT_EQ(parseDecimal(u"1.250,5"), std::nullopt);
    QLocale::setDefault(before);
}

TEST(Files, AFailedReplacementLeavesTheOldFile)
{
    const QString path = homePath("list.txt");
    writeTextFile(path, "old");
    errorOf([&] {
        replaceFile(path, [](QIODevice& file) {
            file.write("half");
            throw Error(1, "stop");
        });
    });
    EXPECT_EQ(readTextFile(path), "old");

    EXPECT_EQ(errorOf([] { readFile(homePath("missing")); }).number(), errorNumber::fileNotFound);
    EXPECT_EQ(errorOf([] { writeTextFile(homePath("no/folder"), "x"); }).number(), errorNumber::pathNotFound);
}
