#include "platform/desktop/HelpViewer.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "tests/support/Home.h"
#include "tests/support/Values.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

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

TEST(Manual, EveryShippedPageHasATitleIsListedFromTheFrontPageAndIsFoundByItsTitle)
{
    const Manual manual(shippedFile("manual"));
    const QString front = manual.page("index.md") ? manual.page("index.md")->markdown : QString();
    const std::vector<Manual::Topic> contents = manual.contents();
    ASSERT_GT(contents.size(), 10U);
    for (const Manual::Topic& topic : contents) {
        const Manual::Page& page = *manual.page(topic.fileName);
        EXPECT_TRUE(page.markdown.startsWith("# ")) << qPrintable(topic.fileName);
        if (topic.fileName == "index.md")
            continue;
        EXPECT_TRUE(front.contains("](" + topic.fileName + ")")) << qPrintable(topic.fileName);
        const std::vector<Manual::Topic> found = manual.search(page.title);
        EXPECT_TRUE(std::ranges::any_of(found, [&](const Manual::Topic& hit) {
            return hit.fileName == topic.fileName;
        })) << qPrintable(page.title);
    }
    EXPECT_EQ(manual.search("dialout").front().caption, "Setting up a modem");
    EXPECT_EQ(manual.search("Zudu.ini ModemDevice").front().caption, "Settings without a dialog");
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

    // The index does not filter by the search words, nor are they marked there.
    auto* topics = viewer.findChild<QListWidget*>("lstTopics");
    viewer.showTab(HelpViewer::Tab::Index);
    EXPECT_EQ(topics->count(), int(Manual(homePath()).index({}).size()));
    EXPECT_THAT(page->extraSelections(), testing::IsEmpty());
    viewer.showTab(HelpViewer::Tab::Search);
    EXPECT_EQ(viewer.findChild<QLineEdit*>("txtQuery")->text(), "semicolon");
    EXPECT_EQ(page->extraSelections().size(), 1);
}
