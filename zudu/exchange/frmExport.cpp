#include "zudu/exchange/frmExport.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduIO/CZuduIO.h"
#include "platform/base/ProtectedFiles.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>

namespace {

const QString caption = "Export";

/// An entry of the format list.
struct FormatEntry {
    const char* text;
    EXPORT_FILE_FORMAT format;
    /// For the save dialog.
    const char* filter;
    const char* suffix;
};

const FormatEntry formats[] = {
    {"Access Database (*.mdb)", EXP_FORMAT_ACCESS, "Access Databases (*.mdb)", "mdb"},
    {"Comma separated values (*.csv)", EXP_FORMAT_CSV, "'Comma Separated Values' files (*.csv)", "csv"},
    {"HTML (*.html,*.htm)", EXP_FORMAT_HTML, "HTML Pages (*.htm *.html)", "htm"},
    {"Text File (.txt)", EXP_FORMAT_TEXT, "Text files (*.txt)", "txt"},
    {"Outlook", EXP_FORMAT_OUTLOOK, "", ""},
    {"XML Files (.xml)", EXP_FORMAT_XML, "XML files (*.xml)", "xml"},
};

const FormatEntry* entryOf(int format)
{
    for (const FormatEntry& entry : formats)
        if (entry.format == format)
            return &entry;
    return nullptr;
}

const QString outlookWarning = "Because the option you chose will carefully compare your Outlook data with "
                               "Kestrova data, this process can take up to 30 minutes on "
                               "some systems. Please do not exit the program during this time. The export "
                               "data window will close when the process is completed.";

} // namespace

frmExport::frmExport(QWidget* parent, std::shared_ptr<CFolder> folder)
    : QDialog(parent), m_fldFolder(std::move(folder)), txtFolderName(named<QLineEdit>("txtFolderName")),
      cmbFormats(named<QComboBox>("cmbFormats")), lblFilePath(named<QLabel>("lblFilePath", "File &Path")),
      txtFilePath(named<QLineEdit>("txtFilePath")), lblMode(named<QLabel>("lblMode", "Outlook Export &Mode")),
      cmbMode(named<QComboBox>("cmbMode")), lblOutlookFolder(named<QLabel>("lblOutlookFolder")),
      chkAllFolders(named<QCheckBox>("chkAllFolders", "&Export All Folders Of This Type")),
      cmdBrowse(named<QPushButton>("cmdBrowse", "&Browse")), cmdExport(named<QPushButton>("cmdExport", "&Export")),
      cmdCancel(named<QPushButton>("cmdCancel", "&Cancel"))
{
    setObjectName("frmExport");
    setWindowTitle(caption);
    fillFormats();
    fillModes();
    txtFolderName->setText(m_fldFolder->Name());
    txtFolderName->setReadOnly(true);
    txtFolderName->setFocusPolicy(Qt::ClickFocus);
    cmdExport->setEnabled(false);

    connect(cmbFormats, &QComboBox::currentIndexChanged, this, &frmExport::cmbFormats_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmExport::cmdBrowse_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmExport::cmdExport_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExport::reject);

    setLayout(controlsLayout());
    // Only once the button is in the dialog; else the dialog makes Browse its default, and Enter opens the file dialog.
    cmdExport->setDefault(true);
    resize(sizeHint().expandedTo({480, 0}));
}

frmExport::~frmExport() = default;

void frmExport::fillFormats()
{
    for (const FormatEntry& entry : formats)
        if (entry.format != EXP_FORMAT_OUTLOOK || m_fldFolder->ItemsType() != FT_ALARMS)
            cmbFormats->addItem(entry.text, entry.format);
    cmbFormats->setCurrentIndex(-1);
}

void frmExport::fillModes()
{
    cmbMode->addItem("Add all Zudu records to the Outlook database", IEOM_ADDALL);
    cmbMode->addItem("Zudu records overwrite Outlook records", IEOM_VORNOVEROUTLOOK);
    cmbMode->addItem("Keep Outlook records", IEOM_OUTLOOKOVERVORN);
    cmbMode->setCurrentIndex(0);
    cmbMode->setEnabled(false);
    lblMode->setEnabled(false);
    lblOutlookFolder->setTextFormat(Qt::PlainText);
    CZuduIO where;
    where.SetOutlookDirectory(setting::OutlookFolder());
    lblOutlookFolder->setText("Outlook folders: " + where.OutlookDirectory());
    lblOutlookFolder->setEnabled(false);
}

QLayout* frmExport::controlsLayout()
{
    auto* form = new QFormLayout;
    QLabel* folderLabel = labelFor(txtFolderName, "Folder To Export");
    folderLabel->setObjectName("lblFolder");
    QLabel* formatLabel = labelFor(cmbFormats, "&Format As");
    formatLabel->setObjectName("lblFormat");
    form->addRow(folderLabel, txtFolderName);
    form->addRow(formatLabel, cmbFormats);
    lblFilePath->setBuddy(txtFilePath);
    form->addRow(lblFilePath, row({txtFilePath, cmdBrowse}));
    lblMode->setBuddy(cmbMode);
    form->addRow(lblMode, cmbMode);
    form->addRow({}, lblOutlookFolder);
    form->addRow(chkAllFolders);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(cmdExport, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout;
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    return layout;
}

void frmExport::cmbFormats_Click()
{
    const bool chosen = cmbFormats->currentIndex() >= 0;
    const bool outlook = chosen && cmbFormats->currentData().toInt() == EXP_FORMAT_OUTLOOK;
    cmdExport->setEnabled(chosen);
    cmdBrowse->setEnabled(chosen && !outlook);
    lblFilePath->setEnabled(!outlook);
    txtFilePath->setEnabled(!outlook);
    if (outlook)
        txtFilePath->clear();
    for (QWidget* control : std::initializer_list<QWidget*>{lblMode, cmbMode, lblOutlookFolder})
        control->setEnabled(outlook);
}

void frmExport::cmdBrowse_Click()
{
    FileRequest request{{}, {}, txtFilePath->text()};
    if (const FormatEntry* entry = entryOf(cmbFormats->currentData().toInt())) {
        request.filter = entry->filter;
        request.defaultSuffix = entry->suffix;
    }
    if (const std::optional<QString> path = prompt::saveFile(this, request)) {
        txtFilePath->setText(*path);
        mChosenPath = *path;
    }
}

void frmExport::cmdExport_Click()
{
    const auto format = EXPORT_FILE_FORMAT(cmbFormats->currentData().toInt());
    auto mode = IEOM_ADDALL;
    if (format == EXP_FORMAT_OUTLOOK) {
        if (prompt::show(this, {outlookWarning, productName, QMessageBox::NoIcon,
                                QMessageBox::Ok | QMessageBox::Cancel}) != QMessageBox::Ok)
            return;
        mode = IMPORTEXPORT_OUTLOOK_MODE(cmbMode->currentData().toInt());
    } else if (!mayReplace(format, txtFilePath->text().trimmed())) {
        return;
    }
    QString message;
    mRunning = true;
    cmdExport->setEnabled(false);
    cmdCancel->setEnabled(false);
    {
        const BusyPointer busy;
        try {
            message = runExport(format, mode);
        } catch (...) {
            message = currentErrorText("cmdExport_Click");
        }
    }
    mRunning = false;
    cmdCancel->setEnabled(true);
    cmdExport->setEnabled(true);
    if (message.isEmpty())
        return accept();
    ShowErrorMessage(this, message, caption);
}

QString frmExport::runExport(EXPORT_FILE_FORMAT format, IMPORTEXPORT_OUTLOOK_MODE mode)
{
    const QString path = txtFilePath->text().trimmed();
    mIO = std::make_unique<CZuduIO>();
    mIO->SetOutlookDirectory(setting::OutlookFolder());
    if (!mIO->Connect2Session(gobjSession))
        return "Failed to connect to session!\r\n" + mIO->GetEntireErrorDesc();
    // A copy, so that the box counts for this run only.
    CFolder folder = *m_fldFolder;
    if (chkAllFolders->isChecked())
        folder.SetID(0);
    if (!mIO->ExportFolder2File(folder, path, format, mode))
        return "Failed to export folder!\r\n" + mIO->GetEntireErrorDesc();
    return {};
}

bool frmExport::mayReplace(EXPORT_FILE_FORMAT format, const QString& path)
{
    // The Access export never replaces a file, and the library refuses a protected one whatever the answer.
    // A link that leads to nowhere is asked about too, by the file it would make.
    if (format == EXP_FORMAT_ACCESS || path == mChosenPath.trimmed() ||
        (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) || ProtectedFiles::roleAt(path) ||
        isDatabaseFile(reachedPath(path)))
        return true;
    return prompt::confirmOverwrite(this, path);
}

void frmExport::reject()
{
    if (!mRunning)
        QDialog::reject();
}

void frmExport::closeEvent(QCloseEvent* event)
{
    if (mRunning)
        return event->ignore();
    QDialog::closeEvent(event);
}
