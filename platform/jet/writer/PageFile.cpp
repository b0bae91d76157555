#include "platform/jet/writer/PageFile.h"

#include "platform/base/Error.h"
#include "platform/jet/JetBytes.h"

#include <algorithm>

namespace jet {

namespace {

constexpr int globalMapPage = 1;
constexpr int mapRowSize = 69;
constexpr int inlineBitmapOffset = 5;
constexpr int inlineMapPages = 512;
constexpr int bitmapOffset = 4;
constexpr int pagesPerBitmap = (pageSize - bitmapOffset) * 8;
/// The format ends at two gigabytes.
constexpr int maxPages = 16 * pagesPerBitmap;

constexpr int freeBytesOffset = 2;
constexpr int ownerOffset = 4;
constexpr int rowCountOffset = 12;
constexpr int rowStartsOffset = 14;
constexpr int maxRowsPerPage = 255;

void prepareRowPage(char* page, quint32 owner)
{
    put<quint16>(page + freeBytesOffset, pageSize - rowStartsOffset);
    put<quint32>(page + ownerOffset, owner);
}

bool hasRoom(const char* page, QByteArrayView row)
{
    return qFromLittleEndian<quint16>(page + rowCountOffset) < maxRowsPerPage &&
           qFromLittleEndian<quint16>(page + freeBytesOffset) >= row.size() + 2;
}

/// Rows fill a page from its end, and their start offsets from its beginning. Gives the row's number.
int placeRow(char* page, QByteArrayView row)
{
    const int number = qFromLittleEndian<quint16>(page + rowCountOffset);
    const int freeBytes = qFromLittleEndian<quint16>(page + freeBytesOffset);
    const int slot = rowStartsOffset + 2 * number;
    const int start = slot + freeBytes - int(row.size());
    std::ranges::copy(row, page + start);
    put<quint16>(page + slot, start);
    put<quint16>(page + rowCountOffset, number + 1);
    put<quint16>(page + freeBytesOffset, freeBytes - row.size() - 2);
    return number;
}

} // namespace

PageFile::PageFile(const QByteArray& header) : mBytes(header)
{
    prepareRowPage(page(appendPage(PageType::Rows)), globalMapPage);
}

int PageFile::pageCount() const
{
    return int(mBytes.size() / pageSize);
}

int PageFile::appendPage(PageType type)
{
    const int number = pageCount();
    if (number == maxPages)
        throw Error(errorNumber::overflow, "The data is too large for an Access file.");
    mBytes.append(pageSize, '\0');
    page(number)[0] = char(type);
    page(number)[1] = 1;
    return number;
}

char* PageFile::page(int number)
{
    return mBytes.data() + qsizetype(number) * pageSize;
}

QByteArray PageFile::usageMap(const std::vector<int>& pages)
{
    QByteArray map(mapRowSize, '\0');
    if (pages.empty())
        return map;

    const int base = pages.back() < inlineMapPages ? 0 : pages.front() / 8 * 8;
    if (pages.back() - base < inlineMapPages) {
        put<quint32>(map.data() + 1, base);
        for (const int number : pages)
            setBit(map.data() + inlineBitmapOffset, number - base);
        return map;
    }

    map[0] = 1;
    for (const int number : pages) {
        char* slot = map.data() + 1 + number / pagesPerBitmap * 4;
        if (qFromLittleEndian<qint32>(slot) == 0)
            put<qint32>(slot, appendPage(PageType::Bitmap));
        setBit(page(qFromLittleEndian<qint32>(slot)) + bitmapOffset, number % pagesPerBitmap);
    }
    return map;
}

/// Here a set bit stands for a free page, and the map's own bitmap pages count as used.
QByteArray PageFile::globalMap()
{
    QByteArray map(mapRowSize, '\0');
    if (pageCount() <= inlineMapPages) {
        for (int number = pageCount(); number < inlineMapPages; ++number)
            setBit(map.data() + inlineBitmapOffset, number);
        return map;
    }

    map[0] = 1;
    const int firstBitmap = pageCount();
    int bitmaps = 0;
    for (; bitmaps * pagesPerBitmap < pageCount(); ++bitmaps)
        put<qint32>(map.data() + 1 + bitmaps * 4, appendPage(PageType::Bitmap));
    for (int number = pageCount(); number < bitmaps * pagesPerBitmap; ++number)
        setBit(page(firstBitmap + number / pagesPerBitmap) + bitmapOffset, number % pagesPerBitmap);
    return map;
}

QByteArray PageFile::finish()
{
    for (const QByteArray& row : {globalMap(), usageMap({})})
        placeRow(page(globalMapPage), row);
    return std::move(mBytes);
}

RowPointer RowPages::add(QByteArrayView row)
{
    Q_ASSERT(row.size() <= maxRowSize);
    if (!mPageIsOpen || !hasRoom(mFile->page(mPages.back()), row)) {
        mPages.push_back(mFile->appendPage(PageType::Rows));
        prepareRowPage(mFile->page(mPages.back()), mOwner);
        mPageIsOpen = true;
    }
    return RowPointer(mPages.back()) * 256 + placeRow(mFile->page(mPages.back()), row);
}

} // namespace jet
