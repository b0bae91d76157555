#pragma once

// What the day and time boxes share: a value can be typed whole. The first digit replaces the box's text wherever the
// cursor was, and the typed text is read when the box is left or Enter is pressed. A text that names no day or time is
// refused there, with a note at the box, and the value shown before stays; a shortcut pressed then does nothing.
// Arrow keys step the part under the cursor, F4 and Alt+Down open the calendar, and Tab leaves the box.

#include <QDateTimeEdit>

/// A date and time box that takes a whole typed value.
class TypedDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

public:
    /// The note on a typed text that was refused as the focus left the box, until the box has the focus again. A
    /// click on OK takes the focus away and acts at once, so a window is to wait with what it saves until the user has
    /// seen the note.
    QString pendingRefusal() const { return mPendingRefusal; }

protected:
    explicit TypedDateTimeEdit(QDate day);
    explicit TypedDateTimeEdit(QTime time);

    /// Sets the box to the typed text; false when it names no value.
    virtual bool takeTyped(const QString& typed) = 0;
    virtual bool isTypable(QChar character) const = 0;
    /// Handles a key that is no part of a typed value; true when it did.
    virtual bool handleKey(const QKeyEvent&) { return false; }
    virtual QString refusal(const QString& typed) const = 0;

    /// The character that a key without Ctrl or Alt types, or a null one.
    static QChar typedCharacter(const QKeyEvent& event);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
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
    QString mPendingRefusal;
    /// The key of a shortcut that was kept from acting on a refused value; its key press is dropped.
    int mRefusedKey = 0;
};
