#include "platform/desktop/HelpViewer.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

namespace {

QString writeManual()
{
    writeTextFile(homePath("index.md"), "# Welcome\n\n[Printing](printing.md), [Mail](mail.md)");
    writeTextFile(homePath("backup.md"), "# Backup\n\nPrint nothing.\n```\n# a comment\n```");
    writeTextFile(homePath("mail.md"), "# Mail\n\n## addresses\n\nSemicolons.");
    writeTextFile(homePath("printing.md"), "# Printing\n\n## Envelopes\n\nAddresses.");
    return homePath();
}

QString captions(const std::vector<Manual::Topic>& topics)
{
    QStringList list;
    for (const Manual::Topic& topic : topics)
        list << topic.caption;
    return list.join(", ");
}

} // namespace

TEST(Manual, ListsContentsIndexAndSearchResults)
{
    const Manual manual(writeManual());
    EXPECT_EQ(captions(manual.contents()), "Welcome, Printing, Mail, Backup");
    EXPECT_EQ(captions(manual.index({})), "addresses (Mail), Backup, Envelopes (Printing), Mail, Printing");
    EXPECT_EQ(captions(manual.index("ENV")), "Envelopes (Printing)");
    EXPECT_EQ(captions(manual.search("print")), "Printing, Welcome, Backup");
    EXPECT_EQ(captions(manual.search("print addresses")), "Printing");
    EXPECT_EQ(captions(manual.search(" ")), "");
}

TEST(Manual, TheShippedPagesHaveNoBrokenLinks)
{
    const Manual manual(shippedFile("manual"));
    ASSERT_TRUE(manual.page("index.md"));
    const QRegularExpression link(R"(\]\(([\w-]+\.md))");
    for (const Manual::Topic& topic : manual.contents()) {
        for (const QRegularExpressionMatch& match : link.globalMatch(manual.page(topic.fileName)->markdown))
            EXPECT_TRUE(manual.page(match.captured(1))) << qPrintable(topic.fileName + ": " + match.captured(1));
    }
}

TEST(HelpViewer, ShowsPagesReachedByLinkAndBySearch)
{
    HelpViewer viewer(writeManual());
    viewer.show();
    auto* page = viewer.findChild<QTextBrowser*>("txtPage");
    EXPECT_THAT(page->toPlainText(), HasText("Welcome"));

    emit page->anchorClicked(QUrl("printing.md"));
    EXPECT_THAT(page->toPlainText(), HasText("Envelopes"));

    viewer.showTab(HelpViewer::Tab::Search);
    QTest::keyClicks(viewer.findChild<QLineEdit*>("txtQuery"), "semicolon\r");
    EXPECT_THAT(page->toPlainText(), HasText("Semicolons."));
    EXPECT_EQ(page->extraSelections().size(), 1);
}
