#include "zudu/calendar/DateSelector.h"

#include "platform/base/Clock.h"
#include "zudu/common/Icons.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

/// Qt's own bar is painted in the selection colour, with arrows that belong to no icon theme.
void restyleNavigationBar(const QCalendarWidget& calendar)
{
    if (auto* bar = calendar.findChild<QWidget*>("qt_calendar_navigationbar")) {
        bar->setBackgroundRole(QPalette::Window);
        for (QWidget* part : bar->findChildren<QWidget*>())
            part->setForegroundRole(QPalette::WindowText);
        // The month and year buttons paint their text in the selection's text colour, unreadable on this background.
        QPalette readable = calendar.palette();
        readable.setColor(QPalette::HighlightedText, readable.color(QPalette::WindowText));
        for (auto* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            button->setPalette(readable);
    }
    for (const auto& [name, icon] :
         {std::pair("qt_calendar_prevmonth", "go-previous"), std::pair("qt_calendar_nextmonth", "go-next")}) {
        if (auto* button = calendar.findChild<QAbstractButton*>(name))
            button->setIcon(themeIcon(icon));
    }
}

} // namespace

DateSelector::DateSelector(QWidget* parent) : QCalendarWidget(parent), mDays(findChild<QAbstractItemView*>())
{
    setObjectName("mvCalendar");
    setAccessibleName("Date selector");
    setVerticalHeaderFormat(NoVerticalHeader);
    setHorizontalHeaderFormat(SingleLetterDayNames);
    setWeekdayTextFormat(Qt::Saturday, {});
    setWeekdayTextFormat(Qt::Sunday, {});
    setMinimumDate({100, 1, 1});
    setValue(Clock::today());
    restyleNavigationBar(*this);

    connect(this, &QCalendarWidget::selectionChanged, this, &DateSelector::dateClicked);
    // Queued, because a click on a neighbouring month's day turns the page before it selects the day.
    connect(this, &QCalendarWidget::currentPageChanged, this, &DateSelector::followPage, Qt::QueuedConnection);
    // The `activated` signal will not do: some desktops send it for a single click.
    mDays->installEventFilter(this);
    mDays->viewport()->installEventFilter(this);
}

void DateSelector::setValue(Date day)
{
    const QSignalBlocker blocker(this);
    setSelectedDate(day.toQDate());
}

void DateSelector::followPage()
{
    const int months = (yearShown() - value().year()) * 12 + monthShown() - value().month();
    if (months != 0)
        setSelectedDate(value().addMonths(months).toQDate());
}

bool DateSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mDays->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        const bool isOnDay = mDays->indexAt(click->pos()).row() > 0;
        if (click->button() == Qt::LeftButton && isOnDay)
            emit dateDoubleClicked();
    } else if (watched == mDays && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            emit dateDoubleClicked();
    }
    return QCalendarWidget::eventFilter(watched, event);
}
