#include "zudu/calendar/DayGrid.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int monthBarWidth = 12;
constexpr int weekBarWidth = 16;
constexpr int noon = 12 * 60;

} // namespace

DayGrid::DayGrid(QWidget* parent) : EntryView(parent)
{
    setObjectName("fraCalendarMonthly");
    setAccessibleName("Calendar");
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int cell = 0; QScrollBar * &bar : mScrollBars) {
        bar = new QScrollBar(Qt::Vertical, viewport());
        bar->setObjectName("vsEvent31Days" + QString::number(cell++));
        bar->setPageStep(1);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    }
}

void DayGrid::display(const GridLayout& layout, std::span<const DayEntries> days, const PlannerHours& hours,
                      Date selected)
{
    mLayout = layout;
    mCells.clear();
    for (const DayEntries& day : days)
        mCells.emplace_back(day, hours);
    mCurrent = {std::clamp(layout.first.daysTo(selected), 0, layout.dayCount - 1)};
    for (QScrollBar* bar : mScrollBars)
        bar->setValue(0);
    arrangeScrollBars();
    viewport()->update();
}

int DayGrid::rowsPerPage() const
{
    return std::max((viewport()->height() / mLayout.rows - gap) / rowHeight() - 1, 1);
}

std::pair<int, int> DayGrid::shownEntries(int cell) const
{
    const int first = mScrollBars[cell]->value() * rowsPerPage();
    return {first, std::min(first + rowsPerPage(), mCells[cell].count())};
}

QRect DayGrid::entryRect(int cell, int row) const
{
    const QRect frame = cellRect(cell);
    const QScrollBar* bar = mScrollBars[cell];
    const int width = frame.width() - 1 - 2 * gap - (bar->isHidden() ? 0 : bar->width());
    return {frame.left() + gap, frame.top() + gap + (row + 1) * rowHeight(), width, rowHeight() - gap};
}

void DayGrid::arrangeScrollBars()
{
    const int width = mLayout.isMonth ? monthBarWidth : weekBarWidth;
    for (int cell = 0; cell < GridLayout::mostDays; ++cell) {
        QScrollBar* bar = mScrollBars[cell];
        const bool isNeeded = isDay(cell) && mCells[cell].needsScrollBar(rowsPerPage());
        const QRect frame = cellRect(cell);
        bar->setMaximum(isNeeded ? mCells[cell].lastPage(rowsPerPage()) : 0);
        bar->setGeometry(frame.right() - width, frame.top() + rowHeight(), width, frame.height() - rowHeight() - 1);
        bar->setVisible(isNeeded);
    }
}

std::vector<EntryView::Box> DayGrid::boxes() const
{
    std::vector<Box> shown;
    for (int cell = 0; isDay(cell); ++cell) {
        const DayCell& day = mCells[cell];
        const auto [first, end] = shownEntries(cell);
        for (int index = first; index < end; ++index) {
            shown.push_back({.rect = entryRect(cell, index - first),
                             .text = day.text(index, mLayout.isMonth),
                             .eventID = day.entry(index).id,
                             .categoryID = day.entry(index).categoryID,
                             .isBold = day.isBold(index),
                             .isCurrent = mCurrent == Place{cell, index}});
        }
    }
    return shown;
}

/// In cells too narrow for the whole date, the year goes first and then the month: the day must stay readable.
QStringList DayGrid::headings() const
{
    static const QRegularExpression year("\\W*y+$|y+\\W*");
    const int width = viewport()->width() / mLayout.columns - 2 * padding;
    const auto fits = [&](const QString& text) { return fontMetrics().horizontalAdvance(text) <= width; };
    QStringList texts;
    for (const QString& format : {GetWeekdayDateFormat(), GetWeekdayDateFormat().remove(year), QString("ddd d")}) {
        texts.clear();
        for (int cell = 0; isDay(cell); ++cell)
            texts << QLocale().toString(mLayout.first.addDays(cell).toQDate(), format);
        if (std::ranges::all_of(texts, fits))
            break;
    }
    return texts;
}

void DayGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QStringList texts = headings();
    for (int place = 0; place < mLayout.columns * mLayout.rows; ++place)
        paintCell(painter, place - mLayout.offset, texts.value(place - mLayout.offset));
    paintBoxes(painter);
}

void DayGrid::paintCell(QPainter& painter, int cell, const QString& heading) const
{
    const QRect frame = cellRect(cell);
    const QRect inside = frame.adjusted(0, 0, frame.right() < viewport()->rect().right() ? -1 : 0,
                                        frame.bottom() < viewport()->rect().bottom() ? -1 : 0);
    painter.fillRect(frame, shade(0.2));
    painter.fillRect(inside, isDay(cell) ? palette().base() : palette().window());
    if (!isDay(cell))
        return;

    const bool isMarked = mShowsCurrentDay && hasFocus() && mCurrent == Place{cell};
    const QRect head(inside.topLeft(), QSize(inside.width(), rowHeight()));
    painter.fillRect(head, isMarked ? palette().color(QPalette::Highlight) : shade(0.04));
    painter.setPen(isMarked ? palette().color(QPalette::HighlightedText) : shade(0.8));
    painter.drawText(head.adjusted(padding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, heading);
}

void DayGrid::resizeEvent(QResizeEvent*)
{
    arrangeScrollBars();
}

void DayGrid::changeEvent(QEvent* event)
{
    EntryView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeScrollBars();
}

void DayGrid::wheelEvent(QWheelEvent* event)
{
    mWheelAngle += event->angleDelta().y();
    const int pages = mWheelAngle / QWheelEvent::DefaultDeltasPerStep;
    mWheelAngle %= QWheelEvent::DefaultDeltasPerStep;
    if (const int cell = cellAt(event->position().toPoint()); isDay(cell))
        mScrollBars[cell]->setValue(mScrollBars[cell]->value() - pages);
}

void DayGrid::selectAt(QPoint point)
{
    mShowsCurrentDay = false;
    mCurrent = {cellAt(point)};
    if (!isDay(mCurrent.cell))
        return;
    const auto [first, end] = shownEntries(mCurrent.cell);
    for (int index = first; index < end; ++index) {
        if (entryRect(mCurrent.cell, index - first).contains(point))
            mCurrent.entry = index;
    }
}

void DayGrid::activatePlace()
{
    if (isReachable(mCurrent.cell))
        emit dayRequested(mLayout.first.addDays(mCurrent.cell));
}

bool DayGrid::takesDropAt(QPoint point) const
{
    return isReachable(cellAt(point));
}

void DayGrid::dropText(const QString& text, QPoint point)
{
    const Date start = mLayout.first.addDays(cellAt(point)).addMinutes(noon);
    emit newEventRequested(text, start, start);
}

std::optional<DayGrid::Place> DayGrid::placeAfter(int key) const
{
    const int lastCell = mLayout.dayCount - 1;
    const int cell = std::clamp(mCurrent.cell, 0, lastCell);
    const int entry = mCurrent.entry;
    const int lastEntry = mCells[cell].count() - 1;
    switch (key) {
    case Qt::Key_Left:
        return Place{cell - 1};
    case Qt::Key_Right:
        return Place{cell + 1};
    case Qt::Key_Up:
        return entry > noEntry ? Place{cell, entry - 1} : Place{cell - mLayout.columns};
    case Qt::Key_Down:
        return entry < lastEntry ? Place{cell, entry + 1} : Place{cell + mLayout.columns};
    case Qt::Key_PageUp:
        return Place{cell, std::max(entry - rowsPerPage(), noEntry)};
    case Qt::Key_PageDown:
        return Place{cell, std::min(std::max(entry, 0) + rowsPerPage(), lastEntry)};
    case Qt::Key_Home:
        return Place{0};
    case Qt::Key_End:
        return Place{lastCell};
    default:
        return {};
    }
}

void DayGrid::moveTo(Place place)
{
    if (isDay(place.cell)) {
        mCurrent = place;
        mScrollBars[place.cell]->setValue(std::max(place.entry, 0) / rowsPerPage());
    }
    mShowsCurrentDay = true;
    viewport()->update();
}

void DayGrid::keyPressEvent(QKeyEvent* event)
{
    if (const auto place = mCells.empty() ? std::nullopt : placeAfter(event->key()))
        moveTo(*place);
    else
        EntryView::keyPressEvent(event);
}

void DayGrid::focusInEvent(QFocusEvent* event)
{
    mShowsCurrentDay = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    EntryView::focusInEvent(event);
}
