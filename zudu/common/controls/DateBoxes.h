#pragma once

// Boxes for a day, a time of day, a moment, and a day that may be absent. The day and time boxes take a whole typed
// value (see TypedDateTimeEdit).

#include "platform/base/Date.h"
#include "zudu/common/controls/TypedDateTimeEdit.h"
#include "zudu/common/controls/TypedDates.h"

#include <QCheckBox>

/// Shows a day. It gives back the value that was set until the user changes the day, and then that day at midnight.
/// It starts at today.
class DayBox : public TypedDateTimeEdit {
    Q_OBJECT

public:
    DayBox();

    Date value() const;
    void setValue(Date value);
    /// Whether it still shows the day that was set.
    bool isUntouched() const { return date() == mShown; }

protected:
    bool takeTyped(const QString& typed) override;
    bool isTypable(QChar character) const override;
    QString refusal(const QString& typed) const override;
    bool isWhole(const QString& typed) const override { return typedDayParts(typed).has_value(); }

private:
    Date mValue;
    QDate mShown;
};

/// Shows a time of day on the clock that the user prefers. A and P move it into the morning or the afternoon.
class TimeBox : public TypedDateTimeEdit {
    Q_OBJECT

public:
    TimeBox();

protected:
    bool takeTyped(const QString& typed) override;
    bool isTypable(QChar character) const override;
    bool handleKey(const QKeyEvent& event) override;
    QString refusal(const QString& typed) const override;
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
    TimeBox* mTime;
    Date mValue;
};

/// A tick box that enables a day box. Its value is the zero date while it is not ticked.
class OptionalDayBox : public QCheckBox {
    Q_OBJECT

public:
    /// The caller puts the day box into a layout beside the tick box.
    OptionalDayBox(const QString& caption, const QString& pickerName);

    DayBox* picker() const { return mPicker; }
    Date value() const { return isChecked() ? mPicker->value() : Date(); }
    /// The zero date clears the tick and shows today.
    void setValue(Date value);

private:
    DayBox* mPicker;
};
