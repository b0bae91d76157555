#include "zudu/printing/engine/Page.h"

#include "zudu/common/Colors.h"
#include "zudu/printing/engine/Typeface.h"
#include "zudu/printing/engine/Units.h"

#include <QPainter>

namespace {

/// How far a border stands off to the left of the text.
constexpr double borderGap = 90;

/// A negative number names a colour of the desktop, which is black on paper.
QColor paperColor(int color)
{
    return color < 0 ? Qt::black : fromStoredColor(color);
}

QPen rulePen(const Decoration& decoration, int dots)
{
    return {paperColor(decoration.color), dots * twipsPerDot, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

void paintBorder(QPainter& painter, const Decoration& decoration, const QRectF& area)
{
    const QRectF frame = area.adjusted(-borderGap, 0, 0, 0);
    if (decoration.shading != Decoration::noShading)
        painter.fillRect(frame, paperColor(decoration.shading));
    if (decoration.borderLine > 0) {
        painter.setPen(rulePen(decoration, decoration.borderLine));
        painter.drawRect(frame);
    }
}

void paintRule(QPainter& painter, const Decoration& decoration, int dots, double left, double right, double y)
{
    if (dots <= 0)
        return;
    painter.setPen(rulePen(decoration, dots));
    painter.drawLine(QLineF(left, y, right, y));
}

void paintText(QPainter& painter, const PlacedText& text)
{
    const TextBlock& block = *text.block;
    const Decoration& decoration = block.decoration;
    const QRectF& area = text.area;
    if (decoration.showBorder)
        paintBorder(painter, decoration, area);

    double y = area.top();
    for (size_t index = text.firstLine; index < text.endLine; ++index) {
        const TextLine& line = block.lines[index];
        for (const TextRun& run : line.runs)
            paintRun(painter, run, {area.left(), y + line.ascent});
        paintRule(painter, decoration, decoration.underlineAll, area.left() + line.left, area.left() + line.right,
                  y + line.height);
        y += line.height + block.lineSpacing;
    }
    if (text.endLine == block.lines.size())
        paintRule(painter, decoration, decoration.underline, area.left(), area.right(), area.bottom());
}

} // namespace

void paintPage(QPainter& painter, const Page& page)
{
    for (const PlacedText& text : page)
        paintText(painter, text);
}

void paintRun(QPainter& painter, const TextRun& run, QPointF baseline)
{
    QFont font = run.typeface->fontFor(run.text);
    if (run.spaceExtra != 0)
        font.setWordSpacing(run.spaceExtra);
    // Left to itself, a printer orders mixed scripts differently from a window.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(font);
    painter.setPen(paperColor(run.color));
    painter.drawText(baseline + QPointF(run.x, 0), run.text);
}
