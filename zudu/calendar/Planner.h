#pragma once

#include "zudu/calendar/EntryView.h"
#include "zudu/calendar/PlannerLayout.h"

#include <optional>

class QLabel;

/// The daily view: the day's whole-day entries above one row per time slot, with the timed entries laid over the rows.
///
/// Up and Down go from slot to slot, Left and Right from entry to entry. Text typed into a slot asks for a new event.
class Planner : public EntryView {
    Q_OBJECT

public:
    explicit Planner(QWidget* parent = nullptr);

    void display(const DayEntries& entries, const PlannerHours& hours);

    std::vector<Box> boxes() const override;
    /// A row without its time label.
    QRect slotRect(int row) const;

signals:
    void menuRequested(QPoint globalPosition);
    void preferencesRequested();

protected:
    void selectAt(QPoint point) override;
    void activatePlace() override;
    void showPlaceMenu(QPoint globalPosition) override { emit menuRequested(globalPosition); }
    bool takesDropAt(QPoint point) const override;
    void dropText(const QString& text, QPoint point) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// Entries are numbered through the band and then through the timed boxes.
    int entryCount() const { return int(mLayout.band.size() + mLayout.boxes.size()); }
    Box entryBox(int index) const;
    QRect entryRect(int index) const;
    /// The height of the band's lines together, and the part of it that the view gives them.
    int bandContentHeight() const;
    int bandHeight() const;
    QRect bandArea() const;
    void scrollBandBy(int pixels);
    void scrollBandTo(const QRect& rect);
    /// Where the timed boxes stand, right of the time labels, unscrolled across.
    QRect timedArea() const;
    /// The width of the day's columns together.
    int columnsWidth() const;
    std::optional<int> rowAt(int y) const;
    void arrange();
    void paintRow(QPainter& painter, int row) const;

    void selectRow(std::optional<int> row);
    void moveToRow(int row);
    void moveToEntry(int step);
    void scrollTo(const QRect& rect);
    void scrollAcrossTo(const QRect& rect);
    bool navigate(int key);
    void type(const QString& text);
    void requestEvent();

    QLabel* mHeading;
    PlannerLayout mLayout{{}, {}};
    int mLabelWidth = 0;
    int mBandColumns = 1;
    /// How far the band's lines are scrolled within it.
    int mBandScrolled = 0;
    /// What a fine-grained wheel has turned towards the next line of the band.
    int mWheelAngle = 0;
    /// At most one of the two is set.
    std::optional<int> mCurrentRow;
    std::optional<int> mCurrentEntry;
    /// The blanks typed into the current slot. Anything else turns them into an event at once.
    QString mTyped;
};
