#include "zudu/common/controls/DateBoxes.h"

#include "platform/base/Clock.h"
#include "zudu/common/TimeOfDay.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/TypedDates.h"

#include <QKeyEvent>
#include <QLocale>

DayBox::DayBox() : TypedDateTimeEdit(QDate())
{
    setMinimumDate({100, 1, 1});
    setDisplayFormat(datePattern(DateFormat::ShortDate));
    setCalendarPopup(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setValue(Clock::today());
}

Date DayBox::value() const
{
    return isUntouched() ? mValue : Date(date());
}

void DayBox::setValue(Date value)
{
    mValue = value;
    setDate(value.toQDate());
    mShown = date();
}

bool DayBox::takeTyped(const QString& typed)
{
    const QDate day = parseTypedDay(typed);
    if (!day.isValid() || day < minimumDate() || day > maximumDate())
        return false;
    setDate(day);
    return true;
}

bool DayBox::isTypable(QChar character) const
{
    return character.isDigit() || QStringView(u"/-. ").contains(character);
}

QString DayBox::refusal(const QString& typed) const
{
    const std::optional<TypedDayParts> parts = typedDayParts(typed);
    if (parts && (parts->month < 1 || parts->month > 12))
        return QString("%1 has no month %2.").arg(parts->year).arg(parts->month);
    if (parts) {
        const QDate first(parts->year, parts->month, 1);
        if (parts->day < 1 || parts->day > first.daysInMonth())
            return QString("%1 has no day %2.").arg(QLocale().toString(first, "MMMM yyyy")).arg(parts->day);
    }
    // The example is a day still to come this year.
    const QDate example(Clock::today().toQDate().year(), 12, 31);
    return QString("\"%1\" is not a whole date. Type it as %2.")
        .arg(typed, QLocale().toString(example, displayFormat()));
}

TimeBox::TimeBox() : TypedDateTimeEdit(QTime(0, 0))
{
    setDisplayFormat(datePattern(timeOfDayFormat()));
    setWrapping(true);
}

bool TimeBox::takeTyped(const QString& typed)
{
    const QTime time = parseTypedTime(typed);
    if (!time.isValid())
        return false;
    setTime(time);
    return true;
}

bool TimeBox::isTypable(QChar character) const
{
    const QLocale locale;
    return character.isDigit() || QStringView(u":. aApPmM").contains(character) ||
           locale.amText().contains(character, Qt::CaseInsensitive) ||
           locale.pmText().contains(character, Qt::CaseInsensitive);
}

bool TimeBox::handleKey(const QKeyEvent& event)
{
    const QChar typed = typedCharacter(event).toLower();
    if (typed != 'a' && typed != 'p')
        return false;
    constexpr int halfDay = 12 * 60 * 60;
    const bool afternoon = time().hour() >= 12;
    if (typed == 'p' && !afternoon)
        setTime(time().addSecs(halfDay));
    else if (typed == 'a' && afternoon)
        setTime(time().addSecs(-halfDay));
    return true;
}

QString TimeBox::refusal(const QString& typed) const
{
    return QString("\"%1\" is not a time of day. Type it as 9, 9:30, 0930, 9:30 pm or 21:30.").arg(typed);
}

MomentBox::MomentBox(const QString& name, const QString& accessibleName)
    : mDay(named<DayBox>(name + '0')), mTime(named<TimeBox>(name + '1'))
{
    mDay->setAccessibleName(accessibleName);
    mTime->setAccessibleName(accessibleName + " time");

    setObjectName(name);
    setLayout(row({mDay, mTime, nullptr}));
    layout()->setContentsMargins({});
    setFocusProxy(mDay);
    connect(mDay, &QDateTimeEdit::dateChanged, this, &MomentBox::changed);
    connect(mTime, &QDateTimeEdit::timeChanged, this, &MomentBox::changed);
}

Date MomentBox::value() const
{
    const bool timeKept = mTime->time() == QTime(mValue.hour(), mValue.minute());
    return Date(mDay->date(), timeKept ? mValue.toQTime() : mTime->time());
}

void MomentBox::setValue(Date value)
{
    const QSignalBlocker quiet(this);
    mValue = value;
    mDay->setValue(value);
    mTime->setTime(QTime(value.hour(), value.minute()));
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
    mPicker->setValue(value.isZero() ? Clock::today() : value);
    setChecked(!value.isZero());
}
