#include "ZuduComponents/records/ItemRecord.h"

#include "ZuduComponents/records/RecordAccess.h"
#include "ZuduComponents/records/SubRecord.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"

#include <QMultiHash>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace {

/// "Notification" for a CNotification.
QString partName(const SubRecord& record)
{
    return record.recordTable().className.mid(1);
}

/// Loads each sub-record, all of one class, from the row of its key.
void loadByID(const CSession& session, const QMultiHash<int, SubRecord*>& wanted)
{
    QStringList ids;
    for (auto id = wanted.keyBegin(); id != wanted.keyEnd(); ++id)
        ids << QString::number(*id);

    const RecordTable& table = (*wanted.begin())->recordTable();
    Recordset rows = records::queryAll(session, table, table.key.column + " IN (SELECT value FROM json_each(?))",
                                       {QString('[' + ids.join(',') + ']')});
    const int keyColumn = rows.column(table.key.column);
    for (const RowReader reader(table, rows); !rows.atEnd(); rows.next()) {
        for (auto [record, end] = wanted.equal_range(rows.integer(keyColumn)); record != end; ++record)
            reader.read(**record);
    }
}

QString orderOf(const ItemTable::Kind& kind, const QString& key)
{
    QStringList order;
    for (const ItemTable::Ordering& each : kind.order)
        order << (each.folded ? "ifnull(" + each.column + ", '') COLLATE NOCASE" : each.column);
    order << key;
    return "ORDER BY " + order.join(", ");
}

} // namespace

ItemTable::ItemTable(QString recordClass, QString tableName, Key tableKey, Kind itemKind,
                     std::vector<RecordField> tableFields)
    : RecordTable(std::move(recordClass), std::move(tableName), std::move(tableKey), std::move(tableFields)),
      kind(std::move(itemKind)), orderBy(orderOf(kind, key.column)), inFolder(kind.folderColumn + "=? " + orderBy)
{
}

void ItemRecord::SetSession(std::shared_ptr<CSession> session)
{
    for (const Part& part : parts())
        part.record->SetSession(session);
    Record::SetSession(std::move(session));
}

bool ItemRecord::IsModified() const
{
    return Record::IsModified() || std::ranges::any_of(subRecords(), &SubRecord::IsModified);
}

void ItemRecord::ResetFlagsX(bool modified, bool isNew)
{
    Record::ResetFlagsX(modified, isNew);
    for (const Part& part : parts())
        part.record->ResetFlagsX(modified, isNew);
}

void ItemRecord::GetValuesFromRS(const Recordset& row)
{
    Record::GetValuesFromRS(row);
    clearParts();
    loadParts(std::array{this});
}

bool ItemRecord::Save2File(const QString& path, const QString& custom1, const QString& custom2) const
{
    return session().attempt(procedure("Save2File"), [&] {
        QString text;
        QTextStream file(&text);
        file << displayText({custom1, custom2});
        for (const SubRecord* record : subRecords()) {
            file << partName(*record) << "\r\n";
            session().require(record->Save2File(file));
        }
        writeTextFile(path, text, session().database().copyMode());
    });
}

QString ItemRecord::ToString() const
{
    session().ClearError();
    return displayText();
}

FieldValue ItemRecord::listValue(const QString& key) const
{
    if (key == u"CAT_Name")
        return session().categoryName(mCategoryID);
    const RecordField* field = listedField(key);
    return field ? value(*field) : FieldValue();
}

const RecordField* ItemRecord::listedField(const QString& key) const
{
    const RecordField* field = recordTable().find(key);
    return field && !field->is(RecordField::Unlisted) && field->column == key ? field : nullptr;
}

void ItemRecord::becomeDuplicate()
{
    Transaction transaction(session().database());
    SetID(session().drawID(recordTable().key.sequence));
    for (const Part& part : parts()) {
        *part.link = session().drawID(part.record->recordTable().key.sequence);
        part.record->SetID(*part.link);
    }
    transaction.commit();
    ResetFlags();
}

void ItemRecord::deleteRows()
{
    for (const Part& part : parts())
        deletePart(*part.record, *part.link);
    records::deleteRow(session(), recordTable(), ID());
}

void ItemRecord::loadParts(std::span<ItemRecord* const> items)
{
    if (items.empty())
        return;
    std::vector<QMultiHash<int, SubRecord*>> wanted(items.front()->parts().size());
    for (ItemRecord* item : items) {
        auto ofClass = wanted.begin();
        for (const Part& part : item->parts()) {
            if (*part.link > 0)
                ofClass->insert(*part.link, part.record);
            ++ofClass;
        }
    }
    for (const auto& ofClass : wanted) {
        if (!ofClass.isEmpty())
            loadByID(items.front()->session(), ofClass);
    }
}

void ItemRecord::store()
{
    mStamped = {};
    if (!IsNew() && !hasRow()) {
        if (IsModified())
            rowVanished();
        return;
    }
    // A change of a sub-record alone is news to the others as well.
    const bool changed = IsNew() || IsModified();
    for (const Part& part : parts())
        storePart(part);

    const Date now = Clock::now();
    const bool rowWritten = isRowDue();
    if (rowWritten) {
        mDateLastUpdate = now;
        writeRow(now);
    }
    if (changed)
        stampFolders(now);
    storeDependents(rowWritten);
}

void ItemRecord::refuseChangedRows() const
{
    // A sub-record that is neither written nor deleted keeps whatever someone else gave it.
    const auto overwritten = [](const SubRecord* record) {
        return (record->IsModified() || (record->IsEmpty() && record->ID() > 0)) && record->rowChanged();
    };
    if ((IsModified() && rowChanged()) || std::ranges::any_of(subRecords(), overwritten))
        throw changedMeanwhile();
}

void ItemRecord::rowVanished()
{
    throw Error(itemTable().kind.missingCode, itemTable().kind.missingText);
}

bool ItemRecord::hasRow() const
{
    // The key's index alone: the row itself was read, where that was due, by the look for others' changes.
    const RecordTable& table = recordTable();
    return session()
        .database()
        .queryInteger("SELECT 1 FROM " + table.name + " WHERE " + table.key.column + "=?", {ID()})
        .has_value();
}

QVarLengthArray<const SubRecord*, 3> ItemRecord::subRecords() const
{
    QVarLengthArray<const SubRecord*, 3> found;
    for (const Part& part : const_cast<ItemRecord*>(this)->parts())
        found << part.record;
    return found;
}

void ItemRecord::storePart(const Part& part)
{
    SubRecord& record = *part.record;
    if (record.IsEmpty() && record.ID() > 0) {
        deletePart(record, record.ID());
        record.SetID(0);
        record.ResetFlagsX(false, true);
        assign(*part.link, -1);
    } else if (record.IsModified()) {
        // One that has no ID has no row, whatever flags it was given along with its owner.
        record.ResetFlagsX(true, record.IsNew() || record.ID() < 1);
        // Whether the row may be written over was settled for the whole item.
        session().require(record.Save(IfChanged::Overwrite));
        assign(*part.link, record.ID());
    }
}

void ItemRecord::deletePart(const SubRecord& record, int id)
{
    const RecordTable& table = record.recordTable();
    session().require(session().trap("Delete" + partName(record), [&] { records::deleteRow(session(), table, id); }));
}

void ItemRecord::stampFolders(Date now)
{
    Connection& database = session().database();
    // Read inside the save's write lock, so that nobody else's stamp can come between this look and the write.
    for (Recordset rows = database.query("SELECT FLD_ID, FLD_ContentUpdated FROM Folders WHERE FLD_ID IN (?,?)",
                                         {mFolderID, overviewFolderID()});
         !rows.atEnd(); rows.next())
        mStamped.before.append({rows.integer(0), rows.date(1)});
    mStamped.stamp = now;
    const QString stamp = "UPDATE Folders SET FLD_ContentUpdated=? WHERE FLD_ID=?";
    // An item in a folder that is gone would be stored where no tree can show it.
    if (database.execute(stamp, {now, mFolderID}) == 0 && mFolderID > 0) {
        session().folderFoundGone(mFolderID);
        throw Error(databaseError::noRow, "The folder that is to hold this item was deleted by another user.");
    }
    if (const int overview = overviewFolderID(); overview > 0 && overview != mFolderID)
        database.execute(stamp, {now, overview});
    for (const auto& [folderID, before] : mStamped.before)
        session().ownStamps().note(folderID, before, now);
}

void ItemRecord::copyTo(ItemRecord& target) const
{
    for (const RecordField& field : recordTable().fields) {
        if (!field.is(RecordField::Captioned))
            target.setValue(field, value(field));
    }
    target.SetID(ID());
    target.SetSession(Session());
    target.ResetFlagsX(Record::IsModified(), IsNew());
}
