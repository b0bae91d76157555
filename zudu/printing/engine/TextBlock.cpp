#include "zudu/printing/engine/TextBlock.h"

#include "zudu/printing/engine/Units.h"

double TextBlock::height() const
{
    double sum = 0;
    for (const TextLine& line : lines)
        sum += line.height + lineSpacing;
    return sum;
}

double TextBlock::lineHeight(size_t index) const
{
    const bool hasBorder = index + 1 == lines.size() && decoration.showBorder;
    return lines[index].height + lineSpacing + (hasBorder ? decoration.borderLine * twipsPerDot : 0);
}
