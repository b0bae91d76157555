#include "zudu/printing/frmPrint.h"

#include "platform/base/Numbers.h"
#include "platform/desktop/Printers.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/printing/clsPrintDocument.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace {

/// Two copies of three pages, in the order in which they come out.
class CollatePicture : public QWidget {
public:
    explicit CollatePicture(const QCheckBox* collate) : mCollate(collate)
    {
        setFixedSize(QSize(2055, 855) / twipsPerPixel);
        setAccessibleName("Order of the printed pages");
        connect(collate, &QCheckBox::toggled, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        struct Sheet {
            int page;
            QPoint twips;
        };
        static constexpr Sheet collated[] = {{3, {1400, 0}}, {2, {1250, 210}}, {1, {1100, 420}},
                                             {3, {550, 0}},  {2, {400, 210}},  {1, {250, 420}}};
        static constexpr Sheet uncollated[] = {{3, {1400, 105}}, {3, {1250, 315}}, {2, {900, 105}},
                                               {2, {750, 315}},  {1, {400, 105}},  {1, {250, 315}}};
        QPainter painter(this);
        QFont digits = font();
        digits.setPixelSize(11);
        painter.setFont(digits);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        for (const Sheet& sheet : mCollate->isChecked() ? collated : uncollated) {
            const QRect frame(sheet.twips / twipsPerPixel, QSize(300, 420) / twipsPerPixel);
            painter.drawRect(frame);
            painter.drawText(frame.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom,
                             QString::number(sheet.page));
        }
    }

private:
    const QCheckBox* mCollate;
};

QLineEdit* numberBox(const QString& name, int number)
{
    auto* box = named<QLineEdit>(name, QString::number(number));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000000000"));
    return box;
}

int numberIn(const QLineEdit* box)
{
    return roundToInt(leadingDecimal(box->text()));
}

} // namespace

frmPrint::frmPrint(int options, int pageCurrent, int pageMax, QWidget* parent)
    : QDialog(parent), mPageCurrent(pageCurrent), mPageMax(pageMax)
{
    setObjectName("frmPrint");
    setWindowTitle("Print Options");

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(createPrinterFrame());
    layout->addWidget(createPagesFrame());
    layout->addWidget(createCopiesFrame());
    mPrinter->parentWidget()->setHidden(!(options & clsPrintDocument::ChoosePrinter));
    mCopies->parentWidget()->setHidden(!(options & clsPrintDocument::ChooseCopies));

    auto* buttons = new QDialogButtonBox;
    layout->addWidget(buttons);
    addButton(buttons, "cmdPrint", "&Print", QDialogButtonBox::AcceptRole);
    addButton(buttons, "cmdCancel", "&Cancel", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QGroupBox* frmPrint::createPrinterFrame()
{
    mPrinter = named<QComboBox>("cboPrinter");
    mPrinter->setMinimumContentsLength(28);
    const QList<Printer> printers = Printers::destinations();
    for (const Printer& printer : printers)
        mPrinter->addItem(printer.description());
    mPrinter->setCurrentIndex(int(printers.indexOf(Printers::current())));

    auto* frame = named<QGroupBox>("fraPrinter", "Printer");
    (new QFormLayout(frame))->addRow("Name:", mPrinter);
    return frame;
}

QGroupBox* frmPrint::createPagesFrame()
{
    auto* frame = named<QGroupBox>("fraOptions", "Page Selection");
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);

    mPageChoice = new QButtonGroup(this);
    constexpr const char* captions[] = {"Current Page", "All Pages", "Page Range"};
    for (const PageChoice choice : {CurrentPage, AllPages, PageRange}) {
        auto* option = named<QRadioButton>("optPrint" + QString::number(choice), captions[choice]);
        option->setChecked(choice == CurrentPage);
        option->setEnabled(choice == CurrentPage || mPageMax > 1);
        mPageChoice->addButton(option, choice);
        grid->addWidget(option, choice, 0);
    }
    connect(mPageChoice, &QButtonGroup::idToggled, this, &frmPrint::showPageChoice);

    grid->addWidget(plainLabel("lblStatus", "Page:"), 0, 1);
    grid->addWidget(plainLabel("lblPages", QString("%1 / %2").arg(mPageCurrent).arg(mPageMax)), 0, 2);
    mStart = numberBox("txtStart", 1);
    mEnd = numberBox("txtEnd", mPageMax);
    grid->addWidget(labelFor(mStart, "Start:"), 1, 1);
    grid->addWidget(mStart, 1, 2);
    grid->addWidget(labelFor(mEnd, "End:"), 2, 1);
    grid->addWidget(mEnd, 2, 2);
    for (QLineEdit* box : {mStart, mEnd}) {
        box->setEnabled(mPageMax > 1);
        box->installEventFilter(this);
    }
    return frame;
}

QGroupBox* frmPrint::createCopiesFrame()
{
    mCopies = numberBox("txtCopies", 1);
    mCopies->setAccessibleName("Number of copies");
    mCopies->setMaxLength(4);
    mCollate = named<QCheckBox>("chkCollate", "Collate");
    mCollate->setChecked(true);

    auto* frame = named<QGroupBox>("fraCopies", "Copies");
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    grid->addWidget(named<CollatePicture>("picCopies", mCollate), 0, 0, 2, 1, Qt::AlignLeft);
    grid->addWidget(mCopies, 0, 1);
    grid->addWidget(mCollate, 1, 1);
    return frame;
}

int frmPrint::Copies() const
{
    return numberIn(mCopies);
}

bool frmPrint::Collate() const
{
    return mCollate->isChecked();
}

std::optional<int> frmPrint::PrinterNumber() const
{
    return mPrinter->currentIndex() < 0 ? std::nullopt : std::optional(mPrinter->currentIndex());
}

void frmPrint::accept()
{
    const bool currentOnly = mPageChoice->checkedId() == CurrentPage;
    mPageStart = currentOnly ? mPageCurrent : numberIn(mStart);
    mPageEnd = currentOnly ? mPageCurrent : std::min(numberIn(mEnd), mPageMax);
    if (mPageStart >= 1 && mPageStart <= mPageEnd)
        QDialog::accept();
    else
        prompt::show(this, {"Please enter a valid page range.", "Range Error"});
}

bool frmPrint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        mPageChoice->button(PageRange)->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

void frmPrint::showPageChoice()
{
    const int choice = mPageChoice->checkedId();
    mStart->setText(QString::number(choice == CurrentPage ? mPageCurrent : 1));
    mEnd->setText(QString::number(choice == CurrentPage ? mPageCurrent : mPageMax));
    mStart->setReadOnly(choice != PageRange);
    mEnd->setReadOnly(choice != PageRange);
}
