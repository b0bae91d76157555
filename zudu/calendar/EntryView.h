#pragma once

#include "zudu/calendar/CalendarEntry.h"
#include "zudu/calendar/CategoryColors.h"

#include <QAbstractScrollArea>
#include <QColor>

#include <optional>
#include <vector>

/// What the day grid and the planner share: painted entry boxes that can be selected, opened and asked for their menu,
/// and places that take dropped text. A view only emits requests; its host acts on them.
class EntryView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// An entry as it stands on screen, in the viewport's coordinates.
    struct Box {
        QRect rect;
        QString text;
        int eventID = 0;
        int categoryID = 0;
        bool isBold = false;
        bool isCurrent = false;
    };

    /// The boxes that are in view.
    virtual std::vector<Box> boxes() const = 0;

    void setCategoryColors(CategoryColors colors);
    /// While false, nothing typed or dropped asks for a new event.
    void setAcceptsNewEvents(bool accepts) { mAcceptsNewEvents = accepts; }

signals:
    void openRequested(int eventID);
    void entryMenuRequested(int eventID, QPoint globalPosition);
    void newEventRequested(const QString& text, Date start, Date end);

protected:
    /// The space around and between boxes.
    static constexpr int gap = 2;
    /// The space between a box's edge and its text.
    static constexpr int padding = 4;

    explicit EntryView(QWidget* parent);

    bool acceptsNewEvents() const { return mAcceptsNewEvents; }
    /// The height of a one-line box with the gap below it.
    int rowHeight() const;
    /// The base colour with a share of the text colour mixed in, for lines and quiet backgrounds.
    QColor shade(double share) const;
    void paintBoxes(QPainter& painter) const;

    /// Makes the entry at `point` the current one, or else the place.
    virtual void selectAt(QPoint point) = 0;
    /// A double click, or Enter, on the current place when it is no entry.
    virtual void activatePlace() = 0;
    virtual void showPlaceMenu(QPoint /*globalPosition*/) {}
    virtual bool takesDropAt(QPoint point) const = 0;
    virtual void dropText(const QString& text, QPoint point) = 0;

    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<Box> boxAt(QPoint point) const;
    std::optional<Box> currentBox() const;
    void paintBox(QPainter& painter, const Box& box) const;
    void activate();
    bool acceptDrop(QDropEvent& event) const;

    CategoryColors mColors;
    bool mAcceptsNewEvents = true;
};
