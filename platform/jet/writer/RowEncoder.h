#pragma once

#include "platform/jet/JetTable.h"
#include "platform/jet/writer/PageFile.h"

#include <map>

namespace jet {

/// Whether the values of a type take a varying number of bytes in a row.
bool isVariable(JetType type);
/// Memo and OLE, whose values may lie outside their row.
bool isLongValue(JetType type);
/// The bytes that a type takes in the fixed area of a row.
int fixedSize(JetType type);

/// Widens the text columns to their longest value, and turns them into memos where a value or a row needs it.
void fitColumns(JetTable& table);

/// Spells out the rows of one table, and puts their long values on pages of their own.
class RowEncoder {
public:
    /// The columns must outlive the encoder.
    RowEncoder(PageFile& file, const std::vector<JetColumn>& columns);

    /// Valid until the next call. Throws when a value does not suit its column.
    QByteArrayView encode(const JetRow& row);

    /// By column number.
    const std::map<size_t, RowPages>& longValuePages() const { return mLongValues; }

private:
    void appendFixed(JetType type, const JetValue& value);
    void appendVariable(size_t column, const JetValue& value, qsizetype& spareBytes);
    void appendLongValue(size_t column, const QByteArray& bytes, qsizetype& spareBytes);
    void appendNullMask(const JetRow& row);
    RowPointer storeChain(RowPages& pages, QByteArrayView bytes);

    PageFile& mFile;
    const std::vector<JetColumn>& mColumns;
    qsizetype mFrameSize;
    std::map<size_t, RowPages> mLongValues;
    QByteArray mRow;
};

} // namespace jet
