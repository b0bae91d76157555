#include "zudu/search/frmFind.h"

#include "zudu/common/ItemKinds.h"
#include "zudu/common/Widgets.h"
#include "zudu/search/frmEditCriteria.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

constexpr FolderType offeredTypes[] = {FT_ALARMS, FT_CONTACTS, FT_EVENTS, FT_Notes, FT_TASKS};
enum Location { CurrentFolder, AllDatabase };
constexpr int columnRole = Qt::UserRole;

} // namespace

frmFind::frmFind(FolderType type, QWidget* parent)
    : QDialog(parent), mItemType(named<QComboBox>("cmbItemType")), mCriteria(named<QTreeWidget>("lvCriteria")),
      mLocation(new QButtonGroup(this))
{
    setObjectName("frmFind");
    setWindowTitle("Find Item");
    setAttribute(Qt::WA_DeleteOnClose);

    for (const FolderType offered : offeredTypes)
        mItemType->addItem(itemKind(offered).plural, int(offered));
    chooseType(type);

    auto* layout = new QVBoxLayout(this);
    QLabel* itemTypeLabel = labelFor(mItemType, "Item Type:");
    itemTypeLabel->setObjectName("lblItemType");
    layout->addLayout(row({itemTypeLabel, mItemType, nullptr}));
    layout->addWidget(createCriteria(), 1);
    layout->addWidget(createLocation());
    layout->addWidget(createButtons());

    connect(mItemType, &QComboBox::currentIndexChanged, this, [this] {
        mCriteria->clear();
        emit changed();
    });
    connect(mLocation, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit changed();
    });
}

QWidget* frmFind::createCriteria()
{
    mCriteria->setHeaderLabels({"Criteria", "Value"});
    mCriteria->setRootIsDecorated(false);
    mCriteria->setAccessibleName("Criteria");
    mCriteria->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    mCriteria->header()->setSectionResizeMode(QHeaderView::Stretch);
    mCriteria->viewport()->installEventFilter(this);

    const struct {
        const char* name;
        const char* caption;
        void (frmFind::*run)();
    } commands[] = {
        {"cmdAdd", "&Add", &frmFind::addCriterion},
        {"cmdEdit", "&Edit", &frmFind::editCriterion},
        {"cmdDelete", "&Delete", &frmFind::deleteCriterion},
    };
    auto* buttons = new QVBoxLayout;
    for (const auto& command : commands) {
        auto* button = named<QPushButton>(command.name, command.caption);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, std::bind_front(command.run, this));
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* frame = named<QGroupBox>("fraCriteria", "Criteria");
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(mCriteria, 1);
    layout->addLayout(buttons);
    return frame;
}

QWidget* frmFind::createLocation()
{
    auto* frame = named<QGroupBox>("fraLocation", "Look in...");
    auto* layout = new QHBoxLayout(frame);
    const std::pair<Location, const char*> options[] = {{CurrentFolder, "C&urrent Folder"},
                                                        {AllDatabase, "A&ll Database"}};
    for (const auto& [location, caption] : options) {
        auto* option = named<QRadioButton>(QString("rbLocation%1").arg(int(location)), caption);
        mLocation->addButton(option, location);
        layout->addWidget(option);
    }
    layout->addStretch();
    mLocation->button(AllDatabase)->setChecked(true);
    return frame;
}

QWidget* frmFind::createButtons()
{
    auto* box = new QDialogButtonBox;
    QPushButton* find = addButton(box, "cmdFind", "&Find", QDialogButtonBox::AcceptRole);
    QPushButton* close = addButton(box, "cmdClose", "&Close", QDialogButtonBox::RejectRole);
    connect(find, &QPushButton::clicked, this, &frmFind::findRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    return box;
}

void frmFind::presetCallNotes(const QString& title)
{
    chooseType(FT_Notes);
    mCriteria->clear();
    addRow({"NOT_Title", title});
    emit changed();
}

FindRequest frmFind::request() const
{
    FindRequest request{chosenType(), mLocation->checkedId() == CurrentFolder, {}};
    for (int row = 0; row < mCriteria->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = mCriteria->topLevelItem(row);
        request.criteria.push_back({item->data(0, columnRole).toString(), item->text(1)});
    }
    return request;
}

bool frmFind::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mCriteria->viewport() || event->type() != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    // A double click on a row edits it, and one below the rows adds a criterion.
    if (QTreeWidgetItem* item = mCriteria->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        mCriteria->setCurrentItem(item);
        editCriterion();
    } else {
        addCriterion();
    }
    return true;
}

void frmFind::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (auto* find = findChild<QPushButton*>("cmdFind"))
        find->setDefault(true);
    mCriteria->setFocus();
}

void frmFind::closeEvent(QCloseEvent* event)
{
    // Whatever was being prepared goes with the window; the next find command brings a new one.
    emit changed();
    QDialog::closeEvent(event);
}

FolderType frmFind::chosenType() const
{
    return FolderType(mItemType->currentData().toInt());
}

void frmFind::chooseType(FolderType type)
{
    const int index = mItemType->findData(int(type));
    mItemType->setCurrentIndex(index >= 0 ? index : 0);
}

void frmFind::addCriterion()
{
    frmEditCriteria dialog(chosenType(), {}, this);
    dialog.exec();
    if (const auto criterion = dialog.criterion()) {
        addRow(*criterion);
        emit changed();
    }
}

void frmFind::editCriterion()
{
    QTreeWidgetItem* item = mCriteria->currentItem();
    if (!item || !item->isSelected())
        return;
    frmEditCriteria dialog(chosenType(), {item->data(0, columnRole).toString(), item->text(1)}, this);
    dialog.exec();
    if (const auto criterion = dialog.criterion()) {
        showIn(mCriteria->indexOfTopLevelItem(item), *criterion);
        emit changed();
    }
}

void frmFind::deleteCriterion()
{
    QTreeWidgetItem* item = mCriteria->currentItem();
    if (!item || !item->isSelected())
        return;
    delete item;
    emit changed();
}

void frmFind::addRow(const FindCriterion& criterion)
{
    mCriteria->addTopLevelItem(new QTreeWidgetItem);
    showIn(mCriteria->topLevelItemCount() - 1, criterion);
}

void frmFind::showIn(int row, const FindCriterion& criterion)
{
    QTreeWidgetItem* item = mCriteria->topLevelItem(row);
    item->setText(0, criterionCaption(chosenType(), criterion.column));
    item->setData(0, columnRole, criterion.column);
    item->setText(1, criterion.value);
}
