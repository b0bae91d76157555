#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;

/// Starts a program, or opens a document or an address, that the user names.
class frmRunApplication : public QDialog {
public:
    /// What has started successfully since the program began, oldest first.
    static inline QStringList RunHistory;

    frmRunApplication();

private:
    void browse();
    void run();

    QComboBox* mPaths;
    QCheckBox* mMaximized;
};
