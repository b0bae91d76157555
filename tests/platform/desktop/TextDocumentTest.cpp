#include "platform/desktop/TextDocument.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"

#include <QDir>

#include <gmock/gmock.h>

TEST(TextDocument, KeepsEveryBlankAndLineAsWritten)
{
    const QStringList paragraphs = {
        "Ann  Miller",             // a run of blanks
        "",                        // an empty paragraph
        " Ann,",                   // a blank in front
        "trailing  ",              // blanks at the end
        "Main St. 1\r\nFlat 2\n3", // line ends inside a paragraph
        "a\tb <&> \"Zoë\" 日本",   // what XML must escape, and beyond Latin-1
        QString("bell\x07 and \x01 gone") + QChar(0xFFFE),
    };
    const QString path = homePath("letter.odt");
    createTextDocument(path, paragraphs, "Letter to <Ann>");

    QStringList expected = paragraphs;
    expected[4] = "Main St. 1\nFlat 2\n3";
    expected[6] = "bell and  gone";
    EXPECT_EQ(paragraphsOfTextDocument(path), expected);

    // Readers that know nothing of this program.
    EXPECT_THAT(outputOf("unzip", {"-t", path}).toStdString(), testing::HasSubstr("No errors detected"));
    const QString parts = homePath("parts");
    outputOf("unzip", {"-q", path, "-d", parts});
    for (const char* part : {"content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"})
        EXPECT_EQ(outputOf("xmllint", {"--noout", QDir(parts).filePath(part)}), "") << part;
    // It passes over the marks for blanks; the text and its line breaks it reads.
    const std::string shown = outputOf("odt2txt", {"--encoding=UTF-8", path}).toStdString();
    EXPECT_THAT(shown, testing::HasSubstr("Main St. 1\nFlat 2\n3"));
    EXPECT_THAT(shown, testing::HasSubstr("b <&> \"Zoë\" 日本"));
}

TEST(TextDocument, NeverReplacesAFile)
{
    const QString path = homePath("letter.odt");
    writeTextFile(path, "mine");
    try {
        createTextDocument(path, {"new"});
        ADD_FAILURE() << "written over a file";
    } catch (const Error& failure) {
        EXPECT_EQ(failure.number(), errorNumber::fileExists);
    }
    EXPECT_EQ(readTextFile(path), "mine");

    EXPECT_THROW(createTextDocument(homePath("missing/letter.odt"), {"new"}), Error);
    EXPECT_FALSE(QFile::exists(homePath("missing/letter.odt")));
}
