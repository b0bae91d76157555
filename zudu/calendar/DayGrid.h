#pragma once

#include "zudu/calendar/EntryView.h"
#include "zudu/calendar/GridLayout.h"

#include <array>
#include <span>
#include <vector>

class QScrollBar;

/// The grid of day cells of the five-day, weekly and monthly views. A full cell scrolls a page at a time.
///
/// Left and Right go from day to day, Up and Down through a day's entries, and Enter opens the entry or the day.
class DayGrid : public EntryView {
    Q_OBJECT

public:
    explicit DayGrid(QWidget* parent = nullptr);

    /// `days` holds one element for each day of `layout`. The keyboard starts on `selected`.
    void display(const GridLayout& layout, std::span<const DayEntries> days, const PlannerHours& hours, Date selected);

    std::vector<Box> boxes() const override;
    QRect cellRect(int cell) const { return mLayout.cellRect(cell, viewport()->size()); }

signals:
    void dayRequested(Date day);

protected:
    void selectAt(QPoint point) override;
    void activatePlace() override;
    bool takesDropAt(QPoint point) const override;
    void dropText(const QString& text, QPoint point) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    /// The entry index that stands for the cell itself.
    static constexpr int noEntry = -1;

    struct Place {
        int cell = 0;
        int entry = noEntry;

        bool operator==(const Place&) const = default;
    };

    bool isDay(int cell) const { return cell >= 0 && cell < int(mCells.size()); }
    bool isReachable(int cell) const { return cell >= 0 && cell < mLayout.reachableCells(); }
    int cellAt(QPoint point) const { return mLayout.cellAt(point, viewport()->size()); }
    int rowsPerPage() const;
    /// The first of a cell's entries that are in view, and the one after the last.
    std::pair<int, int> shownEntries(int cell) const;
    QRect entryRect(int cell, int row) const;
    void arrangeScrollBars();
    void paintCell(QPainter& painter, int cell, const QString& heading) const;
    QStringList headings() const;
    std::optional<Place> placeAfter(int key) const;
    void moveTo(Place place);

    GridLayout mLayout;
    std::vector<DayCell> mCells;
    std::array<QScrollBar*, GridLayout::mostDays> mScrollBars{};
    Place mCurrent;
    /// No day stands out until the keyboard is used.
    bool mShowsCurrentDay = false;
    /// What a fine-grained wheel has turned towards the next page.
    int mWheelAngle = 0;
};
