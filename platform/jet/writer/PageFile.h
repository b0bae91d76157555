#pragma once

#include <QByteArray>

#include <vector>

namespace jet {

enum class PageType : char { Rows = 1, Definition = 2, IndexLeaf = 4, Bitmap = 5 };

/// Where a row is: its page times 256 plus its number on that page.
using RowPointer = quint32;

/// The pages of a Jet file that is being put together in memory.
class PageFile {
public:
    /// Begins with the header and the page of the global usage map.
    explicit PageFile(const QByteArray& header);

    int pageCount() const;
    int appendPage(PageType type);
    /// Valid until the next page is appended.
    char* page(int number);

    /// The row that describes a set of pages, given in rising order. May append bitmap pages.
    QByteArray usageMap(const std::vector<int>& pages);

    /// Writes the global usage map and hands over the file.
    QByteArray finish();

private:
    QByteArray globalMap();

    QByteArray mBytes;
};

/// The row pages of one owner, which are filled one after the other.
class RowPages {
public:
    /// The longest row that fits on a page.
    static constexpr int maxRowSize = 4080;

    RowPages(PageFile& file, quint32 owner) : mFile(&file), mOwner(owner) {}

    RowPointer add(QByteArrayView row);
    /// The next row goes on a new page.
    void closePage() { mPageIsOpen = false; }
    const std::vector<int>& pages() const { return mPages; }

private:
    PageFile* mFile;
    quint32 mOwner;
    std::vector<int> mPages;
    bool mPageIsOpen = false;
};

} // namespace jet
