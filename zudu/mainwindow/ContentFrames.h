#pragma once

#include "zudu/common/FieldTables.h"
#include "zudu/common/ItemList.h"
#include "zudu/common/Workspace.h"

#include <QStackedWidget>

#include <map>

class DateSelector;
class LetterTabs;
class QButtonGroup;
class TodayPage;

/// The right-hand side of the main window: one frame at a time, each filling the whole area.
///
/// It holds the five item lists, the contacts' letter strip, the calendar's frame with the date selector and its
/// contact list, and the Today page. It shows the ShownContent that it is given, keeps no state of its own about it,
/// and loads nothing itself.
class ContentFrames : public QStackedWidget {
    Q_OBJECT

public:
    explicit ContentFrames(QWidget* parent = nullptr);

    /// Brings forward the frame for it: the list of its type, the calendar, the Today page or nothing. The lists that
    /// are not to be seen there release their rows, and the Today page its page.
    void display(const ShownContent& shown);
    /// So that a folder or page that was left holds no memory, also not while the next one loads.
    void releaseHiddenBy(const ShownContent& shown) const;

    /// The list of a folder type, or the calendar's contact list.
    ItemList& list(ListType type) const { return *mLists.at(type); }
    void forEachList(const std::function<void(ItemList&)>& action) const;
    /// Removes every row of every list.
    void clearLists() const;

    DateSelector& dateSelector() const { return *mDateSelector; }
    LetterTabs& letterTabs() const { return *mLetterTabs; }
    TodayPage& todayPage() const { return *mToday; }
    /// Where the calendar views go.
    QStackedWidget& calendarViews() const { return *mCalendarViews; }

    /// 0 first name, 1 last name, 2 company: what the contacts' letter buttons look at.
    int contactCriteria() const;
    void setContactCriteria(int criteria) const;

    bool dateSelectorVisible() const;
    void setDateSelectorVisible(bool visible) const;
    bool calendarContactsVisible() const;
    void setCalendarContactsVisible(bool visible) const;

private:
    QWidget* addFrame(const QString& name, QWidget* content);
    QWidget* contactsFrame();
    QWidget* calendarFrame();

    std::map<ListType, ItemList*> mLists;
    std::map<FolderType, QWidget*> mListFrames;
    QWidget* mEmpty;
    TodayPage* mToday;
    QWidget* mCalendar = nullptr;
    QStackedWidget* mCalendarViews = nullptr;
    DateSelector* mDateSelector = nullptr;
    QButtonGroup* mContactCriteria = nullptr;
    LetterTabs* mLetterTabs = nullptr;
};
