#pragma once

#include "zudu/common/controls/ChoiceBox.h"

class ItemRecord;

/// The list of categories, in which a new name can be typed.
class CategoryBox : public ChoiceBox {
public:
    CategoryBox();

    /// Reads the categories anew. Throws when that fails; the item then keeps its category.
    void load(const ItemRecord& item);
    /// A name that is no category yet becomes one, at once. Throws when that cannot be saved.
    void store(ItemRecord& item) const;
    /// What was stored becomes what the box compares with.
    void saved(const ItemRecord& item);

private:
    int mLoadedID = -1;
    QString mLoadedName;
};
