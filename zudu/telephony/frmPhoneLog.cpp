#include "zudu/telephony/frmPhoneLog.h"

#include "ZuduComponents/records/CPhoneLog.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Icons.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/telephony/PhoneLogFilter.h"
#include "zudu/telephony/frmPhoneCall.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { Number, Name, Company, CallDate, Subject, ColumnCount };

QIcon directionIcon(CallDirection direction)
{
    return themeIcon(direction == DIR_OUTGOING ? "call-outgoing" : "call-incoming");
}

} // namespace

frmPhoneLog::frmPhoneLog(QWidget* parent)
    : QDialog(parent), mAfter(named<OptionalDayBox>("chkDateAfter", "Call Date &After", "dtpDateAfter")),
      mBefore(named<OptionalDayBox>("chkDateBefore", "Call Date &Before", "dtpDateBefore")),
      mList(named<QTreeWidget>("lvPhoneLog"))
{
    setObjectName("frmPhoneLog");
    setWindowTitle("Phone Log");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectionFrame());
    layout->addWidget(logFrame(), 1);
    auto* buttons = new QDialogButtonBox;
    connect(addButton(buttons, "cmdOK", "&Close", QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough that a fifth of the list holds a telephone number and a date and time.
    resize(sizeHint().expandedTo(QSize(880, 480).boundedTo(screen()->availableSize())));

    mDirection[2]->setChecked(true);
    for (OptionalDayBox* box : {mAfter, mBefore})
        box->setValue(Clock::today());
    guarded(parent, "Form_Load", [this] { LoadPhoneLogList(); });

    for (QRadioButton* button : mDirection)
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                reload();
        });
    for (OptionalDayBox* box : {mAfter, mBefore}) {
        connect(box, &QCheckBox::toggled, this, &frmPhoneLog::reload);
        connect(box->picker(), &QDateTimeEdit::dateChanged, this, &frmPhoneLog::reload);
    }
}

QWidget* frmPhoneLog::selectionFrame()
{
    auto* frame = named<QGroupBox>("fraSelection", "Selection");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(named<QLabel>("lblInfo", "Direction"), 0, 0);
    const char* captions[] = {"&Incoming Calls", "&Outgoing Calls", "A&ll Calls"};
    for (int index = 0; index < 3; ++index) {
        mDirection[index] = named<QRadioButton>(QString("rbDirection%1").arg(index), captions[index]);
        grid->addWidget(mDirection[index], index + 1, 0);
    }
    grid->addWidget(mAfter, 1, 1);
    grid->addWidget(mAfter->picker(), 1, 2);
    grid->addWidget(mBefore, 2, 1);
    grid->addWidget(mBefore->picker(), 2, 2);
    grid->setColumnStretch(3, 1);
    return frame;
}

QWidget* frmPhoneLog::logFrame()
{
    auto* frame = named<QGroupBox>("fraPhoneLog", "Log");
    mList->setAccessibleName("Calls");
    mList->setRootIsDecorated(false);
    mList->setUniformRowHeights(true);
    mList->setSelectionMode(QAbstractItemView::SingleSelection);
    mList->setHeaderLabels({"Phone Number", "Name", "Company", "CallDate", "Subject"});
    mList->header()->setSectionsClickable(true);
    mList->header()->setSortIndicatorShown(true);
    mList->header()->setSortIndicator(mSortColumn, mSortOrder);
    connect(mList->header(), &QHeaderView::sectionClicked, this, &frmPhoneLog::sortBy);
    connect(mList, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded(this, "cmdEdit_Click", [this] { edit(); }); });

    auto* edit = named<QPushButton>("cmdEdit", "&Edit");
    auto* remove = named<QPushButton>("cmdDelete", "&Delete");
    connect(edit, &QPushButton::clicked, this, [this] { guarded(this, "cmdEdit_Click", [this] { this->edit(); }); });
    connect(remove, &QPushButton::clicked, this,
            [this] { guarded(this, "cmdDelete_Click", [this] { this->remove(); }); });

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(mList, 1);
    layout->addLayout(row({edit, remove, nullptr}));
    return frame;
}

PhoneLogFilter frmPhoneLog::filter() const
{
    PhoneLogFilter filter;
    if (mDirection[0]->isChecked())
        filter.direction = DIR_INCOMING;
    else if (mDirection[1]->isChecked())
        filter.direction = DIR_OUTGOING;
    if (mAfter->isChecked())
        filter.after = mAfter->picker()->date();
    if (mBefore->isChecked())
        filter.before = mBefore->picker()->date();
    return filter;
}

void frmPhoneLog::reload()
{
    guarded(this, "LoadPhoneLogList", [this] { LoadPhoneLogList(); });
}

void frmPhoneLog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first load comes before the list has its size.
    shareColumns();
}

void frmPhoneLog::shareColumns()
{
    const int width = mList->viewport()->width() / ColumnCount;
    for (int column = 0; column < ColumnCount; ++column)
        mList->setColumnWidth(column, width);
}

void frmPhoneLog::LoadPhoneLogList()
{
    const std::vector<PhoneLogRow> rows = loadPhoneLogRows(*gobjSession, filter());

    shareColumns();
    mList->clear();
    QList<QTreeWidgetItem*> items;
    for (const PhoneLogRow& call : rows) {
        auto* item = new QTreeWidgetItem(QStringList{call.number, call.name, call.company, call.date, call.subject});
        item->setIcon(Number, directionIcon(call.direction));
        item->setData(Number, Qt::UserRole, call.id);
        items << item;
    }
    mList->addTopLevelItems(items);
    mSortOrder = Qt::AscendingOrder;
    mList->sortItems(mSortColumn, mSortOrder);
    mList->header()->setSortIndicator(mSortColumn, mSortOrder);
}

void frmPhoneLog::sortBy(int column)
{
    mSortColumn = column;
    mSortOrder = mSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    mList->sortItems(mSortColumn, mSortOrder);
    mList->header()->setSortIndicator(mSortColumn, mSortOrder);
}

int frmPhoneLog::selectedID() const
{
    const QList<QTreeWidgetItem*> selected = mList->selectedItems();
    if (selected.isEmpty())
        throw Failure("Please select an item first.");
    return selected.first()->data(Number, Qt::UserRole).toInt();
}

void frmPhoneLog::edit()
{
    const int id = selectedID();
    const auto call = unlessFailed([&] { return gobjSession->GetPhoneLog(id); });
    if (!call)
        throw Failure("The call no longer exists.");
    QTreeWidgetItem* row = mList->selectedItems().first();
    frmPhoneCall editor(*call, row->text(Name), row->text(Company), this);
    if (editor.exec() == Accepted)
        row->setText(Subject, call->Subject());
}

void frmPhoneLog::remove()
{
    const int id = selectedID();
    checkSession(gobjSession->DeletePhoneLog(id));
    delete mList->selectedItems().first();
}
