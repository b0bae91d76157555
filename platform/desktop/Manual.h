#pragma once

#include <QStringList>

#include <vector>

/// The help pages: the Markdown files of one folder, each of which opens with its title.
class Manual {
public:
    struct Page {
        QString fileName;
        QString title;
        QString markdown;
    };

    /// A place to go to: a page, or one of its headings.
    struct Topic {
        QString caption;
        QString fileName;
        QString heading;
    };

    /// A missing folder gives a manual without pages.
    explicit Manual(const QString& folder);

    /// Null when there is no such page.
    const Page* page(const QString& fileName) const;

    /// index.md, the pages in the order in which it links to them, and then the rest.
    std::vector<Topic> contents() const;
    /// The titles and headings that hold `filter`, in alphabetical order.
    std::vector<Topic> index(const QString& filter) const;
    /// The pages that hold every word of `query`, best match first.
    std::vector<Topic> search(const QString& query) const;

private:
    std::vector<Page> mPages;
};
