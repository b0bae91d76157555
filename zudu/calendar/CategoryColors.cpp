#include "zudu/calendar/CategoryColors.h"

#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Colors.h"
#include "zudu/common/Contrast.h"
#include "zudu/common/Loading.h"

#include <QPalette>

CategoryColors loadCategoryColors(CSession& session)
{
    CCategories categories;
    checkSession(session, session.LoadCategoriesWithCriteria(categories));
    CategoryColors colors;
    for (const auto& category : categories)
        colors.insert(category->ID(), {fromStoredColor(category->Color()), fromStoredColor(category->BackColor())});
    return colors;
}

namespace {

EntryColors chosen(const EntryColors& stored, const EntryColors& viewDefault, const QPalette& palette)
{
    if (stored.text != QColor(Qt::black))
        return stored;
    if (stored.background == fromStoredColor(CCategory::lightGrey))
        return viewDefault;
    if (stored.background == QColor(Qt::white))
        return {palette.color(QPalette::Text), palette.color(QPalette::Base)};
    return stored;
}

} // namespace

EntryColors onScreen(const EntryColors& stored, const EntryColors& viewDefault, const QPalette& palette)
{
    const EntryColors colors = chosen(stored, viewDefault, palette);
    if (contrastRatio(colors.text, colors.background) >= legibleContrast)
        return colors;
    return {readableOn(colors.text, colors.background), colors.background};
}
