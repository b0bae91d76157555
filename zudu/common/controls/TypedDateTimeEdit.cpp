#include "zudu/common/controls/TypedDateTimeEdit.h"

#include "zudu/common/ErrorBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <optional>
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
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &TypedDateTimeEdit::dropRefused);
}

TypedDateTimeEdit::TypedDateTimeEdit(QTime time) : QDateTimeEdit(time)
{
    setTimeSpec(Qt::UTC);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &TypedDateTimeEdit::dropRefused);
}

QSize TypedDateTimeEdit::sizeHint() const
{
    ensurePolished();
    const QSize base = QDateTimeEdit::sizeHint();
    const QLineEdit& line = *lineEdit();
    // A line edit keeps two pixels on either side of its text, and one for the cursor.
    constexpr int lineMargins = 2 * 2 + 1;
    const QMargins margins = line.textMargins() + line.contentsMargins();
    const int needed = fontMetrics().horizontalAdvance(widestText()) + lineMargins + margins.left() + margins.right();
    // The frame and the button take what the style gives them, which may grow with the box.
    int width = base.width();
    for (int step = 0; step < 4; ++step) {
        const int lacking = needed - textFieldWidth(width, base.height());
        if (lacking <= 0)
            break;
        width += lacking;
    }
    return {width, base.height()};
}

QString TypedDateTimeEdit::widestText() const
{
    const QLocale shownIn = locale();
    const QString key = font().key() + '|' + displayFormat() + '|' + shownIn.name();
    if (key == mWidestFor)
        return mWidest;
    const QFontMetrics metrics = fontMetrics();
    QString widestDigit;
    for (int digit = 0; digit < 10; ++digit) {
        const QString text = shownIn.toString(digit);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widestDigit))
            widestDigit = text;
    }
    // Every month's name, a week of day names, and both halves of the day.
    QString widest;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            for (const int hour : {10, 22}) {
                QString text = shownIn.toString(QDateTime(QDate(2028, month, day), QTime(hour, 0)), displayFormat());
                QString wide;
                for (const QChar character : text)
                    wide += character.isDigit() ? widestDigit : QString(character);
                if (metrics.horizontalAdvance(wide) > metrics.horizontalAdvance(widest))
                    widest = wide;
            }
        }
    }
    mWidest = widest;
    mWidestFor = key;
    return mWidest;
}

int TypedDateTimeEdit::textFieldWidth(int width, int height) const
{
    // As the box itself places its text: as a drop-down list's where it opens a calendar, else as a spin box's.
    if (calendarPopup()) {
        QStyleOptionComboBox option;
        option.initFrom(this);
        option.rect = QRect(0, 0, width, height);
        option.editable = true;
        option.subControls = QStyle::SC_ComboBoxEditField;
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height);
    return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this).width();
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
    // The first digit typed into a box that was come back to starts a value afresh, also over a refused one.
    if ((!mTyping || std::exchange(mAfresh, false)) && (typed.isDigit() || pastes))
        startTyping();
    if (!isModifier(*event))
        mAfresh = false;

    if (mTyping) {
        // Shift alone, on the way to a colon or a capital, goes on typing.
        if (isModifier(*event) || editTyped(*event))
            return;
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // A character that belongs to no value is dropped, and a refused value is not handed on to the window. A day
        // that does not exist is typed again from its first digit; an incomplete one is gone on with.
        if (!typed.isNull()) {
            event->accept();
            return;
        }
        if (!finishTyping() && isEnter) {
            mAfresh = isWhole(lineEdit()->text().trimmed());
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
    // Another window, or a menu opened from the box, took the keyboard for a while: the typing goes on.
    const bool cameBack = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    mAfresh = mTyping && cameBack;
    keepingTyped([&] { QDateTimeEdit::focusInEvent(event); });
}

void TypedDateTimeEdit::focusOutEvent(QFocusEvent* event)
{
    finishTyping();
    keepingTyped([&] { QDateTimeEdit::focusOutEvent(event); });
}

void TypedDateTimeEdit::keepingTyped(const std::function<void()>& handle)
{
    if (!mTyping) {
        handle();
        return;
    }
    // The box reads its text on the way in and out, and would make a value of part of a refused one, so it is shown
    // its value meanwhile.
    QLineEdit& line = *lineEdit();
    const QSignalBlocker unread(line);
    const QString typed = line.text();
    const int cursor = line.cursorPosition();
    showValue();
    handle();
    line.setText(typed);
    line.setCursorPosition(cursor);
}

void TypedDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    finishTyping();
    QDateTimeEdit::mousePressEvent(event);
}

void TypedDateTimeEdit::showEvent(QShowEvent* event)
{
    // A box shown again on its page, or in its window, writes its value over its text.
    keepingTyped([&] { QDateTimeEdit::showEvent(event); });
    placeNote();
}

void TypedDateTimeEdit::hideEvent(QHideEvent* event)
{
    QDateTimeEdit::hideEvent(event);
    placeNote();
}

bool TypedDateTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Show:
        if (watched == window())
            placeNote();
        break;
    default:
        break;
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

bool TypedDateTimeEdit::focusNextPrevChild(bool next)
{
    // Tab leaves the box, rather than stepping through its parts.
    return QWidget::focusNextPrevChild(next);
}

void TypedDateTimeEdit::stepBy(int steps)
{
    // The wheel steps from the typed value too; a refused one has nothing to step from.
    if (finishTyping())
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
        setRefusal({});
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
    const QString typed = lineEdit()->text().trimmed();
    bool taken = typed.isEmpty();
    if (!taken) {
        const QScopedValueRollback taking(mTaking, true);
        taken = takeTyped(typed);
    }
    if (!taken) {
        setRefusal(refusal(typed));
        return false;
    }
    mTyping = false;
    showValue();
    setRefusal({});
    return true;
}

void TypedDateTimeEdit::dropRefused()
{
    // A value set otherwise, from the calendar or by the window, takes the place of what was typed.
    if (mTaking || !mTyping)
        return;
    mTyping = false;
    setRefusal({});
}

void TypedDateTimeEdit::showValue()
{
    lineEdit()->setText(textFromDateTime(dateTime()));
}

void TypedDateTimeEdit::setRefusal(const QString& note)
{
    if (note == mRefusal)
        return;
    if (mRefusal.isEmpty()) {
        mUnmarked = lineEdit()->palette();
        QPalette marked = mUnmarked;
        const bool dark = marked.color(QPalette::Base).lightness() < 128;
        marked.setColor(QPalette::Text, dark ? QColor(255, 128, 128) : QColor(192, 0, 0));
        lineEdit()->setPalette(marked);
    } else if (note.isEmpty()) {
        lineEdit()->setPalette(mUnmarked);
    }
    mRefusal = note;
    if (!mNote) {
        mNote = new QLabel(this, Qt::ToolTip);
        mNote->setObjectName("lblRefusal");
        mNote->setForegroundRole(QPalette::ToolTipText);
        mNote->setBackgroundRole(QPalette::ToolTipBase);
        mNote->setAutoFillBackground(true);
        mNote->setFrameShape(QFrame::Box);
        mNote->setMargin(2);
        mNote->setAttribute(Qt::WA_ShowWithoutActivating);
        connect(qApp, &QApplication::focusChanged, mNote, [this] { placeNote(); });
    }
    mNote->setText(note);
    mNote->adjustSize();
    window()->removeEventFilter(this);
    if (!note.isEmpty())
        window()->installEventFilter(this);
    placeNote();
}

void TypedDateTimeEdit::placeNote()
{
    if (!mNote)
        return;
    const bool inSight = !mRefusal.isEmpty() && isVisible() && window()->isActiveWindow();
    if (inSight)
        mNote->move(notePlace());
    mNote->setVisible(inSight);
}

QPoint TypedDateTimeEdit::notePlace() const
{
    // Below the box, else above it, else on its row to the right of it and of what stands beside it, else left of it,
    // else further along below or above: where it covers no control of the window and stays on the screen.
    const QSize note = mNote->size();
    const QRect box(mapToGlobal(QPoint()), size());
    const QPoint below = box.bottomLeft() + QPoint(0, 1);
    const QPoint above = box.topLeft() - QPoint(0, note.height());
    QList<QRect> controls;
    for (const QWidget* widget : window()->findChildren<QWidget*>()) {
        const bool isControl = widget->focusPolicy() != Qt::NoFocus && widget->isVisible();
        if (isControl && widget != this && !isAncestorOf(widget) && !widget->isAncestorOf(this))
            controls << QRect(widget->mapToGlobal(QPoint()), widget->size());
    }
    const QScreen* shownOn = screen();
    const QRect inside = shownOn ? shownOn->availableGeometry() : window()->geometry();
    /// The first place from `start` rightwards that covers no control, if `slides`; else `start` if it covers none.
    const auto clearPlace = [&](QPoint start, bool slides) -> std::optional<QPoint> {
        for (QRect area(start, note); inside.contains(area);) {
            const auto covered =
                std::ranges::find_if(controls, [&](const QRect& control) { return control.intersects(area); });
            if (covered == controls.end())
                return area.topLeft();
            if (!slides)
                break;
            area.moveLeft(covered->right() + 1);
        }
        return {};
    };
    const std::pair<QPoint, bool> tries[] = {{below, false},
                                             {above, false},
                                             {box.topRight() + QPoint(1, 0), true},
                                             {box.topLeft() - QPoint(note.width(), 0), false},
                                             {below, true},
                                             {above, true}};
    for (const auto& [start, slides] : tries) {
        if (const std::optional<QPoint> place = clearPlace(start, slides))
            return *place;
    }
    // Where every place covers some control, at least not the one being typed in.
    const QWidget* focus = QApplication::focusWidget();
    const bool hidesFocus = focus && focus != this && focus->window() == window() &&
                            QRect(focus->mapToGlobal(QPoint()), focus->size()).intersects({below, note});
    return hidesFocus ? above : below;
}

void throwOnRefusedBox(const QWidget& window)
{
    const QList<TypedDateTimeEdit*> boxes = window.findChildren<TypedDateTimeEdit*>();
    const auto refused = std::ranges::find_if(boxes, [](const auto* box) { return !box->pendingRefusal().isEmpty(); });
    if (refused == boxes.end())
        return;
    TypedDateTimeEdit& box = **refused;
    // The box may stand on a page that is not shown.
    for (QWidget* above = box.parentWidget(); above && above != &window; above = above->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(above)) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(&box))
                    tabs->setCurrentIndex(page);
            }
        }
    }
    box.setFocus();
    throw Failure(box.pendingRefusal());
}
