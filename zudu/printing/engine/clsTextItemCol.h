#pragma once

#include "zudu/printing/engine/clsTextItem.h"

#include <QHash>

#include <memory>
#include <vector>

/// The text items of a document in their order, found by position from 1 or by a key in any letter case.
///
/// A position or key that is not there, or a key that is taken, is an Error.
class clsTextItemCol {
public:
    /// An empty key is no key.
    void Add(std::shared_ptr<clsTextItem> item, const QString& key = {});
    clsTextItem& Item(int position) const;
    clsTextItem& Item(const QString& key) const;
    void Remove(int position);
    void Remove(const QString& key);

    int Count() const { return int(mItems.size()); }
    bool contains(const QString& key) const { return mByKey.contains(key.toCaseFolded()); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    void remove(const clsTextItem& item);

    std::vector<std::shared_ptr<clsTextItem>> mItems;
    QHash<QString, clsTextItem*> mByKey;
};
