#pragma once

#include "zudu/printing/engine/Page.h"
#include "zudu/printing/engine/clsTextItemCol.h"

#include <QMarginsF>

#include <array>

/// The pages that a header or footer is for. The last page's wins over the first page's, that over the odd or even
/// pages', and those over every page's.
enum class PageType { First, Last, Odd, Even, Every };

/// The headers, or the footers, of a document.
class RunningTexts {
public:
    /// Empty texts in Arial 10, none of them shown.
    RunningTexts();

    clsTextItem& item(PageType type) { return mItems[indexOf(type)]; }
    bool isShown(PageType type) const { return mShown[indexOf(type)]; }
    void setShown(PageType type, bool shown);
    /// Makes the items new; which of them are shown stays.
    void reset(ScaleUnit unit);
    void setUnit(ScaleUnit unit);

    /// Null when that page has none.
    const clsTextItem* forPage(int number, bool isLast) const;

private:
    static constexpr size_t typeCount = 5;
    static size_t indexOf(PageType type);

    std::array<clsTextItem, typeCount> mItems;
    std::array<bool, typeCount> mShown{};
};

/// All that surrounds the items of a document. Lengths are twips.
struct PageFrame {
    /// Of the printable area.
    QSizeF size;
    QMarginsF margins;
    RunningTexts headers;
    RunningTexts footers;
    QString appName;

    /// The part between the margins. A pair of margins that leaves no room is ignored.
    QRectF textArea() const;
};

/// Lays the items out on at least one page, and tells each flowing item where it went.
/// A line taller than the body of a page stands alone on one. More than 32767 pages are an Error.
std::vector<Page> paginate(const clsTextItemCol& items, const PageFrame& frame);
