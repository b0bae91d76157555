#include "zudu/printing/engine/LineBreaker.h"

#include "zudu/printing/engine/Typeface.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace {

/// How far the very last character of a text may stick out, rather than stand alone on a line.
constexpr double overhang = 360;

/// What a reader takes for one character: a letter with its accents, or a surrogate pair.
struct Letter {
    QStringView text;
    const Span* span;
    const Typeface* typeface;
    double width;

    bool isSpace() const { return text.front() == u' '; }
    bool allowsBreak() const { return isSpace() || text.front() == u'-'; }
};

using Letters = std::span<const Letter>;

void appendLetters(std::vector<Letter>& letters, const Span& span)
{
    const Typeface& typeface = Typeface::of(span.state.style);
    std::optional<QTextBoundaryFinder> finder;
    if (!isSimpleText(span.text))
        finder.emplace(QTextBoundaryFinder::Grapheme, span.text);
    for (qsizetype start = 0, end = 0; start < span.text.size(); start = end) {
        end = finder ? finder->toNextBoundary() : start + 1;
        const QStringView text = QStringView(span.text).sliced(start, end - start);
        letters.push_back({text, &span, &typeface, typeface.widthOf(text)});
    }
}

double widthOf(Letters letters)
{
    double width = 0;
    for (const Letter& letter : letters)
        width += letter.width;
    return width;
}

Letters withoutTrailingSpaces(Letters letters)
{
    while (!letters.empty() && letters.back().isSpace())
        letters = letters.first(letters.size() - 1);
    return letters;
}

/// How many of `letters` go on a line: at least one, if there is one. Spaces never overflow.
size_t countFitting(Letters letters, double room, bool endsText)
{
    double width = 0;
    size_t afterBreak = 0;
    for (size_t index = 0; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        width += letter.width;
        const bool mayStickOut = endsText && index + 1 == letters.size() && letter.width <= overhang;
        if (width > room && !letter.isSpace() && !mayStickOut)
            return afterBreak > 0 ? afterBreak : std::max<size_t>(index, 1);
        if (letter.allowsBreak())
            afterBreak = index + 1;
    }
    return letters.size();
}

struct Stretch {
    double space = 0;
    double letter = 0;
};

/// The spaces take the slack, unless that makes them more than four times as wide: then all letters share it.
Stretch justify(Letters letters, double slack)
{
    if (letters.size() < 2 || slack <= 0)
        return {};
    const double spaces = double(std::ranges::count_if(letters, &Letter::isSpace));
    if (spaces > 0 && std::floor(slack / spaces) <= 3 * letters.back().typeface->widthOf(u" "))
        return {.space = slack / spaces};
    const double share = slack / (double(letters.size()) - 1 + 2 * spaces);
    return {.space = 3 * share, .letter = share};
}

/// The part of a line between two stops.
struct Segment {
    std::vector<TextRun> runs;
    double width = 0;
};

Segment segmentOf(Letters letters, Stretch stretch)
{
    Segment segment;
    while (!letters.empty()) {
        const Letter& first = letters.front();
        // Spread letters are placed one by one, since a font's letter spacing depends on the device.
        const auto startsRun = [&](const Letter& next) { return next.span != first.span || stretch.letter > 0; };
        const Letters run(letters.begin(), std::ranges::find_if(letters.subspan(1), startsRun));
        const QStringView text(first.text.begin(), run.back().text.end());
        segment.runs.push_back({first.typeface->spell(text.toString()), first.typeface, first.span->state.style.color,
                                segment.width, stretch.space});

        const QString& drawn = segment.runs.back().text;
        segment.width += isSimpleText(drawn) ? widthOf(run) : first.typeface->widthOf(drawn);
        for (const Letter& letter : run)
            segment.width += letter.isSpace() ? stretch.space : stretch.letter;
        letters = letters.subspan(run.size());
    }
    return segment;
}

class LineBreaker {
public:
    explicit LineBreaker(double room) { mBlock.room = room; }

    TextBlock run(const std::vector<Span>& spans)
    {
        std::vector<Letter> letters;
        for (auto span = spans.begin(); span != spans.end(); ++span) {
            appendLetters(letters, *span);
            if (span->end == Span::End::Tag)
                continue;
            addColumn(letters, span->state, nextColumnLeft(span, spans.end()), span + 1 == spans.end());
            letters.clear();
            if (span->end == Span::End::Line)
                finishRow(Typeface::of(span->state.style));
        }
        mBlock.width = mBlock.lines.size() > 1 ? mBlock.room : std::min(mBlock.width, mBlock.room);
        return std::move(mBlock);
    }

private:
    struct Extent {
        double left;
        double right;

        double width() const { return right - left; }
    };

    /// A line of the row being laid out, with the stretches that its columns have taken.
    struct RowLine {
        TextLine line;
        std::vector<Extent> taken;
    };

    using SpanIterator = std::vector<Span>::const_iterator;

    /// Where the next column of the same row starts, if it has text; the row's column ends at `column`.
    static std::optional<double> nextColumnLeft(SpanIterator column, SpanIterator end)
    {
        if (column->end == Span::End::Line)
            return std::nullopt;
        for (auto span = column + 1; span != end; ++span) {
            if (!span->text.isEmpty())
                return span->state.leftIndent;
            if (span->end == Span::End::Line)
                break;
        }
        return std::nullopt;
    }

    Extent columnOf(const MarkupState& state) const
    {
        const Extent column{state.leftIndent, mBlock.room - state.rightIndent};
        return column.width() > 0 && std::isfinite(column.width()) ? column : Extent{0, mBlock.room};
    }

    /// Adds the letters up to a stop or line end, at which `state` is in force.
    ///
    /// A column that a later one of its row follows wraps before that one, which then starts in the row's first
    /// line, so that the columns of a list stand side by side.
    void addColumn(Letters letters, const MarkupState& state, std::optional<double> nextLeft, bool endsText)
    {
        Extent column = columnOf(state);
        const bool bounded = nextLeft && *nextLeft - columnGap - column.left >= minimumColumn;
        if (bounded)
            column.right = std::min(column.right, *nextLeft - columnGap);
        const size_t firstLine = mCurrent;
        while (!letters.empty()) {
            const Letters fitting = letters.first(countFitting(letters, column.width(), endsText && !bounded));
            letters = letters.subspan(fitting.size());
            const bool wraps = !letters.empty();
            // An alignment governs the whole line in which its tag stands.
            addSegment(fitting, column, fitting.back().span->state.alignment, wraps);
            if (wraps)
                moveDown();
        }
        if (bounded)
            mCurrent = firstLine;
    }

    void addSegment(Letters letters, Extent column, TextAlignment alignment, bool wraps)
    {
        const Letters inked = withoutTrailingSpaces(letters);
        const double trailing = widthOf(letters.subspan(inked.size()));
        const bool justifies = alignment == TextAlignment::Justify && wraps;
        Segment segment =
            justifies ? segmentOf(inked, justify(inked, column.width() - widthOf(inked))) : segmentOf(letters, {});
        const double inkWidth = segment.width - (justifies ? 0 : trailing);

        const double slack = std::max(column.width() - inkWidth, 0.0);
        const double left = column.left + (alignment == TextAlignment::Right    ? slack
                                           : alignment == TextAlignment::Centre ? slack / 2
                                                                                : 0);
        if (!inked.empty())
            claim({left, left + inkWidth});

        TextLine& line = mRow[mCurrent].line;
        line.left = line.runs.empty() ? column.left : std::min(line.left, column.left);
        line.right = std::max(line.right, column.right);
        mBlock.width = std::max(mBlock.width, segment.width);
        for (TextRun& run : segment.runs) {
            run.x += left;
            grow(line, *run.typeface);
            line.runs.push_back(std::move(run));
        }
    }

    /// Takes that stretch of the current line, or of the first line below where it is free.
    void claim(Extent wanted)
    {
        const auto overlaps = [&](Extent taken) { return taken.left < wanted.right && wanted.left < taken.right; };
        while (std::ranges::any_of(mRow[mCurrent].taken, overlaps))
            moveDown();
        mRow[mCurrent].taken.push_back(wanted);
    }

    static void grow(TextLine& line, const Typeface& typeface)
    {
        line.ascent = std::max(line.ascent, typeface.ascent());
        line.height = std::max(line.height, typeface.height());
    }

    void moveDown()
    {
        if (++mCurrent == mRow.size())
            mRow.emplace_back();
    }

    /// Ends the row at a line end. An empty line is as tall as `typeface`.
    void finishRow(const Typeface& typeface)
    {
        TextLine& first = mRow.front().line;
        if (first.runs.empty()) {
            grow(first, typeface);
            first.right = mBlock.room;
        }
        for (RowLine& line : mRow)
            mBlock.lines.push_back(std::move(line.line));
        mRow.assign(1, {});
        mCurrent = 0;
    }

    /// Between a column and the next one of its row.
    static constexpr double columnGap = 120;
    /// Narrower than this, a column is not wrapped before the next one.
    static constexpr double minimumColumn = 360;

    TextBlock mBlock;
    std::vector<RowLine> mRow = std::vector<RowLine>(1);
    size_t mCurrent = 0;
};

} // namespace

TextBlock breakLines(const std::vector<Span>& spans, double room)
{
    return LineBreaker(room).run(spans);
}
