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
    /// A failed draw is reported as a failure of this Save, with the sequence's error number and text.
    int drawID() override;
};
