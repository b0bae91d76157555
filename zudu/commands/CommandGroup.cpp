#include "zudu/commands/CommandGroup.h"

#include "zudu/common/Loading.h"

ListedItems CommandGroup::rowsOf(FolderType type) const
{
    return mWorkspace.shownContent().isListOf(type) ? mWorkspace.listedItems() : ListedItems{};
}

std::shared_ptr<ItemRecord> CommandGroup::currentItem(FolderType type, const QString& unselected) const
{
    const int current = rowsOf(type).current;
    if (!current)
        throw Failure(unselected);
    return loadItem(type, current);
}
