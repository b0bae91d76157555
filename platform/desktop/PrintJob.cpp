#include "platform/desktop/PrintJob.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr int printerErrorNumber = 482;

Error printerError()
{
    return {printerErrorNumber, "Printer error: " + Printers::current().name + " cannot print."};
}

QPrinter::DuplexMode duplexMode(Duplex duplex)
{
    constexpr QPrinter::DuplexMode modes[] = {QPrinter::DuplexNone, QPrinter::DuplexLongSide,
                                              QPrinter::DuplexShortSide};
    return modes[int(duplex)];
}

/// `device` has to have its origin in the corner of the sheet.
void paintSheets(const PrintJob& job, QPainter& painter, QPagedPaintDevice& device, int copies)
{
    if (!painter.begin(&device))
        throw printerError();
    const qreal scale = qreal(device.logicalDpiX()) / twipsPerInch;
    for (int copy = 0; copy < copies; ++copy) {
        for (int index = 0; index < job.sheetCount; ++index) {
            if ((copy > 0 || index > 0) && !device.newPage())
                throw printerError();
            painter.save();
            painter.scale(scale, scale);
            painter.translate(printableArea(job.layout).topLeft());
            job.paintSheet(painter, index);
            painter.restore();
        }
    }
    if (!painter.end())
        throw printerError();
}

void printToFile(const PrintJob& job)
{
    replaceFile(
        job.file,
        [&](QIODevice& file) {
            QPdfWriter writer(&file);
            writer.setTitle(job.title);
            writer.setCreator(QCoreApplication::applicationName());
            writer.setResolution(twipsPerInch);
            writer.setPageLayout({job.layout.pageSize(), job.layout.orientation(), {}});
            QPainter painter;
            paintSheets(job, painter, writer, job.copies);
        },
        job.fileMode);
}

void printToQueue(const PrintJob& job)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(Printers::current().name);
    if (info.isNull())
        throw printerError();

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(job.title);
    printer.setFullPage(true);
    printer.setPageSize(job.layout.pageSize());
    printer.setPageOrientation(job.layout.orientation());
    printer.setDuplex(duplexMode(Printers::settings().duplex));
    const bool makesCopies = printer.supportsMultipleCopies();
    printer.setCopyCount(makesCopies ? job.copies : 1);

    // Outlives the abort: a painter that ends hands the job over.
    QPainter painter;
    try {
        paintSheets(job, painter, printer, makesCopies ? 1 : job.copies);
    } catch (...) {
        printer.abort();
        throw;
    }
    if (printer.printerState() == QPrinter::Error)
        throw printerError();
}

} // namespace

QRectF printableArea(const QPageLayout& layout)
{
    const QRectF points = layout.paintRect(QPageLayout::Point);
    return {points.topLeft() * twipsPerPoint, points.size() * twipsPerPoint};
}

QSizeF sheetSize(const QPageLayout& layout)
{
    return layout.fullRect(QPageLayout::Point).size() * twipsPerPoint;
}

void PrintJob::print() const
{
    if (sheetCount < 1)
        return;
    if (Printers::current().kind == Printer::Kind::File)
        printToFile(*this);
    else
        printToQueue(*this);
}
