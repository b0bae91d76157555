#include "zudu/calendar/CategoryColors.h"

#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Colors.h"
#include "zudu/common/ErrorBox.h"

CategoryColors loadCategoryColors(CSession& session)
{
    CCategories categories;
    if (!session.LoadCategoriesWithCriteria(categories))
        throw Failure(session.GetEntireErrorDesc());
    CategoryColors colors;
    for (const auto& category : categories)
        colors.insert(category->ID(), {fromStoredColor(category->Color()), fromStoredColor(category->BackColor())});
    return colors;
}
