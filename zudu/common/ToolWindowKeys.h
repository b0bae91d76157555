#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

class QWidget;

/// In a tool window, the window's own access keys come before its owner's. Qt keeps the owner window's shortcuts live
/// while one of its tool windows has the keyboard, so that a key both use (Alt+D for a "&Display" button and a
/// "Fin&d" menu) would be shared between them: the button only takes the focus and the owner's menu may open. Here a
/// key that names exactly one visible, enabled button or labelled control of the tool window goes to that control
/// alone, as it would in a window of its own; every other key reaches the owner's shortcuts as before.
class ToolWindowKeys : public QObject {
public:
    explicit ToolWindowKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> mTarget; ///< the control whose access key was announced and that the key press goes to
    QKeyCombination mKey;
};
