#include "zudu/printing/frmPreview.h"

#include "platform/base/Numbers.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Icons.h"
#include "zudu/common/Widgets.h"
#include "zudu/printing/PageView.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/frmPrint.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>

namespace {

constexpr double largestZoom = 200;

constexpr std::pair<const char*, double> zooms[] = {
    {"100 %", 100}, {"75 %", 75}, {"50 %", 50}, {"Full Page", PageView::fullPage}, {"Full Width", PageView::fullWidth}};

QPushButton* toolButton(const QString& name, const QString& caption, const QString& icon)
{
    auto* button = named<QPushButton>(name, themeIcon(icon), caption);
    // Enter belongs to the zoom box.
    button->setAutoDefault(false);
    return button;
}

QString statusText(int page, int pageCount)
{
    return QString("Page: %1 / %2").arg(page).arg(pageCount);
}

} // namespace

frmPreview::frmPreview(clsPrintDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Window), mDocument(document), mView(named<PageView>("picScroll", document))
{
    setObjectName("frmPreview");
    setWindowTitle("Print Preview");
    mView->setAccessibleName("Page");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(createToolBar());
    layout->addWidget(mView);
    resize(sizeHint());
    mView->setFocus();

    const BusyPointer busy;
    const int pageCount = mDocument.Pages();
    mStatus->setMinimumWidth(fontMetrics().horizontalAdvance(statusText(pageCount, pageCount) + "00"));
    Preview_Display(1);
}

QSize frmPreview::sizeHint() const
{
    // Wide enough for a Letter or A4 sheet at full size.
    return QSize(880, 900).boundedTo(screen()->availableSize() * 0.9);
}

QLayout* frmPreview::createToolBar()
{
    mZoom = createZoomBox();
    mPrevious = toolButton("cmdPrevious", "P&revious", "go-previous");
    mStatus = plainLabel("lblStatus");
    mStatus->setAlignment(Qt::AlignCenter);
    mNext = toolButton("cmdNext", "&Next", "go-next");
    QPushButton* print = toolButton("cmdPrint", "&Print ...", "document-print");
    QPushButton* close = toolButton("cmdClose", "&Close", "dialog-close");

    connect(mPrevious, &QPushButton::clicked, this, [this] { Preview_Display(mPage - 1); });
    connect(mNext, &QPushButton::clicked, this, [this] { Preview_Display(mPage + 1); });
    connect(print, &QPushButton::clicked, this, &frmPreview::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    QLayout* bar = row({labelFor(mZoom, "View:"), mZoom, nullptr, mPrevious, mStatus, mNext, nullptr, print, close});
    bar->setContentsMargins(8, 6, 8, 6);
    bar->setSpacing(6);
    return bar;
}

QComboBox* frmPreview::createZoomBox()
{
    auto* box = named<QComboBox>("cboZoom");
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    for (const auto& [caption, zoom] : zooms)
        box->addItem(caption, zoom);
    connect(box, &QComboBox::activated, this, [this](int index) { mView->setZoom(zooms[index].second); });
    connect(box->lineEdit(), &QLineEdit::returnPressed, this, &frmPreview::takeTypedZoom);
    return box;
}

void frmPreview::Preview_Display(int page)
{
    mPage = page;
    mView->showPage(page);
    Preview_Status();
}

void frmPreview::Preview_Status()
{
    mPrevious->setEnabled(mPage > 1);
    mNext->setEnabled(mPage < mDocument.Pages());
    mStatus->setText(statusText(mPage, mDocument.Pages()));
}

void frmPreview::takeTypedZoom()
{
    if (const double typed = leadingDecimal(mZoom->currentText()); typed > 0 && typed <= largestZoom)
        mView->setZoom(typed);
    const int index = mZoom->findData(mView->zoom());
    mZoom->setCurrentIndex(index);
    mZoom->setEditText(index >= 0 ? mZoom->itemText(index) : QString::number(mView->zoom()) + " %");
}

void frmPreview::print()
{
    frmPrint options(mDocument.PrintOptions(), mPage, mDocument.Pages(), this);
    if (options.exec() != QDialog::Accepted)
        return;

    mStatus->setText("Printing...");
    mStatus->repaint();
    guarded(this, "cmdPrint_Click", [&] {
        mDocument.PrintDoc(options.PageStart(), options.PageEnd(), options.Copies(), options.Collate(),
                           options.PrinterNumber());
    });
    // The printer that is current now may have other pages, or paper too small to lay the document out on.
    if (!guarded(this, "Preview_Display", [this] { Preview_Display(std::min(mPage, mDocument.Pages())); }))
        reject();
}
