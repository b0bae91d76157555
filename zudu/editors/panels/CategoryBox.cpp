#include "zudu/editors/panels/CategoryBox.h"

#include "ZuduComponents/records/ItemRecord.h"
#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"

#include <QCompleter>

namespace {

int createCategory(const QString& name)
{
    CCategory category;
    category.SetSession(gobjSession);
    category.SetName(name);
    if (!category.Save())
        throw sessionFailure();
    return category.ID();
}

} // namespace

CategoryBox::CategoryBox()
{
    setObjectName("cmbCategory");
    // A list of completions would lie over the buttons below the box and take the click meant for them.
    completer()->setCompletionMode(QCompleter::InlineCompletion);
}

void CategoryBox::load(const ItemRecord& item)
{
    mLoadedID = item.CategoryID();
    mLoadedName.clear();
    setChoices({});

    CCategories categories;
    if (!gobjSession->LoadCategoriesWithCriteria(categories, {}))
        throw sessionFailure();
    Choices choices = {{}};
    for (const auto& category : categories)
        choices.push_back({category->Name(), category->ID()});
    setChoices(std::move(choices));
    selectID(mLoadedID);
    mLoadedName = value();
}

void CategoryBox::store(ItemRecord& item) const
{
    const QString name = value();
    if (name == mLoadedName) {
        item.SetCategoryID(mLoadedID);
        return;
    }
    const int id = gobjSession->GetCategoryID4Name(name);
    item.SetCategoryID(id < 1 && !name.isEmpty() ? createCategory(name) : id);
}

void CategoryBox::saved(const ItemRecord& item)
{
    mLoadedID = item.CategoryID();
    mLoadedName = value();
}
