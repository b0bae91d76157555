#include "zudu/editors/EditMenu.h"

#include "zudu/common/controls/NumberBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

/// Calls `action` with the QLineEdit or QPlainTextEdit that `widget` is or types into.
template <typename Action>
void withTextBox(QWidget* widget, Action action)
{
    if (qobject_cast<NumberBox*>(widget))
        widget = widget->findChild<QLineEdit*>();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        action(*line);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        action(*memo);
}

void replaceSelection(QLineEdit& box, const QString& text)
{
    box.insert(text);
}

void replaceSelection(QPlainTextEdit& box, const QString& text)
{
    box.insertPlainText(text);
}

QString textOf(const QLineEdit& box)
{
    return box.text();
}

QString textOf(const QPlainTextEdit& box)
{
    return box.document()->toRawText();
}

} // namespace

void EditMenu::copy()
{
    withTextBox(mWindow.focusWidget(), [](auto& box) { box.copy(); });
}

void EditMenu::cut()
{
    withTextBox(mWindow.focusWidget(), [](auto& box) { box.cut(); });
}

void EditMenu::paste()
{
    withTextBox(mWindow.focusWidget(), [](auto& box) { replaceSelection(box, QApplication::clipboard()->text()); });
}

void EditMenu::selectAll()
{
    withTextBox(mWindow.focusWidget(), [](auto& box) { box.selectAll(); });
}

void EditMenu::undo()
{
    withTextBox(mWindow.focusWidget(), [this](auto& box) {
        mUndoneBox = &box;
        mUndoneText = textOf(box);
        box.undo();
    });
}

void EditMenu::redo()
{
    withTextBox(mUndoneBox, [this](auto& box) {
        box.selectAll();
        replaceSelection(box, mUndoneText);
    });
}
