#include "zudu/frame/preferences/CategoriesPage.h"

#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Colors.h"
#include "zudu/common/Contrast.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"
#include "zudu/editors/frmCategory.h"

#include <QTreeWidget>

CategoriesPage::CategoriesPage() : PreferencePage("fraCategories"), mCategories(named<QTreeWidget>("lvCategories"))
{
    mCategories->setAccessibleName("Categories");
    mCategories->setHeaderLabels({"Name"});
    mCategories->setRootIsDecorated(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(button("cmdAddCategory", "Add", [this] { addCategory(); }));
    buttons->addWidget(button("cmdEditCategory", "Edit", [this] { editCategory(); }));
    buttons->addWidget(button("cmdDeleteCategory", "Delete", [this] { deleteCategory(); }));
    buttons->addStretch();
    QHBoxLayout* layout = row({mCategories});
    layout->addLayout(buttons);
    fillWith(row({framed("Category Settings", layout)}));

    connect(mCategories, &QTreeWidget::itemDoubleClicked, this, &CategoriesPage::editCategory);
    LoadCategoryList();
}

void CategoriesPage::LoadCategoryList()
{
    CCategories categories;
    if (!gobjSession->LoadCategoriesWithCriteria(categories, {}))
        return;
    mCategories->clear();
    const QColor base = mCategories->palette().color(QPalette::Base);
    const QColor text = mCategories->palette().color(QPalette::Text);
    for (const auto& category : categories) {
        auto* row = new QTreeWidgetItem(mCategories, {category->Name()});
        row->setData(0, Qt::UserRole, category->ID());
        // Black stands for the desktop's text colour, and so does a colour that cannot be read on the list.
        if (category->Color() != 0)
            row->setForeground(0, legibleOr(fromStoredColor(category->Color()), base, text));
    }
    mCategories->setCurrentItem(mCategories->topLevelItem(0));
}

void CategoriesPage::addCategory()
{
    CCategory category;
    category.SetSession(gobjSession);
    openEditor(category);
}

void CategoriesPage::editCategory()
{
    if (!mCategories->currentItem()) {
        prompt::show(this, {"Please select a category first"});
        return;
    }
    std::shared_ptr<CCategory> category;
    const bool found = guarded(this, {}, [&] {
        category = unlessFailed([&] { return gobjSession->GetCategory(selectedID()); });
        if (!category)
            throw Failure("This category was deleted by another user.");
    });
    if (found)
        openEditor(*category);
    else
        LoadCategoryList();
}

void CategoriesPage::deleteCategory()
{
    if (!mCategories->currentItem())
        return;
    if (!guarded(this, {}, [&] { checkSession(gobjSession->DeleteCategory(selectedID())); }))
        return;
    mChangedData = true;
    LoadCategoryList();
}

void CategoriesPage::openEditor(CCategory& category)
{
    if (frmCategory(category, this).exec() == QDialog::Accepted)
        mChangedData = true;
    LoadCategoryList();
}

int CategoriesPage::selectedID() const
{
    return mCategories->currentItem()->data(0, Qt::UserRole).toInt();
}
