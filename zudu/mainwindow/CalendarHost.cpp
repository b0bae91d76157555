#include "zudu/mainwindow/CalendarHost.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/database/Connection.h"
#include "zudu/calendar/DateSelector.h"
#include "zudu/calendar/DayExpansion.h"
#include "zudu/calendar/DayGrid.h"
#include "zudu/calendar/EntryCommands.h"
#include "zudu/calendar/Planner.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemList.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/common/Loading.h"
#include "zudu/mainwindow/ContentFrames.h"
#include "zudu/mainwindow/FolderContent.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include <tuple>

namespace {

using Type = CalendarViewType;

/// The grid of a type other than Daily; the month stands in for the year and the events list.
GridLayout gridAround(Type type, Date day)
{
    switch (type) {
    case Type::FiveDays:
        return GridLayout::fiveDaysAround(day);
    case Type::Weekly:
        return GridLayout::weekAround(day);
    default:
        return GridLayout::monthAround(day);
    }
}

/// Changes whenever a contact is added, changed, moved or deleted, and whenever a category is, since the rows
/// wear their category's colour.
QString contactsStamp(CSession& session)
{
    Recordset row = session.database().query(
        "SELECT COUNT(*), TOTAL(CNT_ID), MAX(CNT_DateLastUpdate),"
        " (SELECT MAX(FLD_ContentUpdated) FROM Folders WHERE FLD_Type = ?),"
        " (SELECT group_concat(CAT_ID || ':' || IFNULL(CAT_Color, ''), ',') FROM Categories) FROM Contacts",
        {int(FT_CONTACTS)});
    QStringList parts;
    for (int column = 0; column < row.columnCount(); ++column)
        parts.append(row.text(column));
    return parts.join('|');
}

/// A view fills its page of the calendar.
void putInto(QWidget& page, QWidget* view)
{
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins({});
    layout->addWidget(view);
}

} // namespace

CalendarHost::CalendarHost(Workspace& workspace, ContentFrames& frames, FolderContent& content, QObject* parent)
    : QObject(parent), mWorkspace(workspace), mFrames(frames), mContent(content), mDateSelector(frames.dateSelector()),
      mContacts(frames.list(ListType::CalendarContacts)), mDaily(new Planner), mGrid(new DayGrid),
      mEntries(new EntryCommands(workspace, workspace.mainWindow()))
{
    mDaily->setObjectName("plDaily");
    mGrid->setObjectName("dgDays");
    QStackedWidget& views = frames.calendarViews();
    putInto(*views.widget(0), mDaily);
    putInto(*views.widget(1), mGrid);

    connect(&content, &FolderContent::calendarWanted, this, &CalendarHost::show);
    connect(&mDateSelector, &DateSelector::dateClicked, this,
            [this] { guarded(mWorkspace.mainWindow(), "mvCalendar_DateClick", [this] { redraw(); }); });
    connect(&mDateSelector, &DateSelector::dateDoubleClicked, this,
            [this] { guarded(mWorkspace.mainWindow(), "mvCalendar_DateClick", [this] { showDaily(); }); });
    connect(&mContacts, &ItemList::openWanted, this, &CalendarHost::goToContact);
    connectViews();
}

void CalendarHost::connectViews()
{
    mEntries->connectView(*mDaily);
    mEntries->connectView(*mGrid);
    connect(mGrid, &DayGrid::dayRequested, this, &CalendarHost::showDay);
}

CalendarViewType CalendarHost::viewType() const
{
    return mContent.calendarViewType();
}

void CalendarHost::show()
{
    redraw();
}

void CalendarHost::goToDate(Date day)
{
    mDateSelector.setValue(day);
    guarded(mWorkspace.mainWindow(), "mvCalendar_DateClick", [this] { redraw(); });
}

void CalendarHost::setViewType(CalendarViewType type)
{
    mContent.setCalendarViewType(type);
    emit viewTypeChanged();
}

void CalendarHost::showDay(Date day)
{
    mDateSelector.setValue(day);
    setViewType(Type::Daily);
    mWorkspace.UpdateFolderContent();
}

int CalendarHost::yearFolderID() const
{
    return mContent.shownFolderID();
}

std::pair<Date, Date> CalendarHost::shownDays() const
{
    const Date day = mDateSelector.value();
    if (viewType() == Type::Daily)
        return {day, day};
    const GridLayout layout = gridAround(viewType(), day);
    return {layout.first, layout.last()};
}

void CalendarHost::draw(const std::vector<DayEntries>& days)
{
    const PlannerHours hours = PlannerHours::fromSettings();
    const std::shared_ptr<CFolder> folder = loadFolder(mContent.shownFolderID());
    const CategoryColors colors = loadCategoryColors(*gobjSession);
    const Date day = mDateSelector.value();
    std::tie(mdtCalendarStart, mdtCalendarEnd) = shownDays();
    QStackedWidget& views = mFrames.calendarViews();
    if (viewType() == Type::Daily) {
        mDaily->setCategoryColors(colors);
        mDaily->setAcceptsNewEvents(!folder->IsAllEventsFolder());
        mDaily->display(days.front(), hours);
        views.setCurrentIndex(0);
    } else {
        mGrid->setCategoryColors(colors);
        mGrid->setAcceptsNewEvents(!folder->IsAllEventsFolder());
        mGrid->display(gridAround(viewType(), day), days, hours, day);
        views.setCurrentIndex(1);
    }
    // Also while hidden, so that the list is ready when it is shown; it is read again only when contacts changed.
    DisplayCalendarContacts();
}

void CalendarHost::redraw()
{
    const int folderID = mContent.shownFolderID();
    if (folderID < 1 || mContent.shownContent().page != ShownContent::Page::Calendar)
        return;
    const auto [first, last] = shownDays();
    draw(loadDays(*gobjSession, folderID, first, last));
}

void CalendarHost::showDaily()
{
    setViewType(Type::Daily);
    redraw();
}

void CalendarHost::DisplayCalendarContacts()
{
    QString stamp = contactsStamp(*gobjSession);
    // The contacts hold only what the columns that they were read for show, and the list lets them go whenever the
    // calendar is left. Closing the file empties it without a word, so an empty list is read again: that costs
    // nothing when there are no contacts.
    const bool filled = !mContacts.isReleased() && mContacts.model().rowCount() > 0;
    const bool unchanged = mContactsStamp == stamp && mContactsKeys == mContacts.columnKeys();
    if (unchanged && filled)
        return;
    mContacts.BuildListColumnHeaders();
    mContactsKeys = mContacts.columnKeys();
    // Only let go, the list comes back as it was left.
    if (unchanged)
        mContacts.setItemsAgain(loadListedContacts(mContactsKeys));
    else
        mContacts.setItems(loadListedContacts(mContactsKeys));
    mContactsStamp = std::move(stamp);
}

void CalendarHost::goToContact(int contactID)
{
    // A contact that is gone, or whose folder cannot be reached, is not looked for further.
    const std::shared_ptr<CContact> contact = gobjSession->GetContact(contactID);
    if (!contact)
        return;
    mWorkspace.GoToItem(FT_CONTACTS, contact->FolderID(), contactID, false);
    if (mWorkspace.shownContent().isListOf(FT_CONTACTS))
        mFrames.list(ListType::Contacts).setFocus();
}
