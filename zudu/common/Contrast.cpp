#include "zudu/common/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& color)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

QColor paintedOn(const QColor& color, const QColor& background)
{
    const QColor rgb = color.toRgb();
    if (rgb.alpha() == 255)
        return rgb;
    const QColor behind = background.toRgb();
    const double alpha = rgb.alphaF();
    const auto blend = [alpha](float over, float under) { return float(over * alpha + under * (1 - alpha)); };
    return QColor::fromRgbF(blend(rgb.redF(), behind.redF()), blend(rgb.greenF(), behind.greenF()),
                            blend(rgb.blueF(), behind.blueF()));
}

double contrastRatio(const QColor& one, const QColor& other)
{
    const double first = luminance(paintedOn(one, other));
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor legibleOr(const QColor& color, const QColor& background, const QColor& fallback)
{
    return contrastRatio(color, background) >= legibleContrast ? color : fallback;
}

QColor readableOn(const QColor& color, const QColor& background)
{
    const QColor painted = paintedOn(color, background);
    if (contrastRatio(painted, background) >= readableContrast)
        return painted;
    // Black or white reads on any background, at a contrast of at least the square root of 21; between the colour
    // and the one of them that reads better lies the tone closest to the colour that reads too.
    const QColor end = contrastRatio(Qt::black, background) > contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                                   : QColor(Qt::white);
    // In whole steps of 255, as the colour is written out and painted.
    const auto towards = [&](double share) {
        const auto mix = [share](int from, int to) { return qRound(from + (to - from) * share); };
        return QColor(mix(painted.red(), end.red()), mix(painted.green(), end.green()),
                      mix(painted.blue(), end.blue()));
    };
    double reads = 1;
    double fails = 0;
    for (int step = 0; step < 16; ++step) {
        const double share = (reads + fails) / 2;
        (contrastRatio(towards(share), background) >= readableContrast ? reads : fails) = share;
    }
    return towards(reads);
}
