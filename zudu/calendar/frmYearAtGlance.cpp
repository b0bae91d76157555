#include "zudu/calendar/frmYearAtGlance.h"

#include "platform/base/Clock.h"
#include "zudu/calendar/DayExpansion.h"
#include "zudu/calendar/YearView.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Icons.h"
#include "zudu/common/Widgets.h"

#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

std::optional<Date> frmYearAtGlance::chooseDay(QWidget* parent, std::shared_ptr<CSession> session, int folderID)
{
    frmYearAtGlance window(std::move(session), folderID, parent);
    return window.exec() == Accepted ? std::optional(window.mYear->selectedDate()) : std::nullopt;
}

frmYearAtGlance::frmYearAtGlance(std::shared_ptr<CSession> session, int folderID, QWidget* parent)
    : QDialog(parent), mSession(std::move(session)), mFolderID(folderID), mYearLabel(plainLabel("lblYear")),
      mYear(named<YearView>("mvYear", Clock::today())), mMarkTimer(new QTimer(this))
{
    constexpr int markDelay = 200;
    mMarkTimer->setObjectName("tmActivate");
    mMarkTimer->setSingleShot(true);
    mMarkTimer->setInterval(markDelay);
    connect(mMarkTimer, &QTimer::timeout, this,
            [this] { guarded(this, "MarkEventDays", [this] { MarkEventDays(); }); });
    setObjectName("frmYearAtGlance");
    setWindowTitle("Year At Glance");
    mYear->setAccessibleName("Year");
    QFont large = mYearLabel->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.3);
    mYearLabel->setFont(large);

    auto* buttons = new QDialogButtonBox;
    addButton(buttons, "cmdClose", "&Close", QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row({nullptr, createYearButton("cmdPreviousYear", "Previous year", "go-previous", -1), mYearLabel,
                           createYearButton("cmdNextYear", "Next year", "go-next", 1), nullptr}));
    layout->addWidget(mYear);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mYear, &YearView::dateActivated, this, &QDialog::accept);
    connect(mYear, &YearView::yearChanged, this, &frmYearAtGlance::showYear);
    mYear->setFocus();
    showYear();
}

QWidget* frmYearAtGlance::createYearButton(const QString& name, const QString& caption, const QString& icon, int step)
{
    auto* button = named<QToolButton>(name);
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(themeIcon(icon));
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this,
            [this, step] { mYear->setSelectedDate(mYear->selectedDate().addYears(step)); });
    return button;
}

void frmYearAtGlance::showYear()
{
    mYearLabel->setNum(mYear->selectedDate().year());
    mMarkTimer->start();
}

void frmYearAtGlance::MarkEventDays()
{
    const int year = mYear->selectedDate().year();
    QSet<Date> marked;
    for (const DayEntries& entries : loadDays(*mSession, mFolderID, Date::of(year, 1, 1), Date::of(year, 12, 31))) {
        if (!entries.isEmpty())
            marked.insert(entries.day);
    }
    mYear->setMarkedDays(std::move(marked));
}
