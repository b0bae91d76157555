#pragma once

#include <QWidget>

/// The product picture with the version, shown above all other windows for two seconds at the start.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    frmSplash();

signals:
    /// The time is up and the splash is hidden: the main window takes over.
    void finished();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
