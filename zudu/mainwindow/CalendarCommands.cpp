#include "zudu/mainwindow/CalendarCommands.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/calendar/HtmlExport.h"
#include "zudu/calendar/Planner.h"
#include "zudu/calendar/frmYearAtGlance.h"
#include "zudu/common/DateDialogs.h"
#include "zudu/common/Globals.h"
#include "zudu/mainwindow/CalendarHost.h"
#include "zudu/mainwindow/FolderContent.h"

#include <QMenu>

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

} // namespace

CalendarCommands::CalendarCommands(Actions& actions, Workspace& workspace, CalendarHost& calendar,
                                   FolderContent& content)
    : CommandGroup(actions, workspace), mCalendar(calendar), mContent(content)
{
    for (const auto& each : typeEntries) {
        actions.action(each.entry)->setCheckable(true);
        bind(each.entry, [this, type = each.type] { switchTo(type); });
    }
    bind(ActionId("mnuCalendarYearAtGlance"), &CalendarCommands::showYear);
    bind(ActionId("CalendarView"), &CalendarCommands::showNextType);
    bind(ActionId("mnuCalendarToday"), [this] { mCalendar.goToDate(Clock::today()); });
    bind(ActionId("mnuCalendarSelectDate"), [this] {
        if (const auto day = selectDate(mainWindow()))
            mCalendar.goToDate(day->startOfDay());
    });
    bind(ActionId("mnuCalendarExport"),
         [this] { mnuCalendarExport(mainWindow(), this->workspace().selectedFolderID(), mCalendar.drawnDays()); });

    connect(&calendar, &CalendarHost::viewTypeChanged, this, &CalendarCommands::ApplyCalendarViewType);
    // Not for the pages: until a folder has been shown, no entry carries a mark.
    connect(&content, &FolderContent::contentShown, this, [this](const ShownContent& shown) {
        if (shown.isFolder())
            ApplyCalendarViewType();
    });
    connect(&calendar.daily(), &Planner::menuRequested, this,
            [this](QPoint position) { this->actions().menu(ActionId("mnuCalendar"))->popup(position); });
    connect(&calendar.daily(), &Planner::preferencesRequested, this,
            [this] { this->actions().run(ActionId("mnuToolsOptions")); });
}

void CalendarCommands::switchTo(CalendarViewType type)
{
    if (type == Type::Yearly) {
        showYear();
        return;
    }
    mCalendar.setViewType(type);
    workspace().UpdateFolderContent();
}

void CalendarCommands::showNextType()
{
    const auto next = Type((int(mContent.calendarViewType()) + 1) % (int(Type::EventsList) + 1));
    if (next != Type::Yearly) {
        switchTo(next);
        return;
    }
    // The month stands in for the year while its window is open, and after it has closed.
    mCalendar.setViewType(next);
    workspace().UpdateFolderContent();
    showYear();
}

void CalendarCommands::showYear()
{
    if (const auto day = frmYearAtGlance::chooseDay(mainWindow(), gobjSession, mCalendar.yearFolderID()))
        mCalendar.showDay(*day);
}

void CalendarCommands::ApplyCalendarViewType()
{
    for (const auto& each : typeEntries)
        actions().action(each.entry)->setChecked(each.type == mContent.calendarViewType());
}
