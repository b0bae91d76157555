#pragma once

#include <QObject>

class QSystemTrayIcon;
class QWidget;

/// The program's icon in the desktop's notification area. A click on it brings the main window back to the front.
///
/// Not every desktop has a notification area. There the window must never vanish when minimised, since nothing would
/// bring it back: `mayHideWhenMinimised` tells.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(QWidget& window);

    bool mayHideWhenMinimised() const;
    /// Takes the icon out of the notification area.
    void DeleteIcon();

private:
    QWidget& mWindow;
    QSystemTrayIcon* mIcon;
};
