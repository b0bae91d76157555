#pragma once

#include "ZuduComponents/records/ItemRecord.h"

/// A free text with a title.
class CNote final : public ItemRecord {
public:
    static const ItemTable table;

    CNote() : ItemRecord(table) { mCategoryID = -1; }

    RECORD_PROPERTY(QString, Title)
    RECORD_PROPERTY(QString, Text)

    /// Replaces the text with that of a file, line ends included.
    bool ReadFromFile(const QString& path);

    QString displayName() const override { return mTitle; }

private:
    Undo checkpoint() override { return checkpointOf(*this); }
};
