#pragma once

#include <QObject>

class QWidget;

/// When a window that has the keyboard closes, the keyboard goes back to the window it belongs to, or else to the
/// main window: the window manager would otherwise hand it to whichever window it likes, such as a reminder pop-up that
/// the person never turned to, or to none.
class KeyboardReturn : public QObject {
public:
    explicit KeyboardReturn(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mMainWindow;
};
