#pragma once

#include "ZuduComponents/records/Record.h"

/// A name and two colours that items of every kind can share. A new one gets its ID when it is first saved.
class CCategory final : public Record {
public:
    static const RecordTable table;
    static constexpr int lightGrey = 0xC0C0C0;

    CCategory() : Record(table) {}

    RECORD_PROPERTY(QString, Name)
    /// Colours are 0xBBGGRR: red is the lowest byte.
    RECORD_PROPERTY(int, Color)
    RECORD_PROPERTY(int, BackColor, lightGrey)
    /// Save writes the present time, but leaves this as it was read.
    RECORD_PROPERTY(Date, DateLastUpdate)

private:
    void rowVanished() override;
};
