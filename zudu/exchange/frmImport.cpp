#include "zudu/exchange/frmImport.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduIO/CZuduIO.h"
#include "platform/jet/JetReader.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/exchange/ImportChoices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

frmImport::frmImport(QWidget* parent, std::shared_ptr<CFolder> folder)
    : QDialog(parent), fldFolder(std::move(folder)), cmbSourceType(named<QComboBox>("cmbSourceType")),
      txtSourceFile(named<QLineEdit>("txtSourceFile")), cmdBrowse(named<QPushButton>("cmdBrowse", "...")),
      lblMode(named<QLabel>("lblMode", "Outlook Import &Mode")), cmbMode(named<QComboBox>("cmbMode")),
      lblOutlookFolder(named<QLabel>("lblOutlookFolder")), fraMapping(named<QGroupBox>("fraMapping", "Fields Mapping")),
      lstSourceFields(named<QListWidget>("lstSourceFields")), cmdMove(named<QPushButton>("cmdMove", ">")),
      cmdDelete(named<QPushButton>("cmdDelete", "<")), lvDestination(named<QTreeWidget>("lvDestination")),
      pbStatus(named<QProgressBar>("pbStatus")), cmdOK(named<QPushButton>("cmdOK", "&OK")),
      cmdCancel(named<QPushButton>("cmdCancel", "&Cancel")), tmStatus(new QTimer(this))
{
    setObjectName("frmImport");
    fillSourceTypes();
    fillModes();
    const DestinationKind* kind = destinationKind(fldFolder->ItemsType());
    setWindowTitle(QString(kind ? kind->caption : "Import") + " into folder " + fldFolder->Name());

    cmdBrowse->setAccessibleName("Browse");
    cmdMove->setAccessibleName("Pair");
    cmdDelete->setAccessibleName("Unpair");
    cmdBrowse->setAutoDefault(false);
    cmdOK->setDefault(true);
    lvDestination->setHeaderLabels({"Destination", "Source"});
    lvDestination->setRootIsDecorated(false);
    lvDestination->header()->setSectionResizeMode(QHeaderView::Stretch);
    pbStatus->setRange(0, 100);
    pbStatus->setValue(0);
    pbStatus->setTextVisible(false);
    tmStatus->setObjectName("tmStatus");
    tmStatus->setInterval(500);
    InsertDestinationFieldsInList();

    connect(cmbSourceType, &QComboBox::currentIndexChanged, this, &frmImport::cmbSourceType_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmImport::cmdBrowse_Click);
    connect(cmdMove, &QPushButton::clicked, this, &frmImport::cmdMove_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmImport::cmdDelete_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmImport::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImport::reject);
    connect(tmStatus, &QTimer::timeout, this, &frmImport::tmStatus_Timer);

    setLayout(controlsLayout());
    // Roomy where the screen allows, and never beyond it.
    const QSize available = screen()->availableGeometry().size();
    resize(sizeHint().expandedTo({640, 480}).boundedTo(available).expandedTo(minimumSizeHint()));
}

frmImport::~frmImport() = default;

void frmImport::fillSourceTypes()
{
    for (const ImportSource& entry : importSources(fldFolder->ItemsType()))
        cmbSourceType->addItem(entry.text, entry.format);
    cmbSourceType->setCurrentIndex(cmbSourceType->findData(IMP_TEXT));
    mPreparedSourceType = cmbSourceType->currentIndex();
}

void frmImport::fillModes()
{
    cmbMode->addItem("Add all Outlook records to the Zudu database", IEOM_ADDALL);
    cmbMode->addItem("Outlook records overwrite Zudu records", IEOM_OUTLOOKOVERVORN);
    cmbMode->addItem("Keep Zudu records", IEOM_VORNOVEROUTLOOK);
    cmbMode->setCurrentIndex(0);
    cmbMode->setEnabled(false);
    lblMode->setEnabled(false);
    CZuduIO where;
    where.SetOutlookDirectory(setting::OutlookFolder());
    lblOutlookFolder->setTextFormat(Qt::PlainText);
    lblOutlookFolder->setText("Outlook folders: " + where.OutlookDirectory());
    lblOutlookFolder->setEnabled(false);
}

QLayout* frmImport::controlsLayout()
{
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    lblMode->setBuddy(cmbMode);

    QLabel* typeLabel = labelFor(cmbSourceType, "Please &Select Source File Type:");
    typeLabel->setObjectName("lblInfo0");
    QLabel* fileLabel = labelFor(txtSourceFile, "Please Select Source &File:");
    fileLabel->setObjectName("lblInfo1");
    auto* source = new QFormLayout;
    source->addRow(typeLabel, cmbSourceType);
    source->addRow(fileLabel, row({txtSourceFile, cmdBrowse}));
    source->addRow(lblMode, cmbMode);
    source->addRow({}, lblOutlookFolder);

    auto* layout = new QVBoxLayout;
    layout->addLayout(source);
    layout->addWidget(mappingFrame(), 1);
    layout->addWidget(named<QLabel>("lblInfo4", "Import Status"));
    layout->addWidget(pbStatus);
    layout->addWidget(buttons);
    return layout;
}

QWidget* frmImport::mappingFrame()
{
    auto* pairing = new QVBoxLayout;
    pairing->addStretch();
    pairing->addWidget(cmdMove);
    pairing->addWidget(cmdDelete);
    pairing->addStretch();

    auto* grid = new QGridLayout(fraMapping);
    QLabel* sourceLabel = labelFor(lstSourceFields, "So&urce Fields:");
    sourceLabel->setObjectName("lblInfo2");
    QLabel* destinationLabel = labelFor(lvDestination, "&Destination Fields:");
    destinationLabel->setObjectName("lblInfo3");
    grid->addWidget(sourceLabel, 0, 0);
    grid->addWidget(destinationLabel, 0, 2);
    grid->addWidget(lstSourceFields, 1, 0);
    grid->addLayout(pairing, 1, 1);
    grid->addWidget(lvDestination, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 3);
    return fraMapping;
}

void frmImport::cmbSourceType_Click()
{
    const int index = cmbSourceType->currentIndex();
    if (index == mPreparedSourceType)
        return;
    // Until the preparation has ended, choosing any entry prepares the dialog for it.
    mPreparedSourceType = -1;
    txtSourceFile->setEnabled(true);
    cmdBrowse->setEnabled(true);
    txtSourceFile->clear();
    lstSourceFields->clear();
    lvDestination->clear();
    setMappingEnabled(true);
    cmbMode->setEnabled(false);
    lblMode->setEnabled(false);
    lblOutlookFolder->setEnabled(false);

    const auto format = IMPORT_FILE_FORMAT(cmbSourceType->currentData().toInt());
    if (format == IMP_OUTLOOK) {
        setMappingEnabled(false);
        txtSourceFile->setEnabled(false);
        cmdBrowse->setEnabled(false);
        for (QWidget* control : std::initializer_list<QWidget*>{cmbMode, lblMode, lblOutlookFolder})
            control->setEnabled(true);
    } else if (format == IMP_ZUDU81) {
        setMappingEnabled(false);
        txtSourceFile->setEnabled(false);
        cmdBrowse->setEnabled(false);
    } else if (format == IMP_MDBVORN) {
        // Our own database has the same name: only an Access file is the previous version's.
        const QString path = previousVersionFile("zudu.mdb");
        if (!isJetFile(path))
            return ShowErrorMessage(this, "Cannot find old database. Please select the old ZUDU.mdb manually.",
                                    "Kestrova");
        txtSourceFile->setText(path);
        InsertDestinationFieldsInList();
        if (const QString error = InsertSourceFieldsInList(); !error.isEmpty())
            return ShowErrorMessage(this, error, "Error");
        setMappingEnabled(false);
    } else if (format == IMP_ZUDU81CONTACTS) {
        if (const QString path = previousVersionFile("datay.zudu"); QFileInfo(path).isFile())
            txtSourceFile->setText(path);
        else
            ShowErrorMessage(this,
                             "Cannot find old contacts file. Please select the DATAY.ZUDU or DATAW.ZUDU manually.",
                             "Kestrova");
        setMappingEnabled(false);
    }
    mPreparedSourceType = index;
    InsertDestinationFieldsInList();
    presetPairs();
}

void frmImport::setMappingEnabled(bool enabled)
{
    fraMapping->setEnabled(enabled);
    if (auto* fileLabel = findChild<QLabel*>("lblInfo1"))
        fileLabel->setEnabled(enabled);
}

void frmImport::presetPairs()
{
    if (cmbSourceType->currentData().toInt() != IMP_MDBVORN)
        return;
    for (const auto& [destination, source] : calendarPairs())
        for (QTreeWidgetItem* row : lvDestination->findItems(destination, Qt::MatchExactly))
            row->setText(1, source);
}

void frmImport::InsertDestinationFieldsInList()
{
    lvDestination->clear();
    if (const DestinationKind* kind = destinationKind(fldFolder->ItemsType()))
        for (const QString& destination : kind->destinations)
            new QTreeWidgetItem(lvDestination, {destination, QString()});
}

QString frmImport::InsertSourceFieldsInList()
{
    if (txtSourceFile->text().isEmpty())
        return {};
    lstSourceFields->clear();
    try {
        lstSourceFields->addItems(
            CZuduIO::sourceFieldNames(txtSourceFile->text(), IMPORT_FILE_FORMAT(cmbSourceType->currentData().toInt())));
    } catch (...) {
        return Error::current().compactText("InsertSourceFieldsInList");
    }
    return {};
}

void frmImport::cmdBrowse_Click()
{
    guarded(
        this, "cmdBrowse_Click",
        [this] {
            const ImportSource& entry = importSource(cmbSourceType->currentData().toInt());
            const std::optional<QString> path = prompt::openFile(this, {{}, entry.filter, {}, entry.suffix});
            if (!path)
                return;
            txtSourceFile->setText(*path);
            InsertDestinationFieldsInList();
            presetPairs();
            if (const QString error = InsertSourceFieldsInList(); !error.isEmpty())
                ShowErrorMessage(this, error, "Error");
        },
        "Error");
}

void frmImport::cmdMove_Click()
{
    QTreeWidgetItem* destination = lvDestination->currentItem();
    const QListWidgetItem* source = lstSourceFields->currentItem();
    if (destination && source)
        destination->setText(1, source->text());
}

void frmImport::cmdDelete_Click()
{
    if (QTreeWidgetItem* destination = lvDestination->currentItem())
        destination->setText(1, {});
}

void frmImport::cmdOK_Click()
{
    if (mRunning)
        return;
    const auto format = IMPORT_FILE_FORMAT(cmbSourceType->currentData().toInt());
    const bool needsFile = format != IMP_OUTLOOK && format != IMP_ZUDU81;
    if (needsFile && txtSourceFile->text().trimmed().isEmpty()) {
        ShowErrorMessage(this, "Please choose the file to import.", "Kestrova");
        return;
    }
    mRunning = true;
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    CZuduIO io;
    bool imported = false;
    QString errorText;
    try {
        const QString path = txtSourceFile->text();
        for (int i = 0; i < lvDestination->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem* pair = lvDestination->topLevelItem(i); !pair->text(1).isEmpty())
                io.AddFieldMap(pair->text(0), pair->text(1));
        io.SetOutlookDirectory(setting::OutlookFolder());
        if (io.Connect2Session(gobjSession)) {
            mImport = &io;
            pbStatus->setValue(0);
            tmStatus->start();
            const BusyPointer busy;
            setWindowTitle("Importing data - please wait");
            mAction = true;
            const auto mode =
                cmbMode->isEnabled() ? IMPORTEXPORT_OUTLOOK_MODE(cmbMode->currentData().toInt()) : IEOM_ADDALL;
            imported = io.ImportFile2Folder(*fldFolder, path, format, mode);
        }
        if (!imported)
            errorText = io.GetEntireErrorDesc();
    } catch (...) {
        errorText = currentErrorText("cmdOK_Click");
    }
    tmStatus->stop();
    mImport = nullptr;
    // An import that stopped keeps what it saved: the bar shows how far it got.
    pbStatus->setMaximum(100);
    pbStatus->setValue(imported ? 100 : io.ImportCompletionPercent().value_or(0));
    report(imported, io.ImportedItemsNo(), io.ErrorsItemsNo(), errorText, io.ImportError());
    mRunning = false;
    accept();
}

void frmImport::report(bool imported, int importedItems, int failedItems, const QString& errorText,
                       const QString& itemErrors)
{
    const int saved = importedItems - failedItems;
    if (!imported) {
        setWindowTitle("Import ended");
        prompt::show(this,
                     {QString("Some errors occured during import. Imported %1 items.").arg(saved), "Import report"});
        if (!errorText.isEmpty())
            ShowErrorMessage(this, errorText, "Error");
        return;
    }
    setWindowTitle("Import ended.");
    prompt::show(this,
                 {QString("Succesfully imported %1 items. Errors on importing %2 items.").arg(saved).arg(failedItems),
                  "Import report"});
    if (failedItems > 0)
        prompt::show(this, {itemErrors, "The error message is"});
}

void frmImport::tmStatus_Timer()
{
    if (!mImport)
        return;
    // Where the share done is not known, the bar shows that work goes on.
    const std::optional<int> percent = mImport->ImportCompletionPercent();
    pbStatus->setMaximum(percent ? 100 : 0);
    if (percent)
        pbStatus->setValue(*percent);
}

void frmImport::reject()
{
    if (!mRunning)
        QDialog::reject();
}

void frmImport::closeEvent(QCloseEvent* event)
{
    if (mRunning)
        return event->ignore();
    QDialog::closeEvent(event);
}
