#pragma once

// Pickers for a day, a moment, and a day that may be absent.

#include "platform/base/Date.h"

#include <QCheckBox>
#include <QDateEdit>

/// Shows a day, and keeps the time of day of the value that was set. It starts at the present.
class DayBox : public QDateEdit {
    Q_OBJECT

public:
    DayBox();

    Date value() const;
    void setValue(Date value);
    /// Whether it still shows the day that was set.
    bool isUntouched() const { return date() == mShown; }

private:
    Date mValue;
    QDate mShown;
};

/// A day and a time side by side, named `name` followed by 0 and 1. Seconds are kept until the time is changed.
class MomentBox : public QWidget {
    Q_OBJECT

public:
    MomentBox(const QString& name, const QString& accessibleName);

    Date value() const;
    void setValue(Date value);

signals:
    void changed();

private:
    DayBox* mDay;
    QTimeEdit* mTime;
    QTime mShownTime;
};

/// A tick box that enables a day picker. Its value is the zero date while it is not ticked.
class OptionalDayBox : public QCheckBox {
    Q_OBJECT

public:
    /// The caller puts the picker into a layout beside the tick box.
    OptionalDayBox(const QString& caption, const QString& pickerName);

    DayBox* picker() const { return mPicker; }
    Date value() const { return isChecked() ? mPicker->value() : Date(); }
    void setValue(Date value);

private:
    DayBox* mPicker;
};
