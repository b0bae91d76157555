#pragma once

#include "ZuduComponents/records/Record.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// A record read in part, held in a fraction of the record's memory: the values of the fields it read, in one block,
/// and what it knows of its row. A list of many rows keeps these, and makes records of them when it needs them.
///
/// A record that unpack makes, or that unpackInto fills, is the one that was read: the same values (where a Null text
/// comes back empty), the same knowledge of its row, so that rowChanged compares the same columns, no sub-records, and
/// not to be saved.
class PackedRecord {
public:
    /// What the records packed from one read share: their class, their session and the fields read.
    class Shape {
    public:
        /// `fields` by their place in the table's; `printed` as Record::mPrintedFields.
        Shape(const RecordTable& table, std::shared_ptr<CSession> session, std::shared_ptr<Record> (*make)(),
              std::vector<int> fields, std::vector<bool> printed);

        const RecordTable& table;
        const std::shared_ptr<CSession> session;
        /// A new record of the class.
        std::shared_ptr<Record> (*const make)();
        const std::vector<int> fields;
        const std::vector<bool> printed;

    private:
        friend class PackedRecord;

        /// Of each of the table's fields, its place in `fields`, or -1.
        std::vector<int> mPlaceOf;
        /// Of each of `fields`, where the block holds its number, or for a text where it ends, in code units.
        std::vector<int> mPlaces;
        /// Of each text, where the text before it ends; -1 for the first, which begins after the numbers and ends.
        std::vector<int> mStarts;
        int mFixedUnits = 0;
    };

    /// `values` are those of the shape's fields, in its order.
    PackedRecord(std::shared_ptr<const Shape> shape, int id, size_t print, std::span<const FieldValue> values);

    int ID() const { return mID; }
    const Shape& shape() const { return *mShape; }
    /// The value of the shape's field at `place`.
    FieldValue value(size_t place) const;
    /// The value of one of the table's fields; none for one that was not read.
    std::optional<FieldValue> value(const RecordField& field) const;
    /// A new record, as it was read.
    std::shared_ptr<Record> unpack() const;
    /// Makes `record`, which is new or was filled from a record of the same shape, the one that was read.
    void unpackInto(Record& record) const;

private:
    /// The text of the shape's field at `place`, which must be one.
    std::u16string_view textAt(size_t place) const;

    std::shared_ptr<const Shape> mShape;
    int mID;
    size_t mPrint;
    /// The numbers and dates, four code units each, and the ends of the texts, two each, in the order of the
    /// shape's fields, followed by the texts.
    std::unique_ptr<char16_t[]> mBlock;
};

using PackedRecords = std::vector<PackedRecord>;
