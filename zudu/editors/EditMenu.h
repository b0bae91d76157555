#pragma once

#include <QPointer>
#include <QWidget>

/// The commands of an editor's Edit menu. They act on the window's focused text box, and on no other control.
class EditMenu {
public:
    explicit EditMenu(QWidget& window) : mWindow(window) {}

    void copy();
    void cut();
    void paste();
    void selectAll();
    void undo();
    /// Gives the box last undone the text it had before, wherever the focus is.
    void redo();

private:
    QWidget& mWindow;
    QPointer<QWidget> mUndoneBox;
    QString mUndoneText;
};
