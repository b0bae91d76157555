#include "zudu/mainwindow/CalendarHost.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/database/Connection.h"
#include "zudu/calendar/DateSelector.h"
#include "zudu/calendar/DayExpansion.h"
#include "zudu/calendar/DayGrid.h"
#include "zudu/calendar/EntryCommands.h"
#include "zudu/calendar/HtmlExport.h"
#include "zudu/calendar/Planner.h"
#include "zudu/calendar/frmYearAtGlance.h"
#include "zudu/common/DateDialogs.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemList.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/common/Loading.h"
#include "zudu/mainwindow/ContentFrames.h"
#include "zudu/mainwindow/FolderContent.h"

#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <tuple>

namespace {

using Type = CalendarViewType;

/// The View menu's entries whose check mark shows the type. Yearly's runs Year At Glance and never carries one.
constexpr struct {
    ActionId entry;
    Type type;
} typeEntries[] = {
    {ActionId("mnuViewCalendarType0"), Type::Daily},      {ActionId("mnuViewCalendarType1"), Type::FiveDays},
    {ActionId("mnuViewCalendarType2"), Type::Weekly},     {ActionId("mnuViewCalendarType3"), Type::Monthly},
    {ActionId("mnuViewCalendarType5"), Type::EventsList},
};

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

CalendarHost::CalendarHost(Actions& actions, Workspace& workspace, ContentFrames& frames, FolderContent& content)
    : CommandGroup(actions, workspace), mFrames(frames), mContent(content), mDateSelector(frames.dateSelector()),
      mContacts(frames.list(ListType::CalendarContacts)), mDaily(new Planner), mGrid(new DayGrid),
      mEntries(new EntryCommands(workspace, workspace.mainWindow()))
{
    mDaily->setObjectName("plDaily");
    mGrid->setObjectName("dgDays");
    QStackedWidget& views = frames.calendarViews();
    putInto(*views.widget(0), mDaily);
    putInto(*views.widget(1), mGrid);

    for (const auto& each : typeEntries) {
        actions.action(each.entry)->setCheckable(true);
        bind(each.entry, [this, type = each.type] { switchTo(type); });
    }
    bind(ActionId("mnuCalendarYearAtGlance"), &CalendarHost::showYear);
    bind(ActionId("CalendarView"), &CalendarHost::showNextType);
    bind(ActionId("mnuCalendarToday"), [this] { goToDate(Clock::today()); });
    bind(ActionId("mnuCalendarSelectDate"), [this] {
        if (const auto day = selectDate(mainWindow()))
            goToDate(day->startOfDay());
    });
    bind(ActionId("mnuCalendarExport"), [this] {
        mnuCalendarExport(mainWindow(), this->workspace().selectedFolderID(), {mdtCalendarStart, mdtCalendarEnd});
    });

    connect(&content, &FolderContent::calendarWanted, this, &CalendarHost::show);
    connect(&content, &FolderContent::contentShown, this, &CalendarHost::ApplyCalendarViewType);
    connect(&mDateSelector, &DateSelector::dateClicked, this,
            [this] { guarded(mainWindow(), "mvCalendar_DateClick", [this] { redraw(); }); });
    connect(&mDateSelector, &DateSelector::dateDoubleClicked, this,
            [this] { guarded(mainWindow(), "mvCalendar_DateClick", [this] { showDaily(); }); });
    connect(&mContacts, &ItemList::openWanted, this, &CalendarHost::goToContact);
    connectViews();
}

void CalendarHost::connectViews()
{
    mEntries->connectView(*mDaily);
    mEntries->connectView(*mGrid);
    connect(mGrid, &DayGrid::dayRequested, this, [this](Date day) {
        mDateSelector.setValue(day);
        switchTo(Type::Daily);
    });
    connect(mDaily, &Planner::menuRequested, this,
            [this](QPoint position) { actions().menu(ActionId("mnuCalendar"))->popup(position); });
    connect(mDaily, &Planner::preferencesRequested, this, [this] { actions().run(ActionId("mnuToolsOptions")); });
}

CalendarViewType CalendarHost::viewType() const
{
    return mContent.calendarViewType();
}

void CalendarHost::show(int folderID)
{
    mFolderID = folderID;
    redraw();
}

void CalendarHost::goToDate(Date day)
{
    mDateSelector.setValue(day);
    guarded(mainWindow(), "mvCalendar_DateClick", [this] { redraw(); });
}

void CalendarHost::switchTo(CalendarViewType type)
{
    if (type == Type::Yearly) {
        showYear();
        return;
    }
    mContent.setCalendarViewType(type);
    ApplyCalendarViewType();
    workspace().UpdateFolderContent();
}

void CalendarHost::showNextType()
{
    const auto next = Type((int(viewType()) + 1) % (int(Type::EventsList) + 1));
    if (next != Type::Yearly) {
        switchTo(next);
        return;
    }
    // The month stands in for the year while its window is open, and after it has closed.
    mContent.setCalendarViewType(next);
    ApplyCalendarViewType();
    workspace().UpdateFolderContent();
    showYear();
}

void CalendarHost::showYear()
{
    const int folderID = mContent.watchedFolderID() > 0 ? mContent.watchedFolderID() : mFolderID;
    if (const auto day = frmYearAtGlance::chooseDay(mainWindow(), gobjSession, folderID)) {
        mDateSelector.setValue(*day);
        switchTo(Type::Daily);
    }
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
    const std::shared_ptr<CFolder> folder = loadFolder(mFolderID);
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
    if (mFolderID < 1 || mContent.shownContent().page != ShownContent::Page::Calendar)
        return;
    const auto [first, last] = shownDays();
    draw(loadDays(*gobjSession, mFolderID, first, last));
}

void CalendarHost::showDaily()
{
    mContent.setCalendarViewType(Type::Daily);
    ApplyCalendarViewType();
    redraw();
}

void CalendarHost::ApplyCalendarViewType()
{
    for (const auto& each : typeEntries)
        actions().action(each.entry)->setChecked(each.type == viewType());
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
    workspace().GoToItem(FT_CONTACTS, contact->FolderID(), contactID, false);
    if (workspace().shownContent().isListOf(FT_CONTACTS))
        mFrames.list(ListType::Contacts).setFocus();
}
