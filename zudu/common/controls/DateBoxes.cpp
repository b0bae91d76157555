#include "zudu/common/controls/DateBoxes.h"

#include "platform/base/Clock.h"
#include "zudu/common/TimeOfDay.h"
#include "zudu/common/Widgets.h"

DayBox::DayBox()
{
    // In local time Qt would move a time that daylight saving skips.
    setTimeSpec(Qt::UTC);
    setMinimumDate({100, 1, 1});
    setDisplayFormat(datePattern(DateFormat::ShortDate));
    setCalendarPopup(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setValue(Clock::now());
}

Date DayBox::value() const
{
    return isUntouched() ? mValue : Date(date()).withTimeOf(mValue);
}

void DayBox::setValue(Date value)
{
    mValue = value;
    setDate(value.toQDate());
    mShown = date();
}

MomentBox::MomentBox(const QString& name, const QString& accessibleName)
    : mDay(named<DayBox>(name + '0')), mTime(named<QTimeEdit>(name + '1'))
{
    mTime->setTimeSpec(Qt::UTC);
    mTime->setDisplayFormat(datePattern(timeOfDayFormat()));
    mTime->setWrapping(true);
    mDay->setAccessibleName(accessibleName);
    mTime->setAccessibleName(accessibleName + " time");

    setObjectName(name);
    setLayout(row({mDay, mTime, nullptr}));
    layout()->setContentsMargins({});
    setFocusProxy(mDay);
    connect(mDay, &QDateEdit::dateChanged, this, &MomentBox::changed);
    connect(mTime, &QTimeEdit::timeChanged, this, &MomentBox::changed);
}

Date MomentBox::value() const
{
    const Date day = mDay->value();
    return mTime->time() == mShownTime ? day : day.withTimeOf(Date({}, mTime->time()));
}

void MomentBox::setValue(Date value)
{
    const QSignalBlocker quiet(this);
    mShownTime = QTime(value.hour(), value.minute());
    mDay->setValue(value);
    mTime->setTime(mShownTime);
}

OptionalDayBox::OptionalDayBox(const QString& caption, const QString& pickerName)
    : QCheckBox(caption), mPicker(named<DayBox>(pickerName))
{
    mPicker->setAccessibleName(QString(caption).remove('&'));
    mPicker->setEnabled(false);
    connect(this, &QCheckBox::toggled, mPicker, &QWidget::setEnabled);
}

void OptionalDayBox::setValue(Date value)
{
    mPicker->setValue(value.isZero() ? Clock::now() : value);
    setChecked(!value.isZero());
}
