#pragma once

// Boxes for a day, a time of day, a moment, and a day that may be absent.
//
// A value can be typed whole: the first digit replaces the box's text wherever the cursor was, and the typed text is
// read when the box is left or Enter is pressed. A text that names no day or time is refused there, with a note at
// the box, and the value shown before stays. Arrow keys step the part under the cursor, and Tab leaves the box.

#include "platform/base/Date.h"

#include <QCheckBox>
#include <QDateTimeEdit>

/// What the day and time boxes share: typing a whole value in one go.
class TypedDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

protected:
    explicit TypedDateTimeEdit(QDate day);
    explicit TypedDateTimeEdit(QTime time);

    /// Sets the box to the typed text; false when it names no value.
    virtual bool takeTyped(const QString& typed) = 0;
    virtual bool isTypable(QChar character) const = 0;
    /// Handles a key that is no part of a typed value; true when it did.
    virtual bool handleKey(const QKeyEvent&) { return false; }
    virtual QString refusal(const QString& typed) const = 0;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

private:
    /// F4 and Alt+Down open the calendar, as in a drop-down list.
    bool opensCalendar(const QKeyEvent& event) const;
    void showCalendar();
    void startTyping();
    bool editTyped(const QKeyEvent& event);
    /// Reads what was typed; false when it was refused, which a note at the box then says.
    bool finishTyping();
    void showValue();

    bool mTyping = false;
    /// The key of a shortcut that was kept from acting on a refused value; its key press is dropped.
    int mRefusedKey = 0;
};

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
