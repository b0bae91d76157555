#pragma once

// Small helpers that keep the building of windows short and alike.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>

#include <initializer_list>
#include <utility>

/// A new widget with its objectName. The layout or widget that it is added to owns it.
template <typename Widget, typename... Arguments>
Widget* named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// A label for text that came from data: never read as mark-up.
QLabel* plainLabel(const QString& name, const QString& text = {});

/// A caption whose mnemonic leads to `buddy`.
QLabel* labelFor(QWidget* buddy, const QString& caption);

/// Data as a tool tip, which Qt would otherwise read as mark-up.
QString plainToolTip(const QString& text);

/// Data as the caption of a button, tab or menu entry, where "&" would otherwise mark a mnemonic.
QString plainCaption(QString text);

/// Widgets side by side. A null entry is a stretch.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets);

/// Two layouts side by side, equally wide, `gap` apart.
QHBoxLayout* sideBySide(QLayout* left, QLayout* right, int gap);

/// Adds a named button to a dialog's button box. One with the accept role becomes the default button.
QPushButton* addButton(QDialogButtonBox* box, const QString& name, const QString& caption,
                       QDialogButtonBox::ButtonRole role = QDialogButtonBox::ActionRole);

/// The buttons `cmdOK` and `cmdCancel`, which accept and reject `dialog`.
QDialogButtonBox* okCancelButtons(QDialog* dialog, const QString& ok = "&OK", const QString& cancel = "&Cancel");

/// `palette` with hints and placeholders that stand out from the base: some desktops' palettes, dark ones among them,
/// leave their colour black. Such a colour becomes a mix of the text and the base colours.
QPalette withReadableHints(QPalette palette);

/// A window's pages, scrolled where the screen is too short for them. Room allowing, the window is as large as the
/// pages ask, not cut to the few lines that a scroll area offers by itself; and the tabs of a tab widget all stand in
/// sight, with arrows to scroll them only where the screen is too narrow.
class PageScroller : public QScrollArea {
public:
    explicit PageScroller(QWidget* pages);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

/// Shows the busy pointer for as long as it lives.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(BusyPointer)
};
