#include "zudu/mainwindow/TrayIcon.h"

#include "zudu/common/Icons.h"
#include "zudu/common/OpenWindows.h"
#include "zudu/common/Prompts.h"

#include <QSystemTrayIcon>
#include <QWidget>

TrayIcon::TrayIcon(QWidget& window) : QObject(&window), mWindow(window), mIcon(new QSystemTrayIcon(this))
{
    mIcon->setObjectName("trayIcon");
    mIcon->setIcon(programIcon());
    mIcon->setToolTip(productName);
    connect(mIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A single right click would open a menu elsewhere; here it does nothing.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            bringForward(mWindow);
    });
    mIcon->show();
}

bool TrayIcon::mayHideWhenMinimised() const
{
    return mIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::DeleteIcon()
{
    mIcon->hide();
}
