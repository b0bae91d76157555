#pragma once

// The program's top-level windows. An editor carries the tag of its item (ItemKind::tag), so that no item gets two.

#include <QString>

class QWidget;

/// Whether the widget is one of the program's own windows: a main window, dialog or tool window, not a menu, tool tip
/// or other pop-up, which Qt counts as windows too.
bool isOwnWindow(const QWidget& widget);

void setWindowTag(QWidget& window, const QString& tag);

/// Brings the open window with this tag forward. False when there is none.
bool ActivateForm(const QString& tag);

/// Shows a window that may be hidden or minimised, and puts it in front with the focus.
void bringForward(QWidget& window);

/// Closes every open window but `mainWindow`. False when one stays open, such as an editor whose user chose Cancel.
bool closeOtherWindows(const QWidget* mainWindow);
