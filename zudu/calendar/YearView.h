#pragma once

#include "platform/base/Date.h"

#include <QSet>
#include <QWidget>

#include <optional>

/// The twelve months of a year, with the marked days in bold. The arrow keys move the selected day, Page Up and
/// Page Down by a year.
class YearView : public QWidget {
    Q_OBJECT

public:
    explicit YearView(Date selected, QWidget* parent = nullptr);

    Date selectedDate() const { return mSelected; }
    /// Shows the year of `day`.
    void setSelectedDate(Date day);

    void setMarkedDays(QSet<Date> days);
    bool isMarked(Date day) const { return mMarked.contains(day); }

    QRect dayRect(Date day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void yearChanged();
    /// A double click or Enter.
    void dateActivated(Date day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// A month has a title line, a line of weekday names and six weeks.
    QRect placeRect(int month, int line, int column, int columnSpan = 1) const;
    std::optional<Date> dayAt(QPoint point) const;
    void paintMonthHead(QPainter& painter, int month) const;
    void paintDay(QPainter& painter, Date day) const;

    Date mSelected;
    QSet<Date> mMarked;
};
