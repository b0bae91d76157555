#pragma once

#include "ZuduIO/FileFormats.h"
#include "ZuduIO/OutlookMode.h"

#include <QDialog>

#include <memory>

class CFolder;
class CZuduIO;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// Writes the items of one folder, or of all folders of its kind, to a file in the format that the user picks.
///
/// A successful export closes the dialog; a failed one shows the library's error and leaves it open. While an export
/// runs, the dialog cannot be closed. A typed path that names an existing file is asked about first.
class frmExport : public QDialog {
public:
    frmExport(QWidget* parent, std::shared_ptr<CFolder> folder);
    ~frmExport() override;

    void reject() override;

private:
    void fillFormats();
    void fillModes();
    QLayout* controlsLayout();
    void cmbFormats_Click();
    void cmdBrowse_Click();
    void cmdExport_Click();
    /// Asks before a typed path replaces a file, as the file dialog asks before a chosen one does.
    bool mayReplace(EXPORT_FILE_FORMAT format, const QString& path);
    /// The message of a failed run, or nothing.
    QString runExport(EXPORT_FILE_FORMAT format, IMPORTEXPORT_OUTLOOK_MODE mode);
    void closeEvent(QCloseEvent* event) override;

    std::shared_ptr<CFolder> m_fldFolder;
    std::unique_ptr<CZuduIO> mIO;
    bool mRunning = false;
    /// What the file dialog last gave, which it asked about already.
    QString mChosenPath;

    QLineEdit* txtFolderName;
    QComboBox* cmbFormats;
    QLabel* lblFilePath;
    QLineEdit* txtFilePath;
    QLabel* lblMode;
    QComboBox* cmbMode;
    /// Where the Outlook folders are.
    QLabel* lblOutlookFolder;
    QCheckBox* chkAllFolders;
    QPushButton* cmdBrowse;
    QPushButton* cmdExport;
    QPushButton* cmdCancel;
};
