#include "zudu/common/controls/TextBoxes.h"

#include <QKeyEvent>

#include <climits>

TextBox::TextBox()
{
    setMaxLength(INT_MAX);
}

void TextBox::setValue(const QString& value)
{
    setText(value);
    setCursorPosition(0);
}

MemoBox::MemoBox(int lines, int columns) : mLines(lines), mColumns(columns)
{
    setTabChangesFocus(true);
}

QString MemoBox::value() const
{
    // toPlainText() would turn no-break spaces into blanks.
    QString text = document()->toRawText();
    if (text == mShown)
        return mValue;
    const bool bareLineFeeds = mValue.contains('\n') && !mValue.contains('\r');
    return text.replace(QChar::ParagraphSeparator, bareLineFeeds ? "\n" : "\r\n");
}

void MemoBox::setValue(const QString& value)
{
    setPlainText(value);
    mValue = value;
    mShown = document()->toRawText();
}

QSize MemoBox::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * mColumns, heightOf(mLines)};
}

QSize MemoBox::minimumSizeHint() const
{
    return {QPlainTextEdit::minimumSizeHint().width(), heightOf(2)};
}

int MemoBox::heightOf(int lines) const
{
    return lines * fontMetrics().lineSpacing() + 2 * (frameWidth() + qRound(document()->documentMargin())) + 2;
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPlainTextEdit::keyPressEvent(event);
    } else if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        insertPlainText("\n");
        ensureCursorVisible();
    } else {
        event->ignore();
    }
}
