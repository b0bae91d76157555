#include "zudu/printing/engine/Pagination.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "zudu/printing/engine/Markup.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int mostPages = 32767;
/// Lets lines fit exactly although their heights are summed with rounding.
constexpr double tolerance = 0.01;

/// The flowing text of a page, placed from the top of its body.
struct Body {
    Page texts;
    double used = 0;
};

/// The header and footer of one page, and the room between them.
struct Surround {
    std::optional<PlacedText> header;
    std::optional<PlacedText> footer;
    double bodyTop = 0;
    double bodyHeight = 0;
};

class Paginator {
public:
    Paginator(const clsTextItemCol& items, const PageFrame& frame)
        : mItems(items), mFrame(frame), mArea(frame.textArea())
    {
    }

    std::vector<Page> run()
    {
        flowItems();
        // A total of more digits may make a header or footer wrap.
        if (mTotal >= 10)
            flowItems();

        std::vector<Page> pages(mTotal);
        for (const auto& item : mItems) {
            if (item->Absolute())
                placeAbsolute(*item, pages);
        }
        for (int number = 1; number <= mTotal; ++number)
            complete(pages[number - 1], number);
        return pages;
    }

private:
    int pageNumber() const { return int(mBodies.size()); }

    PlacedText place(std::shared_ptr<const TextBlock> block, size_t firstLine, double top) const
    {
        const QRectF area(mArea.left() + block->left, top, block->room, 0);
        return {std::move(block), firstLine, firstLine, area};
    }

    static void takeLine(PlacedText& text)
    {
        text.area.setHeight(text.area.height() + text.block->lineHeight(text.endLine++));
    }

    /// At the top of the text area.
    std::optional<PlacedText> runningText(const RunningTexts& texts, int number, bool isLast) const
    {
        const clsTextItem* item = texts.forPage(number, isLast);
        if (!item)
            return std::nullopt;
        PlacedText text = place(item->linesOnPage(mArea.width(), {number, mTotal, mFrame.appName, mNow}), 0,
                                mArea.top() + item->twips().top);
        text.endLine = text.block->lines.size();
        text.area.setHeight(text.block->height());
        return text;
    }

    Surround SelectHeaderFooter(int number, bool isLast) const
    {
        Surround surround{runningText(mFrame.headers, number, isLast), runningText(mFrame.footers, number, isLast)};
        surround.bodyTop = surround.header ? surround.header->area.bottom() : mArea.top();
        surround.bodyHeight = mArea.bottom() - surround.bodyTop;
        if (surround.footer) {
            surround.bodyHeight -= surround.footer->area.bottom() - mArea.top();
            surround.footer->area.moveBottom(mArea.bottom());
        }
        return surround;
    }

    void startPage()
    {
        if (pageNumber() == mostPages)
            throw Error(errorNumber::overflow, "The printout has too many pages.");
        mBodies.emplace_back();
        mBodyHeight = SelectHeaderFooter(pageNumber(), false).bodyHeight;
    }

    void flowItems()
    {
        mBodies.clear();
        startPage();
        int lastAbsolutePage = 0;
        for (const auto& item : mItems) {
            if (item->Absolute())
                lastAbsolutePage = std::max(lastAbsolutePage, item->AbsPage());
            else
                flow(*item);
        }
        while (pageNumber() < lastAbsolutePage)
            startPage();
        mTotal = pageNumber();
    }

    /// Goes on to a new page unless a line of that height fits this one. True when it does go on.
    bool makeRoom(double height, double spaceAbove)
    {
        Body& body = mBodies.back();
        if (body.used + spaceAbove + height <= mBodyHeight + tolerance) {
            body.used += spaceAbove;
            return false;
        }
        if (body.texts.empty() && spaceAbove <= 0)
            return false;
        startPage();
        return true;
    }

    void flow(clsTextItem& item)
    {
        if (item.NewPage() & clsTextItem::BreakBefore)
            startPage();

        const auto block = item.GetSize(mArea.width());
        const double usedBefore = mBodies.back().used;
        clsTextItem::Place where;
        for (size_t line = 0; line < block->lines.size(); ++line) {
            const bool turned = makeRoom(block->lineHeight(line), line == 0 ? item.twips().top : 0);
            Body& body = mBodies.back();
            if (line == 0)
                where = {.startPage = pageNumber(), .start = turned ? 0 : usedBefore};
            if (line == 0 || turned)
                body.texts.push_back(place(block, line, body.used));
            takeLine(body.texts.back());
            body.used += block->lineHeight(line);
        }
        where.endPage = pageNumber();
        where.end = mBodies.back().used;
        item.setPlace(where);

        if (item.NewPage() & clsTextItem::BreakAfter)
            startPage();
    }

    void placeAbsolute(clsTextItem& item, std::vector<Page>& pages) const
    {
        const auto block = item.GetSize(mArea.width());
        const clsTextItem::Lengths& twips = item.twips();
        const double top = mArea.top() + twips.top + twips.topShift;
        const double wanted = twips.maxHeight > 0 ? twips.maxHeight : block->height();
        const double height = top + wanted <= mFrame.size.height() ? wanted : std::max(mArea.bottom() - top, 0.0);

        PlacedText text = place(block, 0, top);
        while (text.endLine < block->lines.size() &&
               text.area.height() + block->lines[text.endLine].height <= height + tolerance)
            takeLine(text);
        text.area.setHeight(height);

        if (item.AbsPage() == clsTextItem::everyPage) {
            for (Page& page : pages)
                page.push_back(text);
        } else if (item.AbsPage() >= 1) {
            pages[item.AbsPage() - 1].push_back(text);
        }
    }

    /// Adds the header, body and footer. The last page has its own header and footer only if its body fits them.
    void complete(Page& page, int number)
    {
        Body& body = mBodies[number - 1];
        Surround surround = SelectHeaderFooter(number, number == mTotal);
        if (body.used > surround.bodyHeight + tolerance)
            surround = SelectHeaderFooter(number, false);

        if (surround.header)
            page.push_back(*surround.header);
        for (PlacedText& text : body.texts) {
            text.area.translate(0, surround.bodyTop);
            page.push_back(std::move(text));
        }
        if (surround.footer)
            page.push_back(*surround.footer);
    }

    const clsTextItemCol& mItems;
    const PageFrame& mFrame;
    const QRectF mArea;
    const Date mNow = Clock::now();
    std::vector<Body> mBodies;
    double mBodyHeight = 0;
    int mTotal = 1;
};

} // namespace

RunningTexts::RunningTexts()
{
    reset(ScaleUnit::Twips);
}

size_t RunningTexts::indexOf(PageType type)
{
    if (size_t(type) >= typeCount)
        throw Error(errorNumber::outOfRange, "Subscript out of range");
    return size_t(type);
}

void RunningTexts::setShown(PageType type, bool shown)
{
    mShown[indexOf(type)] = shown;
    clsTextItem::noteChange();
}

void RunningTexts::reset(ScaleUnit unit)
{
    clsTextItem fresh;
    fresh.setStyle({"Arial", 10});
    fresh.SetScaleMode(unit);
    mItems.fill(fresh);
}

void RunningTexts::setUnit(ScaleUnit unit)
{
    for (clsTextItem& item : mItems)
        item.SetScaleMode(unit);
}

const clsTextItem* RunningTexts::forPage(int number, bool isLast) const
{
    using enum PageType;
    const std::pair<PageType, bool> candidates[] = {
        {Last, isLast}, {First, number == 1}, {number % 2 == 1 ? Odd : Even, true}, {Every, true}};
    for (const auto& [type, applies] : candidates) {
        if (applies && isShown(type))
            return &mItems[indexOf(type)];
    }
    return nullptr;
}

QRectF PageFrame::textArea() const
{
    QRectF area({}, size);
    if (margins.left() + margins.right() < size.width())
        area.adjust(margins.left(), 0, -margins.right(), 0);
    if (margins.top() + margins.bottom() < size.height())
        area.adjust(0, margins.top(), 0, -margins.bottom());
    return area;
}

std::vector<Page> paginate(const clsTextItemCol& items, const PageFrame& frame)
{
    return Paginator(items, frame).run();
}
