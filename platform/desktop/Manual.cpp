#include "platform/desktop/Manual.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>

namespace {

const QString frontPage = "index.md";

QStringList headingsOf(const QString& markdown)
{
    static const QRegularExpression heading("^#+ +(.+)");
    QStringList headings;
    bool inCode = false;
    for (const QString& line : splitLines(markdown)) {
        if (line.startsWith("```"))
            inCode = !inCode;
        else if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch() && !inCode)
            headings << match.captured(1).remove('`').trimmed();
    }
    return headings;
}

/// 0 unless the page holds every word.
qsizetype relevance(const Manual::Page& page, const QStringList& words)
{
    constexpr int titleWeight = 20;
    qsizetype score = 0;
    for (const QString& word : words) {
        const qsizetype hits = page.markdown.count(word, Qt::CaseInsensitive);
        if (hits == 0)
            return 0;
        score += hits + titleWeight * page.title.count(word, Qt::CaseInsensitive);
    }
    return score;
}

} // namespace

Manual::Manual(const QString& folder)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.md"}, QDir::Files | QDir::Readable, QDir::Name)) {
        const QString markdown = readTextFile(file.filePath());
        mPages.push_back({file.fileName(), headingsOf(markdown).value(0, file.completeBaseName()), markdown});
    }

    const QString links = page(frontPage) ? page(frontPage)->markdown : QString();
    std::ranges::stable_sort(mPages, {}, [&links](const Page& page) -> qsizetype {
        if (page.fileName == frontPage)
            return -1;
        const qsizetype position = links.indexOf("](" + page.fileName);
        return position < 0 ? std::numeric_limits<qsizetype>::max() : position;
    });
}

const Manual::Page* Manual::page(const QString& fileName) const
{
    const auto found = std::ranges::find(mPages, fileName, &Page::fileName);
    return found == mPages.end() ? nullptr : &*found;
}

std::vector<Manual::Topic> Manual::contents() const
{
    std::vector<Topic> topics;
    for (const Page& page : mPages)
        topics.push_back({page.title, page.fileName});
    return topics;
}

std::vector<Manual::Topic> Manual::index(const QString& filter) const
{
    std::vector<Topic> topics;
    for (const Page& page : mPages) {
        if (page.fileName == frontPage)
            continue;
        topics.push_back({page.title, page.fileName});
        for (const QString& heading : headingsOf(page.markdown).mid(1))
            topics.push_back({QString("%1 (%2)").arg(heading, page.title), page.fileName, heading});
    }
    std::erase_if(topics,
                  [&](const Topic& topic) { return !topic.caption.contains(filter.trimmed(), Qt::CaseInsensitive); });
    std::ranges::sort(topics, {}, [](const Topic& topic) { return topic.caption.toCaseFolded(); });
    return topics;
}

std::vector<Manual::Topic> Manual::search(const QString& query) const
{
    const QStringList words = query.split(' ', Qt::SkipEmptyParts);
    std::multimap<qsizetype, const Page*, std::greater<>> ranking;
    for (const Page& page : mPages) {
        if (const qsizetype score = relevance(page, words); score > 0)
            ranking.emplace(score, &page);
    }
    std::vector<Topic> topics;
    for (const auto& [score, page] : ranking)
        topics.push_back({page->title, page->fileName});
    return topics;
}
