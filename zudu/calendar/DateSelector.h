#pragma once

#include "platform/base/Date.h"

#include <QCalendarWidget>

class QAbstractItemView;

/// The small month beside the calendar. Turning its page takes the selected day along.
class DateSelector : public QCalendarWidget {
    Q_OBJECT

public:
    explicit DateSelector(QWidget* parent = nullptr);

    Date value() const { return Date(selectedDate()); }
    /// Emits nothing.
    void setValue(Date day);

signals:
    /// The user went to another day.
    void dateClicked();
    /// A double click or Enter.
    void dateDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followPage();

    QAbstractItemView* mDays;
};
