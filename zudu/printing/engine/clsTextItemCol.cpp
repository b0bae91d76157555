#include "zudu/printing/engine/clsTextItemCol.h"

#include "platform/base/Error.h"

void clsTextItemCol::Add(std::shared_ptr<clsTextItem> item, const QString& key)
{
    if (contains(key))
        throw Error(errorNumber::invalidArgument, "There is already a text item with the key " + key);
    if (!key.isEmpty())
        mByKey.insert(key.toCaseFolded(), item.get());
    mItems.push_back(std::move(item));
    clsTextItem::noteChange();
}

clsTextItem& clsTextItemCol::Item(int position) const
{
    if (position < 1 || position > Count())
        throw Error(errorNumber::outOfRange, "There is no text item " + QString::number(position));
    return *mItems[position - 1];
}

clsTextItem& clsTextItemCol::Item(const QString& key) const
{
    if (!contains(key))
        throw Error(errorNumber::invalidArgument, "There is no text item with the key " + key);
    return *mByKey.value(key.toCaseFolded());
}

void clsTextItemCol::Remove(int position)
{
    remove(Item(position));
}

void clsTextItemCol::Remove(const QString& key)
{
    remove(Item(key));
}

void clsTextItemCol::remove(const clsTextItem& item)
{
    mByKey.removeIf([&](const auto& entry) { return entry.value() == &item; });
    std::erase_if(mItems, [address = &item](const auto& held) { return held.get() == address; });
    clsTextItem::noteChange();
}
