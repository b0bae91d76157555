#pragma once

#include "ZuduComponents/records/Record.h"

class QTextStream;

/// A row that belongs to one item, which loads, saves and deletes it. Saving one checks no rights.
class SubRecord : public Record {
public:
    /// Appends the display rows to the text file of the item.
    bool Save2File(QTextStream& file) const;

protected:
    using Record::Record;

    bool checksRights() const override { return false; }
    void rowVanished() override;
};
