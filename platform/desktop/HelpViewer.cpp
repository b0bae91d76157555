#include "platform/desktop/HelpViewer.h"

#include "platform/desktop/Launch.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

namespace {

/// Qt sets Markdown very tightly.
void addSpacing(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(block.position() == 0 ? 0 : 18);
            format.setBottomMargin(8);
        }
        format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(4);
            format.setTopMargin(8);
            table->setFormat(format);
        }
    }
}

void scrollToHeading(QTextBrowser& page, const QString& heading)
{
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 1 && block.text() == heading) {
            page.setTextCursor(QTextCursor(block));
            page.verticalScrollBar()->setValue(page.verticalScrollBar()->value() + page.cursorRect().top());
            return;
        }
    }
}

} // namespace

HelpViewer::HelpViewer(const QString& manualFolder) : mManual(manualFolder)
{
    setObjectName("frmHelp");
    setWindowTitle("Kestrova Help");
    resize(920, 600);
    createPage();

    auto* splitter = new QSplitter;
    splitter->addWidget(createNavigation());
    splitter->addWidget(mPage);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 640});
    (new QVBoxLayout(this))->addWidget(splitter);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);

    if (const std::vector<Manual::Topic> contents = mManual.contents(); !contents.empty())
        showTopic(contents.front());
    else
        mPage->setPlainText("The manual was not found in " + manualFolder + '.');
    enterTab();
}

void HelpViewer::showTab(Tab tab)
{
    mTabs->setCurrentIndex(int(tab));
}

QWidget* HelpViewer::createNavigation()
{
    mTabs = new QTabBar;
    mTabs->setObjectName("tabHelp");
    for (const char* caption : {"&Contents", "&Index", "&Search"})
        mTabs->addTab(caption);
    connect(mTabs, &QTabBar::currentChanged, this, &HelpViewer::enterTab);

    mQuery = new QLineEdit;
    mQuery->setObjectName("txtQuery");
    mQuery->setAccessibleName("Words to find");
    mQuery->setPlaceholderText("Words to find");
    mQuery->setClearButtonEnabled(true);
    connect(mQuery, &QLineEdit::textChanged, this, [this](const QString& text) {
        mQueries[int(tab())] = text;
        listTopics();
    });
    connect(mQuery, &QLineEdit::returnPressed, this, [this] {
        mTopicList->setCurrentRow(0);
        mTopicList->setFocus();
    });

    mTopicList = new QListWidget;
    mTopicList->setObjectName("lstTopics");
    mTopicList->setAccessibleName("Topics");
    mTopicList->setWordWrap(true);
    mTopicList->setSpacing(2);
    mTopicList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(mTopicList, &QListWidget::itemSelectionChanged, this, [this] {
        if (const QList<QListWidgetItem*> selected = mTopicList->selectedItems(); !selected.isEmpty())
            showTopic(mTopics[mTopicList->row(selected.first())]);
    });

    auto* navigation = new QWidget;
    auto* layout = new QVBoxLayout(navigation);
    layout->setContentsMargins({});
    layout->addWidget(mTabs);
    layout->addWidget(mQuery);
    layout->addWidget(mTopicList);
    return navigation;
}

void HelpViewer::createPage()
{
    mPage = new QTextBrowser;
    mPage->setObjectName("txtPage");
    mPage->setAccessibleName("Help page");
    mPage->setOpenLinks(false);
    mPage->document()->setDocumentMargin(16);
    connect(mPage, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
}

HelpViewer::Tab HelpViewer::tab() const
{
    return Tab(mTabs->currentIndex());
}

void HelpViewer::enterTab()
{
    const bool takesQuery = tab() != Tab::Contents;
    mQuery->setVisible(takesQuery);
    {
        const QSignalBlocker blocker(mQuery);
        mQuery->setText(mQueries[int(tab())]);
    }
    listTopics();
    markSearchWords();
    if (takesQuery)
        mQuery->setFocus();
    else
        mTopicList->setFocus();
}

void HelpViewer::listTopics()
{
    const QSignalBlocker blocker(mTopicList);
    mTopicList->clear();
    mTopics = tab() == Tab::Contents ? mManual.contents()
              : tab() == Tab::Index  ? mManual.index(mQuery->text())
                                     : mManual.search(mQuery->text());
    for (const Manual::Topic& topic : mTopics) {
        auto* item = new QListWidgetItem(topic.caption, mTopicList);
        if (tab() == Tab::Contents && topic.fileName == mShownFile)
            mTopicList->setCurrentItem(item);
    }
}

void HelpViewer::showTopic(const Manual::Topic& topic)
{
    const Manual::Page* page = mManual.page(topic.fileName);
    if (!page)
        return;
    mShownFile = page->fileName;
    mPage->setMarkdown(page->markdown);
    addSpacing(*mPage->document());
    mPage->moveCursor(QTextCursor::Start);
    scrollToHeading(*mPage, topic.heading);
    markSearchWords();
}

void HelpViewer::markSearchWords()
{
    QTextCharFormat marked;
    marked.setBackground(palette().highlight());
    marked.setForeground(palette().highlightedText());

    QList<QTextEdit::ExtraSelection> marks;
    const QString query = tab() == Tab::Search ? mQuery->text() : QString();
    const QTextDocument& document = *mPage->document();
    for (const QString& word : query.split(' ', Qt::SkipEmptyParts)) {
        for (QTextCursor hit = document.find(word); !hit.isNull(); hit = document.find(word, hit))
            marks.append({hit, marked});
    }
    mPage->setExtraSelections(marks);
}

void HelpViewer::followLink(const QUrl& link)
{
    if (!link.isRelative()) {
        openAddress(link);
        return;
    }
    showTopic({.fileName = link.fileName()});
    listTopics();
}
