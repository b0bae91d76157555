#include "ZuduComponents/session/CCategory.h"

#include "ZuduComponents/session/Sequences.h"

using enum RecordField::Trait;

const RecordTable CCategory::table{
    "CCategory",
    "Categories",
    {"CAT_ID", sequence::category, RecordTable::OnFirstSave},
    {
        {"CAT_Name", &CCategory::mName},
        {"CAT_Color", &CCategory::mColor},
        {"CAT_DateLastUpdate", &CCategory::mDateLastUpdate, nullptr, Stamp},
        {"CAT_BackColor", &CCategory::mBackColor},
    },
};

void CCategory::rowVanished()
{
    throw deletedMeanwhile("category");
}
