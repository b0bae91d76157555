#pragma once

// What the day and time boxes share: a value can be typed whole. The first digit replaces the box's text wherever the
// cursor was, a refused text's too once the box is come back to, and the typed text is read when the box is left or
// Enter is pressed. A text that names no day or time is refused there: it stays in the box, marked, with a note beside
// the box, where it covers no control, until it is corrected or Escape in the box gives back the value shown before,
// which is the box's value meanwhile; a shortcut pressed then does nothing. Arrow keys step the part under the cursor,
// F4 and Alt+Down open the calendar, and Tab leaves the box.

#include <QDateTimeEdit>

#include <functional>

class QLabel;

/// A date and time box that takes a whole typed value.
class TypedDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

public:
    /// The note on a typed text that was refused, while the box holds it. A click on OK takes the focus away and acts
    /// at once, so a window is to save nothing while there is one.
    QString pendingRefusal() const { return mRefusal; }

    /// Wide enough for the widest text of the box's format in its locale, with its frame and its button.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    explicit TypedDateTimeEdit(QDate day);
    explicit TypedDateTimeEdit(QTime time);

    /// Sets the box to the typed text; false when it names no value.
    virtual bool takeTyped(const QString& typed) = 0;
    virtual bool isTypable(QChar character) const = 0;
    /// Handles a key that is no part of a typed value; true when it did.
    virtual bool handleKey(const QKeyEvent&) { return false; }
    virtual QString refusal(const QString& typed) const = 0;
    /// Whether the refused text has all the parts of a value, so that a person retypes it rather than goes on.
    virtual bool isWhole(const QString& /*typed*/) const { return false; }

    /// The character that a key without Ctrl or Alt types, or a null one.
    static QChar typedCharacter(const QKeyEvent& event);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

private:
    /// A text at least as wide as any that the box's format gives: every digit as wide as the widest one.
    QString widestText() const;
    /// The width of the field that holds the text in a box `width` wide.
    int textFieldWidth(int width, int height) const;
    /// F4 and Alt+Down open the calendar, as in a drop-down list.
    bool opensCalendar(const QKeyEvent& event) const;
    void showCalendar();
    void startTyping();
    bool editTyped(const QKeyEvent& event);
    /// Reads what was typed; false when it was refused, which a note at the box then says.
    bool finishTyping();
    void dropRefused();
    /// Runs the box's own handling of an event with the typed text kept from it.
    void keepingTyped(const std::function<void()>& handle);
    void showValue();
    void setRefusal(const QString& note);
    /// Shows the note beside the box while its window is the active one, where it moves with the window.
    void placeNote();
    /// Where the note is to stand, in global coordinates.
    QPoint notePlace() const;

    bool mTyping = false;
    /// The box was come back to while it held a refused text, and nothing has been typed since.
    bool mAfresh = false;
    /// While a value is being taken from the typed text, the change is the box's own.
    bool mTaking = false;
    QString mRefusal;
    QLabel* mNote = nullptr;
    QPalette mUnmarked;
    /// The widest text, and the font, format and locale it was found for.
    mutable QString mWidest;
    mutable QString mWidestFor;
    /// The key of a shortcut that was kept from acting on a refused value; its key press is dropped.
    int mRefusedKey = 0;
};

/// Puts the focus on the first box of `window` that holds a refused text and throws its note; does nothing where
/// every box holds a value.
void throwOnRefusedBox(const QWidget& window);
