#include "zudu/printing/PageView.h"

#include "platform/desktop/PrintJob.h"
#include "zudu/common/Settings.h"
#include "zudu/printing/clsPrintDocument.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

/// Pixels around the sheet.
constexpr int margin = 16;
constexpr double smallestFit = 0.02 / twipsPerPixel;

void setUpBar(QScrollBar& bar, int sheetLength, int viewLength)
{
    // A margin alone is not worth a scroll bar.
    bar.setRange(0, sheetLength > viewLength ? sheetLength + 2 * margin - viewLength : 0);
    bar.setPageStep(viewLength);
    bar.setSingleStep(margin);
}

int sheetStart(const QScrollBar& bar, int sheetLength, int viewLength)
{
    return sheetLength > viewLength ? margin - bar.value() : (viewLength - sheetLength) / 2;
}

} // namespace

PageView::PageView(clsPrintDocument& document, QWidget* parent) : QAbstractScrollArea(parent), mDocument(document)
{
    setFrameShape(NoFrame);
    viewport()->setBackgroundRole(QPalette::Dark);
}

void PageView::showPage(int number)
{
    mPage = number;
    LayoutPreview();
    verticalScrollBar()->setValue(0);
}

void PageView::setZoom(double zoom)
{
    mZoom = zoom;
    showPage(mPage);
}

QRect PageView::sheetRect() const
{
    return {QPoint(sheetStart(*horizontalScrollBar(), mSheetSize.width(), viewport()->width()),
                   sheetStart(*verticalScrollBar(), mSheetSize.height(), viewport()->height())),
            mSheetSize};
}

void PageView::paintEvent(QPaintEvent*)
{
    const QRect sheet = sheetRect();
    QPainter painter(viewport());
    painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 70));
    painter.fillRect(sheet, Qt::white);
    painter.setClipRect(sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(sheet.topLeft());
    painter.scale(pixelsPerTwip(), pixelsPerTwip());
    mDocument.DrawPreviewPage(painter, mPage);
}

void PageView::resizeEvent(QResizeEvent*)
{
    LayoutPreview();
}

double PageView::pixelsPerTwip() const
{
    if (mZoom > 0)
        return mZoom / 100 / twipsPerPixel;

    // From the size without scroll bars, or a bar that comes and goes would change the fit that calls for it.
    const QSizeF sheet = sheetSize(Printers::pageLayout());
    const QSize view = contentsRect().size();
    double scale = (view.width() - 2 * margin) / sheet.width();
    if (mZoom == fullPage)
        scale = std::min(scale, (view.height() - 2 * margin) / sheet.height());
    else if (sheet.height() * scale > view.height())
        scale -= verticalScrollBar()->sizeHint().width() / sheet.width();
    return std::max(scale, smallestFit);
}

void PageView::LayoutPreview()
{
    mSheetSize = (sheetSize(Printers::pageLayout()) * pixelsPerTwip()).toSize();
    setUpBar(*horizontalScrollBar(), mSheetSize.width(), viewport()->width());
    setUpBar(*verticalScrollBar(), mSheetSize.height(), viewport()->height());
    viewport()->update();
}
