#pragma once

// Finding widgets by name and working them as a user does.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>

/// The descendant of that name and type. The test ends when there is none.
template <typename T = QWidget>
T& child(const QObject& parent, const QString& name)
{
    if (auto* found = parent.findChild<T*>(name))
        return *found;
    throw std::logic_error("nothing is named " + name.toStdString());
}

/// The visible windows of that name.
QWidgetList openWindows(const QString& name);
/// The one visible window of that name. The test ends when there is none.
QWidget& openWindow(const QString& name);

/// Clicks a button or triggers an action, which must be enabled.
void click(const QObject& parent, const QString& name);
/// Replaces the text of a box by typing.
void typeInto(const QObject& parent, const QString& name, const QString& text);

/// Presses the left button at `from`, moves to `to` in small steps as a hand does, and lets go there.
void dragWithMouse(QWidget& widget, QPoint from, QPoint to);

/// Lets queued signals, timers that are due and deferred deletions happen.
void settle();

/// Gives `window` the keyboard, as a click on it would; false when the desktop did not.
[[nodiscard]] bool activated(QWidget& window);

/// Works the modal dialog of that name once it is open, and closes it when `drive` has not.
/// The test fails if the dialog has not appeared by the time this object dies.
class ExpectedDialog {
public:
    ExpectedDialog(const QString& name, std::function<void(QWidget&)> drive);
    ~ExpectedDialog();

private:
    QString mName;
    QTimer mPoll;
};

/// Chooses the entry of that text from the open list of a combo box, by keyboard.
void choose(const QObject& parent, const QString& name, const QString& entry);
