#pragma once

#include "ZuduComponents/records/ItemRecord.h"
#include "ZuduComponents/records/PackedRecord.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/database/Recordset.h"
#include "platform/database/Sql.h"
#include "platform/database/Transaction.h"

#include <concepts>

/// Fills records of one class from the rows of one query, looking its columns up once. Sub-records are left alone.
class RowReader {
public:
    /// Every field of the table needs its column, unless `someColumns`: then a field whose column the rows lack is
    /// left as it is.
    RowReader(const RecordTable& table, const Recordset& rows, bool someColumns = false);

    /// Loads the current row.
    void read(Record& record) const;
    /// Of the current row, over the fields of `only` (see Record::mPrintedFields), or all; the rows must hold them.
    size_t print(const std::vector<bool>& only = {}) const;
    /// What the records packed from these rows share.
    std::shared_ptr<const PackedRecord::Shape> shape(std::shared_ptr<CSession> session,
                                                     std::shared_ptr<Record> (*make)()) const;
    /// The current row as a record of `shape`, which this reader made, would hold it.
    PackedRecord pack(const std::shared_ptr<const PackedRecord::Shape>& shape) const;

private:
    FieldValue value(const RecordField& field, int column) const;

    const RecordTable& mTable;
    const Recordset& mRows;
    int mKeyColumn;
    std::vector<int> mColumns;
    bool mAllColumns = true;
};

/// Fetching, listing, creating and deleting for any record class. Every failure is thrown, for the session to trap.
namespace records {

Recordset queryOne(const CSession& session, const RecordTable& table, int id);
Recordset queryAll(const CSession& session, const RecordTable& table, const QString& criteria, const Values& values);
void deleteRow(const CSession& session, const RecordTable& table, int id);

/// Null when there is no such row.
template <typename Kind>
std::shared_ptr<Kind> fetch(CSession& session, int id)
{
    const Recordset row = queryOne(session, Kind::table, id);
    if (row.atEnd())
        return nullptr;
    auto record = std::make_shared<Kind>();
    record->SetSession(session.shared_from_this());
    record->GetValuesFromRS(row);
    return record;
}

/// Takes a fixed number of statements, which see one state of the file.
template <typename Kind>
void load(CSession& session, KeyedCollection<Kind>& collection, const QString& criteria, const Values& values = {})
{
    const Transaction reading(session.database(), Connection::ToRead);
    Recordset rows = queryAll(session, Kind::table, criteria, values);
    collection.Clear();

    // Copying a record is quicker than constructing one, which may read the clock.
    Kind blank;
    blank.SetSession(session.shared_from_this());
    for (const RowReader reader(Kind::table, rows); !rows.atEnd(); rows.next()) {
        auto record = std::make_shared<Kind>(blank);
        reader.read(*record);
        collection.Add(std::move(record));
    }

    if constexpr (std::derived_from<Kind, ItemRecord>) {
        std::vector<ItemRecord*> items;
        items.reserve(collection.Count());
        for (const auto& item : collection)
            items.push_back(item.get());
        ItemRecord::loadParts(items);
    }
}

/// Like load, but reads only the key and `columns`, which must be the table's own, and no sub-records, into packed
/// records: the records hold only what those columns say, and are not to be saved.
template <typename Kind>
void loadSome(CSession& session, PackedRecords& records, const QStringList& columns, const QString& criteria,
              const Values& values = {})
{
    const RecordTable& table = Kind::table;
    const QString select = QString("SELECT %1,%2 FROM %3").arg(table.key.column, columns.join(','), table.name);
    const Transaction reading(session.database(), Connection::ToRead);
    Recordset rows = session.database().query(selectWhere(select, criteria, table.key.column), values);
    records.clear();
    const RowReader reader(table, rows, true);
    const auto shape =
        reader.shape(session.shared_from_this(), []() -> std::shared_ptr<Record> { return std::make_shared<Kind>(); });
    for (; !rows.atEnd(); rows.next())
        records.push_back(reader.pack(shape));
}

/// A new record with its ID.
template <typename Kind>
std::shared_ptr<Kind> create(CSession& session)
{
    auto record = std::make_shared<Kind>();
    record->SetID(session.drawID(Kind::table.key.sequence));
    record->SetSession(session.shared_from_this());
    return record;
}

} // namespace records
