#include "zudu/mainwindow/SplitterBar.h"

#include "zudu/common/Settings.h"

#include <QLayout>
#include <QSplitter>

#include <algorithm>

namespace {

/// How near the bar may come to either edge of the window.
constexpr int stopTwips = 500;

/// The pixel nearest to the stop.
int stop()
{
    return (stopTwips + twipsPerPixel / 2) / twipsPerPixel;
}

} // namespace

SplitterBar::SplitterBar(QWidget& window, QSplitter& splitter)
    : QObject(&splitter), mWindow(window), mSplitter(splitter)
{
}

int SplitterBar::splitterLeft() const
{
    return mSplitter.mapTo(&mWindow, QPoint()).x();
}

int SplitterBar::barPixel() const
{
    return splitterLeft() + mSplitter.sizes().value(0);
}

int SplitterBar::left() const
{
    // Until the bar is dragged, the place it was given, which may lie between two pixels or nearer the edge than the
    // stops; dragged, it is counted in pixels, and at a stop it is the stop itself.
    if (barPixel() == mSetAt)
        return mTwips;
    const int far = std::max(stopTwips, mWindow.width() * twipsPerPixel - stopTwips);
    // Against a stop, the stop itself, also where a toolbar at that edge keeps the bar from coming so near the edge:
    // the bar's place is counted from the window's edge whatever stands beside the tree.
    const QList<int> sizes = mSplitter.sizes();
    if (sizes.size() == 2 && sizes[0] <= mSplitter.widget(0)->minimumWidth())
        return stopTwips;
    if (sizes.size() == 2 && sizes[1] <= mSplitter.widget(1)->minimumWidth())
        return far;
    return std::clamp(barPixel() * twipsPerPixel, stopTwips, far);
}

void SplitterBar::setLeft(int twips)
{
    applyStops();
    const QList<int> sizes = mSplitter.sizes();
    if (sizes.size() != 2)
        return;
    const int tree = std::max(1, twips / twipsPerPixel - splitterLeft());
    mSplitter.setSizes({tree, sizes[0] + sizes[1] - tree});
    mTwips = twips;
    mSetAt = barPixel();
}

void SplitterBar::keepPlaceWhile(const std::function<void()>& change)
{
    const int place = left();
    change();
    mWindow.layout()->activate();
    mSplitter.parentWidget()->layout()->activate();
    setLeft(place);
}

void SplitterBar::applyStops()
{
    mSplitter.widget(0)->setMinimumWidth(std::max(1, stop() - splitterLeft()));
    const int rightGap = mWindow.width() - (splitterLeft() + mSplitter.width());
    mSplitter.widget(1)->setMinimumWidth(std::max(1, stop() - rightGap - mSplitter.handleWidth()));
}
