#include "zudu/editors/frmEvent.h"

#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/common/TimeOfDay.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/common/controls/TextBoxes.h"
#include "zudu/editors/panels/CategoryBox.h"
#include "zudu/editors/panels/Form.h"
#include "zudu/editors/panels/Lookups.h"
#include "zudu/editors/panels/ReminderBox.h"

#include <QTabWidget>

frmEvent::frmEvent(Workspace& workspace, ItemPtr event)
    : RecurringEditor(workspace, {FT_EVENTS, {"EVE_FolderID", {"EVE_StartDate"}}, 1005}, std::move(event))
{
    addEventPage();
    addRecurrencePage(mStart, {.yearlyEvery = "&Every", .endOnDate = "End On Da&te"});
    NotificationPanel* notification = addNotificationPage(
        "The notification is sent on starting date minus the reminder time", NotificationPanel::Owner::Event);
    followInCaption({mText});

    connect(mStart, &MomentBox::changed, this, [this] {
        const bool isListedSlot = setting::PlannerSubinterval() >= 0 && setting::PlannerSubinterval() <= 6;
        mEnd->setValue(mStart->value().addMinutes(isListedSlot ? plannerSlotMinutes() : 0));
    });
    connect(&tabs(), &QTabWidget::currentChanged, this, [=, this] {
        if (tabs().currentWidget() == notification)
            propose([=, this] { notification->propose(gstrUserEmail, mText->value()); });
    });
}

void frmEvent::addEventPage()
{
    auto* form = new Form(addPage("fraEvent", "&Event"));
    mText = form->add("Text", bind(named<MemoBox>("txtText"), &CEvent::Text, &CEvent::SetText));
    // What was typed into the calendar is continued here.
    addSection([this] { mText->moveCursor(QTextCursor::End); }, [] {});
    form->addLineBreakHint();
    form->add("Location", bind(named<TextBox>("txtLocation"), &CEvent::Location, &CEvent::SetLocation));
    mStart = form->add("Start Date",
                       bind(new MomentBox("dtpStartDate", "Start date"), &CEvent::StartDate, &CEvent::SetStartDate));
    mEnd = form->add("End Date", bind(new MomentBox("dtpEndDate", "End date"), &CEvent::EndDate, &CEvent::SetEndDate));
    form->add("Contact", addContactBox());
    form->add("Category", addCategoryBox());
    bind(new ReminderBox(*form, "&Remind Me", "Before Event"), &CEvent::Reminder, &CEvent::SetReminder);
}

ChoiceBox* frmEvent::addContactBox()
{
    auto* box = named<ChoiceBox>("cmbContact");
    box->setEntriesOnly(true);
    const auto load = [=, this] {
        CTags contacts;
        const bool loaded = gobjSession->LoadContactTagsWithCriteria(contacts);
        box->setChoices(loaded ? choicesOf(contacts) : Choices());
        box->selectID(record().ContactID());
        if (!loaded)
            throw sessionFailure();
    };
    addSection(load, [=, this] { record().SetContactID(chosenID(*box, "contact", record().ContactID())); });
    return box;
}

QString frmEvent::typedCaption() const
{
    return mText->value().simplified();
}

void frmEvent::validate() const
{
    if (mText->value().trimmed().isEmpty())
        throw Failure("The event text cannot be left blank.");
    if (mStart->value() > mEnd->value())
        throw Failure("End Time and Date must be later than Start Time and Date.");
}
