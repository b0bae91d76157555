#pragma once

#include <QObject>

#include <functional>

class QSplitter;
class QWidget;

/// The bar between the folder tree and the content. Its place is the left edge of the bar counted from the window's
/// edge, in twips, as the setting keeps it; a place it is given is kept as given until the bar is dragged; dragged, it
/// stops 500 twips from either edge of the window, and there its place is 500 twips from that edge also where a
/// toolbar at the edge holds it further off; and a toolbar that docks at the left edge, or leaves it, narrows or
/// widens the tree, so that the bar and the content stay where they are.
class SplitterBar : public QObject {
public:
    SplitterBar(QWidget& window, QSplitter& splitter);

    int left() const;
    /// Once the window is laid out: before, the tree's own edge is not known.
    void setLeft(int twips);

    /// Runs `change`, which may dock the toolbar elsewhere or hide it, and gives the tree what the splitter gained
    /// or lost at its left.
    void keepPlaceWhile(const std::function<void()>& change);

private:
    void applyStops();
    int splitterLeft() const;
    int barPixel() const;

    QWidget& mWindow;
    QSplitter& mSplitter;
    int mTwips = 0;
    int mSetAt = -1;
};
