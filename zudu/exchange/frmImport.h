#pragma once

#include <QDialog>

#include <memory>

class CFolder;
class CZuduIO;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;

/// Brings items from a file into one folder, through pairs of source fields and destination fields that the user
/// makes. It closes after every run that reached the library and reports what was imported. While an import runs,
/// the dialog cannot be closed or started again.
class frmImport : public QDialog {
public:
    frmImport(QWidget* parent, std::shared_ptr<CFolder> folder);
    ~frmImport() override;

    /// Whether an import was started, successful or not.
    bool blnAction() const { return mAction; }

    void reject() override;

private:
    void fillSourceTypes();
    void fillModes();
    QLayout* controlsLayout();
    QWidget* mappingFrame();
    void cmbSourceType_Click();
    /// The mapping controls and the label of the path box.
    void setMappingEnabled(bool enabled);
    /// The pairs that a source always has: those of the previous version's calendar.
    void presetPairs();
    void cmdBrowse_Click();
    void cmdMove_Click();
    void cmdDelete_Click();
    void cmdOK_Click();
    void tmStatus_Timer();
    void InsertDestinationFieldsInList();
    /// The error text of a failure, or nothing.
    QString InsertSourceFieldsInList();
    void report(bool imported, int importedItems, int failedItems, const QString& errorText, const QString& itemErrors);
    void closeEvent(QCloseEvent* event) override;

    std::shared_ptr<CFolder> fldFolder;
    bool mAction = false;
    bool mRunning = false;
    /// The library object of the import that runs, for the progress bar.
    const CZuduIO* mImport = nullptr;
    int mPreparedSourceType = -1;

    QComboBox* cmbSourceType;
    QLineEdit* txtSourceFile;
    QPushButton* cmdBrowse;
    QLabel* lblMode;
    QComboBox* cmbMode;
    /// Where the Outlook folders are.
    QLabel* lblOutlookFolder;
    QGroupBox* fraMapping;
    QListWidget* lstSourceFields;
    QPushButton* cmdMove;
    QPushButton* cmdDelete;
    QTreeWidget* lvDestination;
    QProgressBar* pbStatus;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QTimer* tmStatus;
};
