#pragma once

// The five kinds of item, and what differs between them.

#include "ZuduComponents/records/ItemRecord.h"
#include "ZuduComponents/records/PackedRecord.h"
#include "ZuduComponents/session/FolderType.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class CSession;

using ItemPtr = std::shared_ptr<ItemRecord>;
using Items = std::vector<ItemPtr>;

/// The rows of a list: whole items, or items read in part and packed, which take a fraction of the memory.
struct ListRows {
    ListRows() = default;
    ListRows(Items items) : whole(std::move(items)) {}
    ListRows(PackedRecords items) : packed(std::move(items)) {}

    Items whole;
    PackedRecords packed;
};

struct ItemKind {
    FolderType type;
    char letter;
    const char* singular; ///< "Contact"
    const char* plural;   ///< "Contacts"
    const char* icon;     ///< for themeIcon
    /// The table of the items, with the order in which a folder's are read.
    const ItemTable* table;

    /// The session's own operations: null, nothing or false leaves the reason in the session's error state.
    ItemPtr (*get)(CSession& session, int itemID);
    ItemPtr (*create)(CSession& session);
    ItemPtr (*duplicate)(CSession& session, int itemID);
    bool (*remove)(CSession& session, int itemID);
    std::optional<Items> (*loadForFolder)(CSession& session, int folderID);
    std::optional<Items> (*loadWithCriteria)(CSession& session, const QString& criteria);

    /// "C12": names an item in a drag, and marks its editor window.
    QString tag(int itemID) const { return letter + QString::number(itemID); }
};

std::span<const ItemKind> itemKinds();
/// Throws an Error for a type that is none of the five.
const ItemKind& itemKind(FolderType type);
/// Null for a number or letter that is no kind's.
const ItemKind* findItemKind(int type);
const ItemKind* itemKindOfLetter(QChar letter);
