#include "zudu/editors/panels/RecurrencePanel.h"

#include "ZuduComponents/records/CRecurrence.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/ControlValues.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/common/controls/NumberBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>

#include <climits>

namespace {

enum End { NoEnd, EndAfter, EndOnDate };
constexpr int mondayToFriday = 0b11111;

const QStringList orders = {"First", "Second", "Third", "Fourth", "Last"};
const QStringList weekdays = {"Monday", "Tuesday", "Wendsday", "Thursday", "Friday", "Saturday", "Sunday"};
const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};

NumberBox* number(const QString& name, const QString& accessibleName, int highest)
{
    auto* box = named<NumberBox>(name, 1, highest);
    box->setAccessibleName(accessibleName);
    return box;
}

QComboBox* list(const QString& name, const QString& accessibleName, const QStringList& entries)
{
    auto* box = named<QComboBox>(name);
    box->setAccessibleName(accessibleName);
    box->addItems(entries);
    return box;
}

/// An option and the rest of its sentence. Changing one of those fields selects the option.
struct Line {
    QString caption;
    QWidgetList fields = {};
};

/// Fills `frame` with one option for each line, named `name` followed by its index.
QButtonGroup* addOptions(QGroupBox* frame, const QString& name, const std::vector<Line>& lines)
{
    auto* options = new QButtonGroup(frame);
    auto* grid = new QGridLayout(frame);
    int index = 0;
    for (const auto& [caption, fields] : lines) {
        auto* option = named<QRadioButton>(name + QString::number(index), caption);
        options->addButton(option, index);
        grid->addWidget(option, index, 0, 1, fields.isEmpty() ? 2 : 1);

        const auto select = [option] { option->setChecked(true); };
        auto* sentence = new QHBoxLayout;
        for (QWidget* field : fields) {
            sentence->addWidget(field);
            if (auto* box = qobject_cast<NumberBox*>(field))
                QObject::connect(box, &NumberBox::changed, option, select);
            else if (auto* choice = qobject_cast<QComboBox*>(field))
                QObject::connect(choice, &QComboBox::activated, option, select);
            else if (auto* day = qobject_cast<DayBox*>(field))
                QObject::connect(day, &DayBox::dateChanged, option, select);
        }
        sentence->addStretch();
        grid->addLayout(sentence, index++, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(index, 1);
    options->button(0)->setChecked(true);
    return options;
}

void select(QButtonGroup* options, int index)
{
    QAbstractButton* option = options->button(index);
    if (!option)
        throw Error(errorNumber::outOfRange, "The stored recurrence is not valid");
    option->setChecked(true);
}

void select(QComboBox* box, int index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

int positive(const NumberBox* box, int highest = INT_MAX)
{
    const int value = box->value();
    if (value < 1 || value > highest)
        throw Failure("Please enter a valid recurrence.");
    return value;
}

} // namespace

RecurrencePanel::RecurrencePanel(const Captions& captions, std::function<Date()> start)
    : mStart(std::move(start)), mPatterns(new QStackedWidget)
{
    for (QWidget* page : {new QWidget, dailyGroup(), weeklyGroup(), monthlyGroup(), yearlyGroup(captions.yearlyEvery)})
        mPatterns->addWidget(page);

    auto* grid = new QGridLayout(this);
    grid->addWidget(typeGroup(), 0, 0);
    grid->addWidget(mPatterns, 0, 1);
    grid->addWidget(endGroup(captions.endOnDate), 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    connect(mType, &QButtonGroup::idToggled, this, [this](int type, bool chosen) {
        if (chosen)
            showType(type);
    });
}

QWidget* RecurrencePanel::typeGroup()
{
    auto* frame = named<QGroupBox>("fraRecType", "Type");
    mType = addOptions(frame, "rbRecurrenceType", {{"&None"}, {"&Daily"}, {"&Weekly"}, {"&Monthly"}, {"&Yearly"}});
    return frame;
}

QWidget* RecurrencePanel::dailyGroup()
{
    auto* frame = named<QGroupBox>("fraRecDaily", "Daily");
    mDaily.interval = number("txtRecDailyInterval", "Interval in days", 356);
    mDaily.variant =
        addOptions(frame, "rbRecDaily", {{"Every", {mDaily.interval, new QLabel("Day(s)")}}, {"Every Weekday"}});
    return frame;
}

QWidget* RecurrencePanel::weeklyGroup()
{
    mWeekly.interval = number("txtRecWeeklyInterval", "Interval in weeks", 52);
    auto* days = new QHBoxLayout;
    for (int day = 0; const char* caption : {"Mon", "Tue", "Wen", "Thu", "Fri", "Sat", "Sun"}) {
        mWeekly.days[day] = named<QCheckBox>("chkRecWeeklyDay" + QString::number(day), caption);
        days->addWidget(mWeekly.days[day++]);
    }
    days->addStretch();

    auto* frame = named<QGroupBox>("fraRecWeekly", "Weekly");
    auto* lines = new QVBoxLayout(frame);
    lines->addLayout(row({new QLabel("Recur Every"), mWeekly.interval, new QLabel("Week(s) On"), nullptr}));
    lines->addLayout(days);
    lines->addStretch();
    return frame;
}

QWidget* RecurrencePanel::monthlyGroup()
{
    auto& [variant, day, dayInterval, order, weekday, weekdayInterval] = mMonthly;
    day = number("txtRecMonthlyDay", "Day of the month", 31);
    dayInterval = number("txtRecMonthlyInterval", "Interval in months", 24);
    order = list("cmbRecMonthlyOrder", "Week of the month", orders);
    weekday = list("cmbRecMonthlyDay", "Weekday", weekdays);
    weekdayInterval = number("txtRecMonthlyInterval2", "Interval in months", 24);

    auto* frame = named<QGroupBox>("fraRecMonthly", "Monthly");
    variant = addOptions(frame, "rbRecMonthly",
                         {{"Day", {day, new QLabel("Of Every"), dayInterval, new QLabel("Month(s)")}},
                          {"The", {order, weekday, new QLabel("Of Every"), weekdayInterval, new QLabel("Month(s)")}}});
    return frame;
}

QWidget* RecurrencePanel::yearlyGroup(const QString& everyCaption)
{
    auto& [variant, month, day, order, weekday, weekdayMonth] = mYearly;
    month = list("cmbRecYearlyMonth", "Month", months);
    day = number("txtRecYearlyDay", "Day of the month", 31);
    order = list("cmbRecYealryOrder", "Week of the month", orders);
    weekday = list("cmbRecYearlyDay", "Weekday", weekdays);
    weekdayMonth = list("cmbRecYearlyMonth2", "Month", months);

    auto* frame = named<QGroupBox>("fraRecYearly", "Yearly");
    variant = addOptions(frame, "rbRecYearly",
                         {{everyCaption, {month, day}}, {"&The", {order, weekday, new QLabel("Of"), weekdayMonth}}});
    connect(month, &QComboBox::currentIndexChanged, this, &RecurrencePanel::fitYearlyDay);
    return frame;
}

int RecurrencePanel::yearlyDays() const
{
    constexpr int leapYear = 2000;
    return QDate(leapYear, std::max(mYearly.month->currentIndex(), 0) + 1, 1).daysInMonth();
}

void RecurrencePanel::fitYearlyDay()
{
    mYearly.day->setHighest(yearlyDays());
    try {
        if (mYearly.day->value() > yearlyDays())
            mYearly.day->setValue(yearlyDays());
    } catch (const Error&) {
        // What is not a number yet stays for the user to mend.
    }
}

QGroupBox* RecurrencePanel::endGroup(const QString& onDateCaption)
{
    mEnd.count = number("txtRecEndNo", "Number of occurrences", 1000);
    mEnd.date = named<DayBox>("dtRecEndDate");
    mEnd.date->setAccessibleName("End date");
    mEnd.group = named<QGroupBox>("fraRecEnd", "End");
    // The window is as tall for a new item as for a recurring one, so choosing a pattern needs no scrolling.
    QSizePolicy keepRoom = mEnd.group->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    mEnd.group->setSizePolicy(keepRoom);
    mEnd.variant =
        addOptions(mEnd.group, "rbRecEnd",
                   {{"N&o End"}, {"End &After", {mEnd.count, new QLabel("Occurences")}}, {onDateCaption, {mEnd.date}}});
    return mEnd.group;
}

void RecurrencePanel::showType(int type)
{
    mPatterns->setCurrentIndex(type);
    mEnd.group->setVisible(type != REC_EMPTY);
    if (mStart() > mEnd.date->value())
        mEnd.date->setValue(mStart());
    for (QButtonGroup* options : {mDaily.variant, mMonthly.variant, mYearly.variant, mEnd.variant})
        select(options, 0);
}

void RecurrencePanel::load(const CRecurrence& recurrence)
{
    // Also after a failure, so that a rule which cannot be shown is not overwritten.
    const auto remember = qScopeGuard([this] { mLoadedValues = controlValues(*this); });
    mLoaded = recurrence.rule();
    select(mType, mLoaded.type);
    showType(mLoaded.type);
    showPattern(mLoaded);
    showEnd(mLoaded);
}

void RecurrencePanel::saved(const CRecurrence& recurrence)
{
    mLoaded = recurrence.rule();
    mLoadedValues = controlValues(*this);
}

void RecurrencePanel::showPattern(const RecurrenceRule& rule)
{
    const bool byWeekday = rule.subType != 0;
    if (rule.type == REC_DAILY) {
        mDaily.interval->setValue(byWeekday ? 1 : rule.options1);
    } else if (rule.type == REC_WEEKLY) {
        mWeekly.interval->setValue(rule.options1);
        for (int day = 0; day < 7; ++day)
            mWeekly.days[day]->setChecked(rule.weekdays >> day & 1);
    } else if (rule.type == REC_MONTHLY) {
        if (byWeekday) {
            select(mMonthly.order, rule.weekNumber);
            select(mMonthly.weekday, rule.options1);
            mMonthly.weekdayInterval->setValue(rule.options2);
        } else {
            mMonthly.day->setValue(rule.options1);
            mMonthly.dayInterval->setValue(rule.options2);
        }
        select(mMonthly.variant, rule.subType);
    } else if (rule.type == REC_YEARLY) {
        if (byWeekday) {
            select(mYearly.order, rule.weekNumber);
            select(mYearly.weekday, rule.options1);
            select(mYearly.weekdayMonth, rule.options2);
        } else {
            select(mYearly.month, rule.options1);
            mYearly.day->setValue(rule.options2);
            // A stored day that the month lacks means the month's last, and shows so.
            fitYearlyDay();
        }
        select(mYearly.variant, rule.subType);
    }
}

void RecurrencePanel::showEnd(const RecurrenceRule& rule)
{
    if (rule.count > 0) {
        mEnd.count->setValue(rule.count);
        select(mEnd.variant, EndAfter);
    } else if (!rule.endDate.isZero()) {
        mEnd.date->setValue(rule.endDate);
        select(mEnd.variant, EndOnDate);
    }
}

void RecurrencePanel::store(CRecurrence& recurrence) const
{
    const bool untouched = controlValues(*this) == mLoadedValues;
    RecurrenceRule rule = mLoaded;
    if (!untouched)
        rule.type = RecurrenceType(mType->checkedId());
    if (rule.type == REC_EMPTY) {
        recurrence.SetRType(REC_EMPTY);
        return;
    }
    if (!untouched) {
        readPattern(rule);
        readEnd(rule);
    }
    recurrence.setRule(rule);
}

void RecurrencePanel::readPattern(RecurrenceRule& rule) const
{
    if (rule.type == REC_DAILY && mDaily.variant->checkedId() != 0) {
        rule.type = REC_WEEKLY;
        rule.options1 = 1;
        rule.weekdays = mondayToFriday;
    } else if (rule.type == REC_DAILY) {
        rule.subType = 0;
        rule.options1 = positive(mDaily.interval);
    } else if (rule.type == REC_WEEKLY) {
        rule.options1 = positive(mWeekly.interval);
        rule.weekdays = 0;
        for (int day = 0; day < 7; ++day)
            rule.weekdays |= mWeekly.days[day]->isChecked() << day;
    } else if (rule.type == REC_MONTHLY) {
        rule.subType = mMonthly.variant->checkedId();
        const bool byWeekday = rule.subType != 0;
        rule.weekNumber = byWeekday ? mMonthly.order->currentIndex() : rule.weekNumber;
        rule.options1 = byWeekday ? mMonthly.weekday->currentIndex() : positive(mMonthly.day, 31);
        rule.options2 = positive(byWeekday ? mMonthly.weekdayInterval : mMonthly.dayInterval);
    } else {
        rule.subType = mYearly.variant->checkedId();
        const bool byWeekday = rule.subType != 0;
        rule.weekNumber = byWeekday ? mYearly.order->currentIndex() : rule.weekNumber;
        rule.options1 = (byWeekday ? mYearly.weekday : mYearly.month)->currentIndex();
        rule.options2 = byWeekday ? mYearly.weekdayMonth->currentIndex() : positive(mYearly.day, yearlyDays());
    }
}

void RecurrencePanel::readEnd(RecurrenceRule& rule) const
{
    const int end = mEnd.variant->checkedId();
    const Date day = mEnd.date->value();
    const bool endedThere = mLoaded.count <= 0 && mLoaded.endDate.daysTo(day) == 0;
    rule.count = end == EndAfter ? positive(mEnd.count) : 0;
    rule.endDate = end != EndOnDate ? Date() : endedThere ? mLoaded.endDate : day.endOfDay();
}
