#pragma once

#include "platform/base/Date.h"

#include <QObject>
#include <QPoint>

class EntryView;
class QMenu;
class Workspace;

/// What the calendar views' requests do: opening an entry, its pop-up menu, and new events typed into a time slot or
/// dropped on a day. The host makes one for its views and connects each view with `connectView`.
///
/// Every entry stands for a stored event by its ID, also an occurrence of a series, so opening, editing and deleting
/// act on the stored event, and on the whole series. These operations show their own failures and throw nothing.
class EntryCommands : public QObject {
    Q_OBJECT

public:
    EntryCommands(Workspace& workspace, QWidget* parent);

    void connectView(EntryView& view);

    /// Opens a new editor on what the entry stands for: the event, the contact of a birthday or anniversary (on the
    /// page with its dates), or the task of a due date. Also when one is open already.
    void DoubleClickOnEventCalendar(int eventID);
    /// Remembers the entry and shows its menu.
    void showEntryMenu(int eventID, QPoint globalPosition);
    /// Opens a new event in the selected folder, unless the folder gathers all events.
    void createEvent(const QString& text, Date start, Date end);

    /// The menu's two commands, on the entry that opened it last.
    void mnuEditEventOption();
    void mnuDeleteEventOption();

    int popupEventID() const { return mlngPopupEventID; }
    QMenu& entryMenu() const { return *mMenu; }

private:
    void deletePopupEvent();

    Workspace& mWorkspace;
    QWidget* mParent;
    QMenu* mMenu;
    int mlngPopupEventID = 0;
};
