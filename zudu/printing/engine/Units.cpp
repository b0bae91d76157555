#include "zudu/printing/engine/Units.h"

#include "platform/desktop/PrintJob.h"

#include <QRectF>

namespace {

double twipsPerUnit(ScaleUnit unit, Qt::Orientation direction)
{
    switch (unit) {
    case ScaleUnit::Twips:
        return 1;
    case ScaleUnit::Inches:
        return twipsPerInch;
    case ScaleUnit::Millimetres:
        return 56.7;
    case ScaleUnit::Centimetres:
        return 567;
    case ScaleUnit::Percent: {
        const QRectF page = printableArea(Printers::pageLayout());
        return (direction == Qt::Horizontal ? page.width() : page.height()) / 100;
    }
    default:
        return 0;
    }
}

} // namespace

double ToTwips(ScaleUnit unit, double value, Qt::Orientation direction)
{
    return value * twipsPerUnit(unit, direction);
}

double FromTwips(ScaleUnit unit, double twips, Qt::Orientation direction)
{
    const double factor = twipsPerUnit(unit, direction);
    return factor == 0 ? 0 : twips / factor;
}
