#include "zudu/calendar/YearView.h"

#include "platform/base/Clock.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>

namespace {

constexpr int monthsAcross = 4;
constexpr int monthsDown = 3;
constexpr int daysPerWeek = 7;
constexpr int headLines = 2;
constexpr int linesPerMonth = headLines + 6;
constexpr QMargins monthMargins(10, 4, 10, 4);
constexpr double cornerRadius = 3;
constexpr int firstYear = 100;
constexpr int lastYear = 9999;

/// The weekday of the first column, 0 for Monday.
int firstWeekday()
{
    return QLocale().firstDayOfWeek() - 1;
}

QSize sizeForDays(QSize day)
{
    const QSize month = QSize(day.width() * daysPerWeek, day.height() * linesPerMonth).grownBy(monthMargins);
    return {month.width() * monthsAcross, month.height() * monthsDown};
}

void setBold(QPainter& painter, bool bold)
{
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
}

QColor faded(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

} // namespace

YearView::YearView(Date selected, QWidget* parent) : QWidget(parent), mSelected(selected)
{
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void YearView::setSelectedDate(Date day)
{
    if (day.year() < firstYear || day.year() > lastYear)
        return;
    const int oldYear = mSelected.year();
    mSelected = day;
    update();
    if (day.year() != oldYear)
        emit yearChanged();
}

void YearView::setMarkedDays(QSet<Date> days)
{
    mMarked = std::move(days);
    update();
}

QSize YearView::sizeHint() const
{
    return sizeForDays({fontMetrics().horizontalAdvance("00") * 7 / 4, fontMetrics().height() + 5});
}

QSize YearView::minimumSizeHint() const
{
    return sizeForDays({fontMetrics().horizontalAdvance("000"), fontMetrics().height()});
}

QRect YearView::placeRect(int month, int line, int column, int columnSpan) const
{
    const QSize outer(width() / monthsAcross, height() / monthsDown);
    const QPoint corner((month - 1) % monthsAcross * outer.width(), (month - 1) / monthsAcross * outer.height());
    const QRect inner = QRect(corner, outer) - monthMargins;
    const QSize place(inner.width() / daysPerWeek, inner.height() / linesPerMonth);
    return {inner.left() + column * place.width(), inner.top() + line * place.height(), columnSpan * place.width(),
            place.height()};
}

QRect YearView::dayRect(Date day) const
{
    const int blanks = (day.startOfMonth().weekday() - firstWeekday() + daysPerWeek) % daysPerWeek;
    const int place = blanks + day.day() - 1;
    return placeRect(day.month(), headLines + place / daysPerWeek, place % daysPerWeek);
}

std::optional<Date> YearView::dayAt(QPoint point) const
{
    for (Date day = Date::of(mSelected.year(), 1, 1); day.year() == mSelected.year(); day = day.addDays(1)) {
        if (dayRect(day).contains(point))
            return day;
    }
    return {};
}

void YearView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (Date day = Date::of(mSelected.year(), 1, 1); day.year() == mSelected.year(); day = day.addDays(1)) {
        if (day.day() == 1)
            paintMonthHead(painter, day.month());
        paintDay(painter, day);
    }
}

void YearView::paintMonthHead(QPainter& painter, int month) const
{
    const QColor text = palette().color(QPalette::Text);
    setBold(painter, true);
    painter.setPen(text);
    painter.drawText(placeRect(month, 0, 0, daysPerWeek), Qt::AlignCenter, QLocale().standaloneMonthName(month));

    setBold(painter, false);
    painter.setPen(faded(text, 0.6F));
    for (int column = 0; column < daysPerWeek; ++column) {
        const int dayOfWeek = (firstWeekday() + column) % daysPerWeek + 1;
        painter.drawText(placeRect(month, 1, column), Qt::AlignCenter,
                         QLocale().standaloneDayName(dayOfWeek, QLocale::NarrowFormat));
    }
    const QRect names = placeRect(month, 1, 0, daysPerWeek);
    painter.fillRect(names.left(), names.bottom() - 1, names.width(), 1, faded(text, 0.15F));
}

void YearView::paintDay(QPainter& painter, Date day) const
{
    const QRect place = dayRect(day);
    const QColor highlight = palette().color(QPalette::Highlight);
    const bool isSelected = day == mSelected;
    painter.setPen(day == Clock::today() ? QPen(highlight) : QPen(Qt::NoPen));
    painter.setBrush(faded(highlight, isSelected ? 1 : isMarked(day) ? 0.16F : 0));
    painter.drawRoundedRect(QRectF(place).adjusted(1.5, 1.5, -0.5, -0.5), cornerRadius, cornerRadius);

    setBold(painter, isMarked(day));
    painter.setPen(palette().color(isSelected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(place.adjusted(1, 1, 0, 0), Qt::AlignCenter, QString::number(day.day()));
}

void YearView::mousePressEvent(QMouseEvent* event)
{
    if (const auto day = dayAt(event->pos()))
        setSelectedDate(*day);
}

void YearView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const auto day = dayAt(event->pos()); day && event->button() == Qt::LeftButton)
        emit dateActivated(*day);
}

void YearView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return setSelectedDate(mSelected.addDays(-1));
    case Qt::Key_Right:
        return setSelectedDate(mSelected.addDays(1));
    case Qt::Key_Up:
        return setSelectedDate(mSelected.addDays(-daysPerWeek));
    case Qt::Key_Down:
        return setSelectedDate(mSelected.addDays(daysPerWeek));
    case Qt::Key_PageUp:
        return setSelectedDate(mSelected.addYears(-1));
    case Qt::Key_PageDown:
        return setSelectedDate(mSelected.addYears(1));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit dateActivated(mSelected);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
