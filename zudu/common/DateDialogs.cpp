#include "zudu/common/DateDialogs.h"

#include "platform/base/Clock.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/DateBoxes.h"

#include <QDialog>
#include <QFormLayout>

namespace {

class DateDialog : public QDialog {
public:
    DateDialog(const QString& name, const QString& title, QWidget* parent)
        : QDialog(parent), mForm(new QFormLayout(this))
    {
        setObjectName(name);
        setWindowTitle(title);
        mForm->setSizeConstraint(QLayout::SetFixedSize);
    }

    const DayBox* addPicker(const QString& name, const QString& caption, Date day)
    {
        auto* picker = named<DayBox>(name);
        picker->setValue(day.startOfDay());
        mForm->addRow(caption, picker);
        return picker;
    }

    bool ask()
    {
        mForm->addRow(okCancelButtons(this));
        return exec() == Accepted;
    }

    void accept() override
    {
        // A click on OK takes the focus from a box with a refused date, which would give the date shown before.
        if (guarded(this, "cmdOK_Click", [this] { throwOnRefusedBox(*this); }))
            QDialog::accept();
    }

private:
    QFormLayout* mForm;
};

} // namespace

std::optional<Date> selectDate(QWidget* parent)
{
    DateDialog dialog("frmSelectDate", "Select Date", parent);
    const DayBox* day = dialog.addPicker("dtpSelectDate", "Please Select The Date", Clock::today());
    if (!dialog.ask())
        return {};
    return Date(day->date());
}

std::optional<DateInterval> selectInterval(QWidget* parent, DateInterval preset)
{
    DateDialog dialog("frmSelectInterval", "Select Interval", parent);
    const DayBox* start = dialog.addPicker("dtpStartDate", "Please Select The Start Date", preset.start);
    const DayBox* end = dialog.addPicker("dtpEndDate", "Please Select The End Date", preset.end);
    if (!dialog.ask())
        return {};
    return DateInterval{Date(start->date()), Date(end->date())};
}
