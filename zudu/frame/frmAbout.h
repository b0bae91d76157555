#pragma once

#include <QDialog>

/// The about box: version, notices, and the ways to reach the maker.
class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* parent = nullptr);

    /// Starts the desktop's system information program. Throws when there is none.
    static void StartSysInfo();

private:
    QLayout* createTexts();
    QWidget* createLink(const QString& name, const QString& caption, const QString& address,
                        void (*follow)(const QString& address));
};
