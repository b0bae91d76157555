#include "zudu/editors/panels/ReminderBox.h"

#include "ZuduComponents/records/ReminderItem.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/ChoiceBox.h"
#include "zudu/common/controls/NumberBox.h"

#include <QFormLayout>
#include <QRegularExpression>

namespace {

const Choices leadTimes = {
    {"0 min", REMINDER0MIN},    {"5 min", REMINDER5MIN},   {"10 min", REMINDER10MIN},  {"15 min", REMINDER15MIN},
    {"30 min", REMINDER30MIN},  {"1 hour", REMINDER1HR},   {"2 hours", REMINDER2HR},   {"3 hours", REMINDER3HR},
    {"4 hours", REMINDER4HR},   {"5 hours", REMINDER5HR},  {"6 hours", REMINDER6HR},   {"7 hours", REMINDER7HR},
    {"8 hours", REMINDER8HR},   {"9 hours", REMINDER9HR},  {"10 hours", REMINDER10HR}, {"11 hours", REMINDER11HR},
    {"12 hours", REMINDER12HR}, {"1 day", REMINDER1DAY},   {"2 days", REMINDER2DAY},   {"3 days", REMINDER3DAY},
    {"1 week", REMINDER1WK},    {"2 weeks", REMINDER2WK},  {"1 month", REMINDER1MO},   {"2 months", REMINDER2MO},
    {"3 months", REMINDER3MO},  {"6 months", REMINDER6MO},
};

} // namespace

ReminderBox::ReminderBox(QFormLayout& form, const QString& caption, const QString& suffix)
    : QCheckBox(caption), mList(named<ChoiceBox>("cmbReminder", leadTimes))
{
    setObjectName("chkReminderDate");
    mList->setEnabled(false);
    mList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mList->setCompleter(nullptr);
    connect(this, &QCheckBox::toggled, mList, &QWidget::setEnabled);
    form.addRow(this, row({mList, labelFor(mList, suffix), nullptr}));
}

int ReminderBox::value() const
{
    if (!isChecked())
        return mNone;
    if (const std::optional<int> minutes = mList->selectedID())
        return *minutes;
    return wholeNumber(QRegularExpression("^[0-9]*").match(mList->value()).captured());
}

void ReminderBox::setValue(int minutes)
{
    mNone = qMin(minutes, -1);
    setChecked(minutes >= 0);
    if (minutes >= 0 && !mList->selectID(minutes))
        mList->setValue(QString::number(minutes) + " min(s)");
}
