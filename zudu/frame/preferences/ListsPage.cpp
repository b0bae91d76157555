#include "zudu/frame/preferences/ListsPage.h"

#include "zudu/common/ListLayouts.h"
#include "zudu/common/Widgets.h"

#include <QComboBox>
#include <QListWidget>

namespace {

const std::pair<const char*, ListType> lists[] = {
    {"Alarms", ListType::Alarms}, {"Contacts", ListType::Contacts}, {"Events", ListType::Events},
    {"Notes", ListType::Notes},   {"Tasks", ListType::Tasks},       {"Calendar Contacts", ListType::CalendarContacts},
};

void addField(QListWidget& list, const FindField& field)
{
    (new QListWidgetItem(field.caption, &list))->setData(Qt::UserRole, field.column);
}

int selectedRow(const QListWidget& list)
{
    return list.selectedItems().isEmpty() ? -1 : list.row(list.selectedItems().first());
}

QLayout* buttonColumn(std::initializer_list<QWidget*> buttons)
{
    auto* column = new QVBoxLayout;
    column->addStretch();
    for (QWidget* button : buttons)
        column->addWidget(button);
    column->addStretch();
    return column;
}

} // namespace

ListsPage::ListsPage()
    : PreferencePage("fraLists"), mItemType(named<QComboBox>("cmbItemType")),
      mAvailable(named<QListWidget>("lstFields")), mChosen(named<QListWidget>("lstSelectedFields"))
{
    for (const auto& [caption, list] : lists) {
        mItemType->addItem(caption);
        mColumns[list] = listColumns(list);
    }
    mChosen->setAccessibleName("Chosen fields");

    content()->addLayout(row({labelFor(mItemType, "Item Type:"), mItemType, nullptr}));
    content()->addWidget(labelFor(mAvailable, "Fields:"));
    auto* fields = new QHBoxLayout;
    fillWith(fields);
    fields->addWidget(mAvailable);
    fields->addLayout(buttonColumn({button("cmdLeft2Right", ">", [this] { transfer(*mAvailable, *mChosen); }),
                                    button("cmdRight2Left", "<", [this] { transfer(*mChosen, *mAvailable); })}));
    fields->addWidget(mChosen);
    fields->addLayout(
        buttonColumn({button("cmdUp", "Up", [this] { shift(-1); }), button("cmdDown", "Down", [this] { shift(1); })}));

    LoadListFields();
    connect(mItemType, &QComboBox::currentIndexChanged, this, &ListsPage::LoadListFields);
    onSave([this] {
        for (const auto& [list, columns] : mColumns)
            storeListColumns(list, columns);
    });
}

ListType ListsPage::shownList() const
{
    return lists[mItemType->currentIndex()].second;
}

void ListsPage::LoadListFields()
{
    const QList<const FindField*>& columns = mColumns[shownList()];
    mChosen->clear();
    for (const FindField* field : columns)
        addField(*mChosen, *field);
    mAvailable->clear();
    for (const FindField& field : findFields(shownList())) {
        if (!columns.contains(&field))
            addField(*mAvailable, field);
    }
}

void ListsPage::SaveSelectedListFields()
{
    QList<const FindField*>& columns = mColumns[shownList()];
    columns.clear();
    for (int row = 0; row < mChosen->count(); ++row)
        columns.append(findField(shownList(), mChosen->item(row)->data(Qt::UserRole).toString()));
}

void ListsPage::transfer(QListWidget& from, QListWidget& to)
{
    if (QListWidgetItem* field = from.takeItem(selectedRow(from))) {
        to.addItem(field);
        to.setCurrentItem(field);
        SaveSelectedListFields();
    }
}

void ListsPage::shift(int step)
{
    const int from = selectedRow(*mChosen);
    const int to = from + step;
    if (from < 0 || to < 0 || to >= mChosen->count())
        return;
    mChosen->insertItem(to, mChosen->takeItem(from));
    mChosen->setCurrentRow(to);
    SaveSelectedListFields();
}
