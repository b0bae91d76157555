#pragma once

// Boxes for text. Like all controls of this folder they have value() and setValue(), and give back exactly the value
// that was set until the user changes it.

#include <QLineEdit>
#include <QPlainTextEdit>

/// One line, of any length.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    TextBox();

    QString value() const { return text(); }
    void setValue(const QString& value);
};

/// Several lines. Enter is left to the window's default button; Ctrl+Enter breaks the line.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    /// The size that it asks for, in lines and characters.
    explicit MemoBox(int lines = 3, int columns = 24);

    /// Edited text has CR LF line ends, unless the text that was set had LF alone.
    QString value() const;
    void setValue(const QString& value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int heightOf(int lines) const;

    int mLines;
    int mColumns;
    QString mValue;
    QString mShown;
};
