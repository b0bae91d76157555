#include "zudu/mainwindow/ContentFrames.h"

#include "platform/base/Memory.h"
#include "zudu/calendar/DateSelector.h"
#include "zudu/common/LetterTabs.h"
#include "zudu/common/Widgets.h"
#include "zudu/reminders/TodayPage.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const struct {
    FolderType type;
    const char* frame;
} listFrames[] = {
    {FT_CONTACTS, "fraContacts"}, {FT_TASKS, "fraTasks"},   {FT_Notes, "fraNotes"},
    {FT_EVENTS, "fraEvents"},     {FT_ALARMS, "fraAlarms"},
};

const char* const criteriaCaptions[] = {"First", "Last", "Co."};

QWidget* frameAround(const QString& name, QLayout* layout)
{
    auto* frame = named<QWidget>(name);
    layout->setContentsMargins({});
    frame->setLayout(layout);
    return frame;
}

} // namespace

ContentFrames::ContentFrames(QWidget* parent)
    : QStackedWidget(parent), mEmpty(addFrame("fraEmpty", nullptr)), mToday(new TodayPage)
{
    setObjectName("fraContent");
    addFrame("fraToday", mToday);
    for (const auto& [type, frame] : listFrames) {
        auto* list = new ItemList(listTypeOf(type));
        mLists[listTypeOf(type)] = list;
        mListFrames[type] = type == FT_CONTACTS ? addFrame(frame, contactsFrame()) : addFrame(frame, list);
    }
    mCalendar = addFrame("fraCalendar", calendarFrame());
    setCurrentWidget(mEmpty);
}

void ContentFrames::display(const ShownContent& shown)
{
    switch (shown.page) {
    case ShownContent::Page::Nothing:
        setCurrentWidget(mEmpty);
        break;
    case ShownContent::Page::Today:
        setCurrentWidget(mToday->parentWidget());
        break;
    case ShownContent::Page::List:
        setCurrentWidget(mListFrames.at(shown.type));
        break;
    case ShownContent::Page::Calendar:
        setCurrentWidget(mCalendar);
        break;
    }
    releaseHiddenBy(shown);
    // Also what loading what is shown now left behind.
    returnFreedMemory();
}

void ContentFrames::releaseHiddenBy(const ShownContent& shown) const
{
    if (shown.page != ShownContent::Page::Today)
        mToday->release();
    for (const auto& [type, list] : mLists) {
        const bool seen = type == ListType::CalendarContacts
                              ? shown.page == ShownContent::Page::Calendar
                              : shown.page == ShownContent::Page::List && listTypeOf(shown.type) == type;
        if (!seen)
            list->release();
    }
}

void ContentFrames::forEachList(const std::function<void(ItemList&)>& action) const
{
    for (const auto& [type, list] : mLists)
        action(*list);
}

void ContentFrames::clearLists() const
{
    forEachList([](ItemList& list) { list.setItems({}); });
}

int ContentFrames::contactCriteria() const
{
    return mContactCriteria->checkedId();
}

void ContentFrames::setContactCriteria(int criteria) const
{
    if (QAbstractButton* button = mContactCriteria->button(criteria))
        button->setChecked(true);
}

bool ContentFrames::dateSelectorVisible() const
{
    return !mDateSelector->isHidden();
}

void ContentFrames::setDateSelectorVisible(bool visible) const
{
    mDateSelector->setVisible(visible);
}

bool ContentFrames::calendarContactsVisible() const
{
    return !list(ListType::CalendarContacts).isHidden();
}

void ContentFrames::setCalendarContactsVisible(bool visible) const
{
    list(ListType::CalendarContacts).setVisible(visible);
}

QWidget* ContentFrames::addFrame(const QString& name, QWidget* content)
{
    auto* layout = new QVBoxLayout;
    if (content)
        layout->addWidget(content);
    QWidget* frame = frameAround(name, layout);
    addWidget(frame);
    return frame;
}

QWidget* ContentFrames::contactsFrame()
{
    // The letter buttons that pick contacts by their initial go below the criteria.
    mContactCriteria = new QButtonGroup(this);
    auto* strip = new QVBoxLayout;
    for (int index = 0; const char* caption : criteriaCaptions) {
        auto* button = named<QRadioButton>("rbContactCriteria" + QString::number(index), caption);
        mContactCriteria->addButton(button, index++);
        strip->addWidget(button);
    }
    mLetterTabs = new LetterTabs;
    auto* letters = new QVBoxLayout;
    letters->addWidget(mLetterTabs);
    strip->addWidget(frameAround("fraFirstLetterInside", letters), 1);
    strip->setContentsMargins({});

    auto* layout = new QHBoxLayout;
    layout->addWidget(mLists.at(ListType::Contacts), 1);
    layout->addWidget(frameAround("fraFirstLetter", strip));
    return frameAround("fraContactsInside", layout);
}

QWidget* ContentFrames::calendarFrame()
{
    mCalendarViews = named<QStackedWidget>("fraCalendarViews");
    mCalendarViews->addWidget(named<QWidget>("fraCalendarDaily"));
    mCalendarViews->addWidget(named<QWidget>("fraCalendarMonthly"));
    mDateSelector = new DateSelector;
    mDateSelector->setObjectName("mvCalendar");
    auto* contacts = new ItemList(ListType::CalendarContacts);
    mLists[ListType::CalendarContacts] = contacts;

    auto* side = new QVBoxLayout;
    side->addWidget(mDateSelector);
    side->addWidget(contacts, 1);
    auto* layout = new QHBoxLayout;
    layout->addWidget(mCalendarViews, 1);
    layout->addLayout(side);
    return frameAround("fraCalendarInside", layout);
}
