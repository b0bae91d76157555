#pragma once

#include "ZuduComponents/records/Record.h"

enum CallDirection : int { DIR_INCOMING = 0, DIR_OUTGOING = 1 };

/// One telephone call with a contact. It lies in no folder.
class CPhoneLog final : public Record {
public:
    static const RecordTable table;

    CPhoneLog() : Record(table) {}

    RECORD_PROPERTY(int, ContactID)
    RECORD_PROPERTY(CallDirection, Direction, DIR_INCOMING)
    /// When the call was made.
    RECORD_PROPERTY(Date, RecordDate)
    RECORD_PROPERTY(QString, Subject)
    RECORD_PROPERTY(QString, PhoneNumber)
    RECORD_PROPERTY(QString, Notes)
    /// The time of the last save that wrote the row.
    RECORD_PROPERTY(Date, DateLastUpdate)

private:
    void store() override;
    Undo checkpoint() override { return checkpointOf(*this); }
    void rowVanished() override;
};
