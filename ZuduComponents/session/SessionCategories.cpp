// The session's category operations.

#include "ZuduComponents/records/RecordAccess.h"
#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"

namespace {

/// The columns through which items of each kind refer to a category.
const char* const categoryReferences[][2] = {
    {"Alarms", "ALA_CategoryID"}, {"Events", "EVE_CategoryID"},   {"Notes", "NOT_CategoryID"},
    {"Tasks", "TSK_CategoryID"},  {"Contacts", "CNT_CategoryID"},
};

} // namespace

std::shared_ptr<CCategory> CSession::GetCategory(int id)
{
    return attempt(__func__, [&] { return records::fetch<CCategory>(*this, id); });
}

int CSession::GetCategoryID4Name(const QString& name)
{
    const auto firstCategory = [&] {
        return database()
            .queryInteger("SELECT CAT_ID FROM Categories WHERE CAT_Name=? ORDER BY CAT_ID", {name})
            .value_or(-1);
    };
    return attempt(__func__, firstCategory, -1);
}

bool CSession::LoadCategoriesWithCriteria(CCategories& categories, const QString& criteria, const Values& values)
{
    return attempt(__func__, [&] { records::load(*this, categories, criteria, values); });
}

bool CSession::DeleteCategory(int id)
{
    return attempt(__func__, [&] {
        refuseViewer("CSession.DeleteCategory");
        // Items keep their own stamps: what they show has not been edited.
        Transaction transaction(database());
        records::deleteRow(*this, CCategory::table, id);
        for (const auto& [table, column] : categoryReferences)
            database().execute(QString("UPDATE %1 SET %2=-1 WHERE %2=?").arg(table, column), {id});
        transaction.commit();
    });
}
