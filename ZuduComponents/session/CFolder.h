#pragma once

#include "ZuduComponents/records/Record.h"
#include "ZuduComponents/session/FolderType.h"

/// A node of the folder tree. Save refuses a name that a sibling has, in any letter case, and a parent that is gone.
class CFolder final : public Record {
public:
    static const RecordTable table;

    CFolder() : Record(table) {}

    /// 0 at the top level.
    RECORD_PROPERTY(int, ParentID)
    /// Marks the system folders, which are found by their names.
    RECORD_PROPERTY(bool, Protected)
    RECORD_PROPERTY(int, Options)
    RECORD_PROPERTY(QString, Name)
    RECORD_PROPERTY(QString, Description)
    RECORD_PROPERTY(FolderType, ItemsType)
    /// Save writes the present time for these two, but leaves them as they were read.
    RECORD_PROPERTY(Date, DateLastUpdate)
    /// When the folder or an item in it was last saved.
    RECORD_PROPERTY(Date, ContentUpdated)

    bool IsAllEventsFolder() const;
    bool IsAllTasksFolder() const;

    /// Throws what Save fails with when a sibling has this folder's name.
    void checkNameIsFree() const;

private:
    void loaded() override;
    void store() override;
    void rowVanished() override;
    /// The content stamp that the folder's row holds; none without a row.
    std::optional<Date> storedContentStamp() const;
};
