#pragma once

#include "platform/base/Files.h"
#include "platform/desktop/Printers.h"

#include <functional>

class QPainter;

constexpr int twipsPerInch = 1440;
constexpr int twipsPerPoint = 20;

/// The part of a sheet that can be printed on, in twips from the sheet's corner.
QRectF printableArea(const QPageLayout& layout);
/// The whole sheet in twips.
QSizeF sheetSize(const QPageLayout& layout);

/// Sheets for the current printer. A job starts with that printer's settings, and changing them changes only the job.
struct PrintJob {
    QString title;
    int sheetCount = 1;
    /// Paints sheet `index`, from 0, in twips from the corner of the printable area.
    std::function<void(QPainter&, int index)> paintSheet;
    QPageLayout layout = Printers::pageLayout();
    int copies = Printers::settings().copies;
    /// Where a printer that writes files puts the job.
    QString file = Printers::current().file;
    /// The permission bits of that file.
    FileMode fileMode;

    /// A failure is an Error; the job is then aborted, and no file is left or replaced.
    void print() const;
};
