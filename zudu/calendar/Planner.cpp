#include "zudu/calendar/Planner.h"

#include "platform/base/DateFormat.h"
#include "zudu/common/Contrast.h"
#include "zudu/common/TimeOfDay.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

/// Beside the boxes a strip of every slot stays free to click on.
constexpr int freeStrip = 14;
/// A box of the band shows this many characters at least, however many entries the band has.
constexpr int leastBandCharacters = 24;
/// The whole-day entries take at most this share of the view's height while there is room beside them.
constexpr int bandShare = 4;
/// Nor do they ever take more than this share: where the view is too narrow for them, their lines scroll by the wheel
/// and the keys within the band, so that the hours stay in sight.
constexpr int bandLimit = 3;
/// The least height of a timed box, so that the briefest entry can be seen and clicked.
constexpr int leastBoxHeight = 3;
/// A timed box shows this many characters at least. When the day's overlap leaves less, its columns scroll across.
constexpr int leastColumnCharacters = 10;

} // namespace

Planner::Planner(QWidget* parent) : EntryView(parent), mHeading(new QLabel(this))
{
    setObjectName("fraCalendarDaily");
    setAccessibleName("Daily");
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setObjectName("vsEventDay");
    horizontalScrollBar()->setObjectName("hsEventDay");

    QFont bold;
    bold.setBold(true);
    mHeading->setObjectName("lblDay");
    mHeading->setFont(bold);
    mHeading->setAlignment(Qt::AlignCenter);
}

void Planner::display(const DayEntries& entries, const PlannerHours& hours)
{
    mLayout = PlannerLayout(entries, hours);
    mHeading->setToolTip(formatDate(entries.day, DateFormat::LongDate));
    selectRow({});
    mBandScrolled = 0;
    arrange();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void Planner::arrange()
{
    const int headingHeight = rowHeight() + 2 * padding;
    setViewportMargins(0, headingHeight, 0, 0);
    mHeading->setGeometry(viewport()->x(), viewport()->y() - headingHeight, viewport()->width(), headingHeight);

    const QFontMetrics metrics(mHeading->font());
    // In a narrow view the day is cut short at its end rather than at both, and its tooltip shows it whole.
    mHeading->setText(metrics.elidedText(mHeading->toolTip(), Qt::ElideRight, mHeading->width() - 2 * padding));
    const auto widthAt = [&](int hour) {
        return metrics.horizontalAdvance(FormatTimeOfDay(Date().addMinutes(hour * 60)));
    };
    mLabelWidth = std::max(widthAt(8), widthAt(20)) + 4 * padding;
    mBandColumns = mLayout.bandColumns(viewport()->height() / bandShare / rowHeight(),
                                       (viewport()->width() - 2 * padding) /
                                           (leastBandCharacters * fontMetrics().averageCharWidth()));
    scrollBandBy(0);

    // An entry at the very end of the planner's hours hangs below the last row.
    int bottom = slotRect(mLayout.rowCount - 1).bottom();
    for (int index = int(mLayout.band.size()); index < entryCount(); ++index)
        bottom = std::max(bottom, entryRect(index).bottom());
    QScrollBar* bar = verticalScrollBar();
    bar->setMaximum(std::max(bottom + bar->value() + 1 - viewport()->height(), 0));
    bar->setSingleStep(rowHeight());
    bar->setPageStep(viewport()->height());

    const int shown = timedArea().width();
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(columnsWidth() - shown, 0));
    across->setSingleStep(leastColumnCharacters * fontMetrics().averageCharWidth());
    across->setPageStep(shown);
}

QRect Planner::timedArea() const
{
    return QRect(mLabelWidth + freeStrip, 0, viewport()->width() - mLabelWidth - freeStrip - gap, viewport()->height());
}

int Planner::columnsWidth() const
{
    const int least = mLayout.columnCount * (leastColumnCharacters * fontMetrics().averageCharWidth() + 2 * padding);
    return std::max(timedArea().width(), least);
}

int Planner::bandContentHeight() const
{
    const int lines = (int(mLayout.band.size()) + mBandColumns - 1) / mBandColumns;
    return mLayout.band.empty() ? 0 : lines * rowHeight() + 2 * padding - gap;
}

/// A band cut short ends in half a line, so that one sees that there is more of it.
int Planner::bandHeight() const
{
    const int lines = std::max((viewport()->height() / bandLimit - padding) / rowHeight(), 1);
    return std::min(bandContentHeight(), padding + lines * rowHeight() + rowHeight() / 2);
}

QRect Planner::bandArea() const
{
    return QRect(0, -verticalScrollBar()->value(), viewport()->width(), bandHeight());
}

void Planner::scrollBandBy(int pixels)
{
    mBandScrolled = std::clamp(mBandScrolled + pixels, 0, bandContentHeight() - bandHeight());
    viewport()->update();
}

QRect Planner::slotRect(int row) const
{
    const int top = bandHeight() + row * rowHeight() - verticalScrollBar()->value();
    return {mLabelWidth, top, viewport()->width() - mLabelWidth, rowHeight()};
}

std::optional<int> Planner::rowAt(int y) const
{
    const int distance = y - slotRect(0).top();
    const int row = distance / rowHeight();
    return distance >= 0 && row < mLayout.rowCount ? std::optional(row) : std::nullopt;
}

/// A timed box is as high as the part of its entry that the planner shows, which the layout gives in rows.
QRect Planner::entryRect(int index) const
{
    const int bandSize = int(mLayout.band.size());
    if (index < bandSize) {
        const int column = index % mBandColumns;
        const int top = padding + index / mBandColumns * rowHeight() - mBandScrolled - verticalScrollBar()->value();
        const int width = viewport()->width() - padding;
        const auto edge = [&](int at) { return padding + width * at / mBandColumns; };
        return {edge(column), top, edge(column + 1) - edge(column) - padding, rowHeight() - gap};
    }
    const PlannerLayout::Box& box = mLayout.boxes[index - bandSize];
    if (box.height == 0)
        return {};
    const int left = timedArea().left() - horizontalScrollBar()->value();
    const auto edge = [&](int column) { return left + columnsWidth() * column / mLayout.columnCount; };
    const int width = std::max(edge(box.column + 1) - edge(box.column) - gap, 1);
    return {edge(box.column), slotRect(box.row).top() + 1, width,
            std::max(qRound(box.height * rowHeight()) - 1, leastBoxHeight)};
}

EntryView::Box Planner::entryBox(int index) const
{
    const int bandSize = int(mLayout.band.size());
    const bool inBand = index < bandSize;
    const CalendarEntry& entry = inBand ? mLayout.band[index] : mLayout.boxes[index - bandSize].entry;
    return {.rect = entryRect(index),
            .text = inBand ? allDayText(entry) : entry.text,
            .eventID = entry.id,
            .categoryID = entry.categoryID,
            .isBold = inBand && entry.isOwn,
            .isCurrent = mCurrentEntry == index};
}

/// Timed boxes scrolled across show only their part beside the time labels.
std::vector<EntryView::Box> Planner::boxes() const
{
    const int bandSize = int(mLayout.band.size());
    const QRect timed(timedArea().left(), 0, viewport()->width() - timedArea().left(), viewport()->height());
    std::vector<Box> shown;
    for (int index = 0; index < entryCount(); ++index) {
        Box box = entryBox(index);
        box.rect &= index < bandSize ? bandArea() & viewport()->rect() : timed;
        if (!box.rect.isEmpty())
            shown.push_back(box);
    }
    return shown;
}

void Planner::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    for (int row = 0; row < mLayout.rowCount; ++row) {
        if (slotRect(row).intersects(viewport()->rect()))
            paintRow(painter, row);
    }
    painter.fillRect(0, slotRect(mLayout.rowCount).top(), viewport()->width(), 1, shade(0.2));
    painter.fillRect(0, 0, viewport()->width(), 1, shade(0.2));
    paintBoxes(painter);
}

void Planner::paintRow(QPainter& painter, int row) const
{
    const QRect slot = slotRect(row);
    const Date start = mLayout.slotStart(row);
    const bool isMajor = start.minute() == 0 || row == 0;
    painter.fillRect(slot, palette().base());
    if (mCurrentRow == row && hasFocus() && acceptsNewEvents()) {
        QColor highlight = palette().color(QPalette::Highlight);
        highlight.setAlphaF(0.3F);
        painter.fillRect(slot, highlight);
    }
    const int lineStart = isMajor ? 0 : slot.left();
    painter.fillRect(lineStart, slot.top(), viewport()->width() - lineStart, 1, shade(isMajor ? 0.2 : 0.08));
    painter.fillRect(slot.left(), slot.top(), 1, slot.height(), shade(0.2));

    painter.setFont(mHeading->font());
    painter.setPen(readableOn(shade(isMajor ? 0.9 : 0.55), palette().color(QPalette::Window)));
    painter.drawText(QRect(0, slot.top(), mLabelWidth - 2 * padding, slot.height()), Qt::AlignRight | Qt::AlignVCenter,
                     FormatTimeOfDay(start));
}

void Planner::resizeEvent(QResizeEvent*)
{
    arrange();
}

void Planner::changeEvent(QEvent* event)
{
    EntryView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrange();
}

void Planner::selectRow(std::optional<int> row)
{
    if (row != mCurrentRow)
        mTyped.clear();
    mCurrentRow = row;
    mCurrentEntry.reset();
}

void Planner::selectAt(QPoint point)
{
    for (int index = entryCount() - 1; index >= 0; --index) {
        if (entryRect(index).contains(point) && (index >= int(mLayout.band.size()) || bandArea().contains(point))) {
            selectRow({});
            mCurrentEntry = index;
            return;
        }
    }
    selectRow(rowAt(point.y()));
}

void Planner::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().x() < mLabelWidth && rowAt(event->pos().y()))
        emit preferencesRequested();
    else
        EntryView::mouseDoubleClickEvent(event);
}

void Planner::activatePlace()
{
    if (mCurrentRow && acceptsNewEvents())
        requestEvent();
}

bool Planner::takesDropAt(QPoint point) const
{
    return point.x() >= mLabelWidth && rowAt(point.y());
}

void Planner::dropText(const QString& text, QPoint point)
{
    selectRow(rowAt(point.y()));
    mTyped.clear();
    type(text);
}

void Planner::type(const QString& text)
{
    if (!mCurrentRow || !acceptsNewEvents())
        return;
    mTyped += text;
    if (!mTyped.trimmed().isEmpty())
        requestEvent();
}

void Planner::requestEvent()
{
    emit newEventRequested(std::exchange(mTyped, {}), mLayout.slotStart(*mCurrentRow),
                           mLayout.slotStart(*mCurrentRow + 1));
}

void Planner::scrollTo(const QRect& rect)
{
    const int beyondBottom = std::max(rect.bottom() + 1 - viewport()->height(), 0);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + std::min(beyondBottom, rect.top()));
    viewport()->update();
}

void Planner::scrollBandTo(const QRect& rect)
{
    const QRect band = bandArea();
    const int beyondBottom = std::max(rect.bottom() + padding - band.bottom(), 0);
    scrollBandBy(std::min(beyondBottom, rect.top() - padding - band.top()));
}

void Planner::wheelEvent(QWheelEvent* event)
{
    if (bandContentHeight() <= bandHeight() || !bandArea().contains(event->position().toPoint())) {
        EntryView::wheelEvent(event);
        return;
    }
    mWheelAngle += event->angleDelta().y();
    const int lines = mWheelAngle / QWheelEvent::DefaultDeltasPerStep;
    mWheelAngle %= QWheelEvent::DefaultDeltasPerStep;
    scrollBandBy(-lines * rowHeight());
}

void Planner::scrollAcrossTo(const QRect& rect)
{
    const QRect area = timedArea();
    const int beyondRight = std::max(rect.right() - area.right(), 0);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + std::min(beyondRight, rect.left() - area.left()));
}

void Planner::moveToRow(int row)
{
    selectRow(std::clamp(row, 0, mLayout.rowCount - 1));
    scrollTo(slotRect(*mCurrentRow));
}

void Planner::moveToEntry(int step)
{
    int index = mCurrentEntry ? *mCurrentEntry + step : step > 0 ? 0 : entryCount() - 1;
    for (; index >= 0 && index < entryCount(); index += step) {
        if (!entryRect(index).isEmpty()) {
            selectRow({});
            mCurrentEntry = index;
            if (index >= int(mLayout.band.size()))
                scrollAcrossTo(entryRect(index));
            else
                scrollBandTo(entryRect(index));
            scrollTo(entryRect(index));
            return;
        }
    }
}

bool Planner::navigate(int key)
{
    // Without a current slot, Up and Down both begin with the one at the current entry, or at the top of the view.
    const int row = mCurrentRow.value_or(rowAt(mCurrentEntry ? entryRect(*mCurrentEntry).top() : 0).value_or(0));
    const int step = mCurrentRow ? 1 : 0;
    const int page = viewport()->height() / rowHeight();
    const std::pair<int, int> targets[] = {
        {Qt::Key_Up, row - step},       {Qt::Key_Down, row + step}, {Qt::Key_PageUp, row - page},
        {Qt::Key_PageDown, row + page}, {Qt::Key_Home, 0},          {Qt::Key_End, mLayout.rowCount - 1},
    };
    if (const auto* target = std::ranges::find(targets, key, &std::pair<int, int>::first); target != std::end(targets))
        moveToRow(target->second);
    else if (key == Qt::Key_Left || key == Qt::Key_Right)
        moveToEntry(key == Qt::Key_Right ? 1 : -1);
    else
        return false;
    return true;
}

void Planner::keyPressEvent(QKeyEvent* event)
{
    if (navigate(event->key()))
        return;
    const bool isShortcut = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (event->matches(QKeySequence::Paste))
        type(QGuiApplication::clipboard()->text());
    else if (!isShortcut && !event->text().isEmpty() && event->text().front().isPrint())
        type(event->text());
    else
        EntryView::keyPressEvent(event);
}

void Planner::inputMethodEvent(QInputMethodEvent* event)
{
    type(event->commitString());
}
