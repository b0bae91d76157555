#include "zudu/printing/frmPrinterSetup.h"

#include "zudu/common/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

bool ShowPrinterDialog(QWidget* parent)
{
    return frmPrinterSetup(parent).exec() == QDialog::Accepted;
}

frmPrinterSetup::frmPrinterSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmPrinterSetup");
    setWindowTitle("Print Setup");
    createControls();

    for (const Printer& printer : mPrinters)
        mPrinter->addItem(printer.name);
    // With one destination there is nothing to choose between; with more, the person chooses until one is current.
    const bool chosen = Printers::hasCurrent() || mPrinters.size() == 1;
    mPrinter->setCurrentIndex(chosen ? int(mPrinters.indexOf(Printers::current())) : -1);
    showChosenPrinter();
    connect(mPrinter, &QComboBox::currentIndexChanged, this, &frmPrinterSetup::showChosenPrinter);
}

void frmPrinterSetup::createControls()
{
    mPrinter = named<QComboBox>("cboPrinter");
    mPrinter->setPlaceholderText("Choose a destination");
    mPrinter->setMinimumContentsLength(28);
    auto* printerFrame = named<QGroupBox>("fraPrinter", "Printer");
    (new QFormLayout(printerFrame))->addRow("&Name:", mPrinter);

    mPaper = named<QComboBox>("cboPaper");
    mPortrait = named<QRadioButton>("optPortrait", "P&ortrait");
    mLandscape = named<QRadioButton>("optLandscape", "&Landscape");
    mDuplex = named<QComboBox>("cboDuplex");
    mDuplex->addItems({"Off", "Long edge", "Short edge"});
    mCopies = named<QSpinBox>("txtCopies");
    mCopies->setRange(1, 999);
    mSettings = named<QGroupBox>("fraSettings", "Settings");
    auto* form = new QFormLayout(mSettings);
    form->addRow("Paper &size:", mPaper);
    form->addRow("Orientation:", row({mPortrait, mLandscape, nullptr}));
    form->addRow("&Two-sided:", mDuplex);
    form->addRow("Cop&ies:", mCopies);

    auto* buttons = new QDialogButtonBox;
    mOK = addButton(buttons, "cmdOK", "OK", QDialogButtonBox::AcceptRole);
    addButton(buttons, "cmdCancel", "Cancel", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(printerFrame);
    layout->addWidget(mSettings);
    layout->addWidget(buttons);
}

void frmPrinterSetup::showChosenPrinter()
{
    const Printer printer = mPrinters.value(mPrinter->currentIndex(), Printers::current());
    const PrinterAbilities abilities = Printers::abilities(printer);
    const PrinterSettings settings = printer == Printers::current() ? Printers::settings() : abilities.defaults;

    mPapers = abilities.papers;
    mPaper->clear();
    for (const QPageSize& paper : mPapers) {
        mPaper->addItem(paper.name());
        if (paper == settings.paper)
            mPaper->setCurrentIndex(mPaper->count() - 1);
    }
    (settings.orientation == QPageLayout::Portrait ? mPortrait : mLandscape)->setChecked(true);
    mDuplex->setCurrentIndex(int(settings.duplex));
    mDuplex->setEnabled(abilities.duplex);
    mCopies->setValue(settings.copies);

    mSettings->setEnabled(mPrinter->currentIndex() >= 0);
    mOK->setEnabled(mPrinter->currentIndex() >= 0);
}

void frmPrinterSetup::accept()
{
    Printers::makeCurrent(mPrinters[mPrinter->currentIndex()]);
    Printers::setSettings({.copies = mCopies->value(),
                           .paper = mPapers[mPaper->currentIndex()],
                           .duplex = Duplex(mDuplex->currentIndex()),
                           .orientation = mPortrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape});
    QDialog::accept();
}
