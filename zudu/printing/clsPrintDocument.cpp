#include "zudu/printing/clsPrintDocument.h"

#include "platform/base/Error.h"
#include "platform/desktop/PrintJob.h"
#include "zudu/printing/Spooling.h"
#include "zudu/printing/frmPreview.h"

#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int noFormError = -2147191506;
constexpr int otherFormError = -2147191505;

Printer printerNumbered(int number)
{
    const QList<Printer> printers = Printers::destinations();
    if (number < 0 || number >= printers.size())
        throw Error(errorNumber::outOfRange, "There is no printer number " + QString::number(number));
    return printers[number];
}

} // namespace

clsPrintDocument::clsPrintDocument() : mPageSize(Printers::settings().paper)
{
    mFrame.margins = {twipsPerInch, twipsPerInch, twipsPerInch, twipsPerInch};
}

void clsPrintDocument::SetScaleMode(ScaleUnit unit)
{
    if (unit == mUnit)
        return;
    mUnit = unit;
    for (const auto& item : mItems)
        item->SetScaleMode(unit);
    mFrame.headers.setUnit(unit);
    mFrame.footers.setUnit(unit);
}

QPageLayout::Orientation clsPrintDocument::Orientation() const
{
    return Printers::settings().orientation;
}

void clsPrintDocument::SetOrientation(QPageLayout::Orientation orientation)
{
    PrinterSettings settings = Printers::settings();
    settings.orientation = orientation;
    Printers::setSettings(settings);
}

clsTextItem& clsPrintDocument::AddText(const QString& text, const TextStyle& style, TextAlignment alignment,
                                       double indentLeft, double indentRight, const QString& key)
{
    const auto item = std::make_shared<clsTextItem>();
    item->SetText(text);
    item->setStyle(style);
    item->SetAlignment(alignment);
    item->SetScaleMode(mUnit);
    item->SetIndentLeft(indentLeft);
    item->SetIndentRight(indentRight);
    mItems.Add(item, key);
    return *item;
}

void clsPrintDocument::SetTextItem(clsTextItemCol items)
{
    mItems = std::move(items);
    mLaidOutAt.reset();
}

bool clsPrintDocument::RemoveItem(const std::variant<int, QString>& indexKey)
{
    try {
        std::visit([this](const auto& which) { mItems.Remove(which); }, indexKey);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void clsPrintDocument::ResetItems()
{
    SetTextItem({});
    mFrame.headers.reset(mUnit);
    mFrame.footers.reset(mUnit);
}

FormOptions clsPrintDocument::FormPrint(const QWidget& window, const FormOptions& options)
{
    ResetItems();
    CalcPageMetrics();
    mForm.emplace(window, options, mUnit, mFrame.textArea().width());
    mForm->build(window, mItems);
    return mForm->options();
}

void clsPrintDocument::FormPrint_Update(const QWidget& window)
{
    if (!mForm)
        throw Error(noFormError,
                    "FormPrint_Update cannot be called.  The document has not be initialised with FormPrint.");
    if (!mForm->isFor(window))
        throw Error(otherFormError, "FormPrint_Update cannot be called.  The form is different to the document form.");
    mForm->update(window, mItems);
}

void clsPrintDocument::DrawPreviewPage(QPainter& painter, int number)
{
    painter.save();
    painter.translate(printableArea(Printers::pageLayout()).topLeft());
    paintPage(painter, page(number));
    painter.restore();
}

void clsPrintDocument::PrintDoc(int startPage, int endPage, int copies, bool collate, std::optional<int> printerNumber)
{
    const bool toTheEnd = endPage >= Pages();
    if (printerNumber)
        Printers::makeCurrent(printerNumbered(*printerNumber));

    // Another printer may have other pages.
    const int last = toTheEnd ? Pages() : std::min(endPage, Pages());
    const int first = std::clamp(startPage, 1, Pages());
    const int count = last - first + 1;
    copies = std::max(copies, 1);

    PrintJob job{.title = mTitle, .sheetCount = count * copies};
    job.paintSheet = [&](QPainter& painter, int index) {
        paintPage(painter, page(first + (collate ? index % count : index / copies)));
    };
    if (printerNumber)
        job.copies = 1;
    spool(job);
}

void clsPrintDocument::Preview(QWidget* parent)
{
    frmPreview window(*this, parent);
    if (!mPreviewGeometry.isEmpty()) {
        window.restoreGeometry(mPreviewGeometry);
    } else {
        // In the middle of the screen, where its title bar stays in sight also when it is nearly as tall.
        const QRect screen = window.screen()->availableGeometry();
        window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
    }
    window.exec();
    mPreviewGeometry = window.saveGeometry();
}

PageFrame& clsPrintDocument::changeFrame()
{
    mLaidOutAt.reset();
    return mFrame;
}

void clsPrintDocument::CalcPageMetrics()
{
    if (const QSizeF size = printableArea(Printers::pageLayout()).size(); size != mFrame.size)
        changeFrame().size = size;
}

const std::vector<Page>& clsPrintDocument::layout()
{
    CalcPageMetrics();
    if (mLaidOutAt != clsTextItem::revision()) {
        mPages = paginate(mItems, mFrame);
        mLaidOutAt = clsTextItem::revision();
    }
    return mPages;
}
