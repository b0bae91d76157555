#include "zudu/common/controls/TypedDateTimeEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolTip>

#include <utility>

namespace {

/// Longer than any day or time that a person types.
constexpr qsizetype longestTyped = 24;

bool isModifier(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

/// The editing keys that work on the typed text itself.
bool editsText(const QKeyEvent& event)
{
    return event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Paste);
}

bool isPlain(const QKeyEvent& event)
{
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

QChar TypedDateTimeEdit::typedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    return text.size() == 1 && isPlain(event) && text[0].isPrint() ? text[0] : QChar();
}

TypedDateTimeEdit::TypedDateTimeEdit(QDate day) : QDateTimeEdit(day)
{
    // In local time Qt would move a time that daylight saving skips.
    setTimeSpec(Qt::UTC);
}

TypedDateTimeEdit::TypedDateTimeEdit(QTime time) : QDateTimeEdit(time)
{
    setTimeSpec(Qt::UTC);
}

bool TypedDateTimeEdit::event(QEvent* event)
{
    // A shortcut such as Ctrl+S, or F5, is to act on the value that is being typed. When that value is refused, the
    // shortcut would act on the value shown before, or close the window over the note, so the box keeps the key.
    if (event->type() == QEvent::ShortcutOverride && mTyping) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool isFunctionKey = key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35;
        if (!isModifier(key) && !editsText(key) && (!isPlain(key) || isFunctionKey) && !finishTyping()) {
            mRefusedKey = key.key();
            event->accept();
            return true;
        }
    }
    return QDateTimeEdit::event(event);
}

void TypedDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    if (std::exchange(mRefusedKey, 0) == event->key()) {
        event->accept();
        return;
    }
    const QChar typed = typedCharacter(*event);
    const bool pastes = event->matches(QKeySequence::Paste);
    if (!mTyping && (typed.isDigit() || pastes))
        startTyping();

    if (mTyping) {
        // Shift alone, on the way to a colon or a capital, goes on typing.
        if (isModifier(*event) || editTyped(*event))
            return;
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // A character that belongs to no value is dropped, and a refused value is not handed on to the window.
        if (!typed.isNull() || (!finishTyping() && isEnter)) {
            event->accept();
            return;
        }
    } else if (opensCalendar(*event)) {
        showCalendar();
        event->accept();
        return;
    } else if (handleKey(*event)) {
        event->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void TypedDateTimeEdit::focusInEvent(QFocusEvent* event)
{
    mPendingRefusal.clear();
    QDateTimeEdit::focusInEvent(event);
}

void TypedDateTimeEdit::focusOutEvent(QFocusEvent* event)
{
    const QString typed = lineEdit()->text().trimmed();
    if (!finishTyping())
        mPendingRefusal = refusal(typed);
    QDateTimeEdit::focusOutEvent(event);
}

void TypedDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    finishTyping();
    QDateTimeEdit::mousePressEvent(event);
}

bool TypedDateTimeEdit::focusNextPrevChild(bool next)
{
    // Tab leaves the box, rather than stepping through its parts.
    return QWidget::focusNextPrevChild(next);
}

void TypedDateTimeEdit::stepBy(int steps)
{
    // The wheel steps from the typed value too.
    finishTyping();
    QDateTimeEdit::stepBy(steps);
}

QValidator::State TypedDateTimeEdit::validate(QString& input, int& position) const
{
    return mTyping ? QValidator::Intermediate : QDateTimeEdit::validate(input, position);
}

bool TypedDateTimeEdit::opensCalendar(const QKeyEvent& event) const
{
    const bool isF4 = event.key() == Qt::Key_F4 && event.modifiers() == Qt::NoModifier;
    const bool isAltDown = event.key() == Qt::Key_Down && event.modifiers() == Qt::AltModifier;
    return calendarPopup() && (isF4 || isAltDown);
}

void TypedDateTimeEdit::showCalendar()
{
    // The calendar opens only from a press on the box's arrow.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton, {});
    QDateTimeEdit::mousePressEvent(&press);
}

void TypedDateTimeEdit::startTyping()
{
    mTyping = true;
    const QSignalBlocker unread(lineEdit());
    lineEdit()->clear();
}

bool TypedDateTimeEdit::editTyped(const QKeyEvent& event)
{
    QLineEdit& line = *lineEdit();
    // The spin box would read the half-typed text at every change, and put back its value.
    const QSignalBlocker unread(line);
    const bool marks = event.modifiers() & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_Backspace:
        line.backspace();
        return true;
    case Qt::Key_Delete:
        line.del();
        return true;
    case Qt::Key_Left:
        line.cursorBackward(marks);
        return true;
    case Qt::Key_Right:
        line.cursorForward(marks);
        return true;
    case Qt::Key_Home:
        line.home(marks);
        return true;
    case Qt::Key_End:
        line.end(marks);
        return true;
    case Qt::Key_Escape:
        mTyping = false;
        showValue();
        return true;
    default:
        break;
    }
    if (event.matches(QKeySequence::SelectAll)) {
        line.selectAll();
        return true;
    }
    if (event.matches(QKeySequence::Paste)) {
        QString pasted = QGuiApplication::clipboard()->text().simplified();
        pasted.removeIf([this](QChar character) { return !isTypable(character); });
        line.insert(pasted.left(longestTyped - line.text().size()));
        return true;
    }
    const QChar typed = typedCharacter(event);
    if (typed.isNull() || !isTypable(typed))
        return false;
    if (line.text().size() < longestTyped)
        line.insert(typed);
    return true;
}

bool TypedDateTimeEdit::finishTyping()
{
    if (!mTyping)
        return true;
    mTyping = false;
    const QString typed = lineEdit()->text().trimmed();
    const bool taken = typed.isEmpty() || takeTyped(typed);
    showValue();
    if (!taken) {
        // After the focus has moved, which would take the note away at once.
        QTimer::singleShot(0, this, [this, note = refusal(typed)] {
            QToolTip::showText(mapToGlobal(QPoint(0, height())), note, this);
        });
    }
    return taken;
}

void TypedDateTimeEdit::showValue()
{
    lineEdit()->setText(textFromDateTime(dateTime()));
}
