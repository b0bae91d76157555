#pragma once

// A page that has been laid out, which the preview and the printer both paint.

#include "zudu/printing/engine/TextBlock.h"

#include <QRectF>

#include <memory>
#include <vector>

class QPainter;

/// Lines `firstLine` to before `endLine` of a text, at their place on a page.
struct PlacedText {
    std::shared_ptr<const TextBlock> block;
    size_t firstLine = 0;
    size_t endLine = 0;
    /// In twips from the corner of the printable area.
    QRectF area;
};

/// In painting order: absolute items, header, flowing items, footer.
using Page = std::vector<PlacedText>;

/// The painter has to count in twips from the corner of the printable area.
void paintPage(QPainter& painter, const Page& page);
/// Paints a run with its x counted from `baseline`.
void paintRun(QPainter& painter, const TextRun& run, QPointF baseline);
