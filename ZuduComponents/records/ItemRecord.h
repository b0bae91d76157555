#pragma once

#include "ZuduComponents/records/Record.h"

#include <QVarLengthArray>

#include <span>

class SubRecord;

/// The table of a kind of item, with what else differs between the kinds.
class ItemTable : public RecordTable {
public:
    /// A column by which a folder's items are read; a folded one is text, compared without regard to case, with Null
    /// as the empty text.
    struct Ordering {
        QString column;
        bool folded = false;
    };

    struct Kind {
        /// The column that holds the item's folder.
        QString folderColumn;
        /// The usual order of a folder's items, before the key, which breaks the last ties.
        std::vector<Ordering> order;
        /// The error for a row that is gone.
        int missingCode;
        QString missingText;
    };

    ItemTable(QString className, QString name, Key key, Kind kind, std::vector<RecordField> fields);

    const Kind kind;
    /// "ORDER BY" the usual order of a folder's items, with the key last.
    const QString orderBy;
    /// The criteria that select the items of the folder given as their value, in that order.
    const QString inFolder;
};

/// What contacts, tasks, notes, events and alarms have in common: all that lists, editors and printing need.
///
/// The session, the flags, loading and saving extend to an item's sub-records. Save stamps the item's folder whenever
/// the item or one of its sub-records is new or changed, so that other programs reload it.
class ItemRecord : public Record {
public:
    RECORD_PROPERTY(int, FolderID)
    /// Below 1 for none.
    RECORD_PROPERTY(int, CategoryID)
    /// When the row was last written. Save keeps it up to date.
    RECORD_PROPERTY(Date, DateLastUpdate)

    void SetSession(std::shared_ptr<CSession> session) override;
    bool IsModified() const override;
    void ResetFlagsX(bool modified, bool isNew) override;
    void GetValuesFromRS(const Recordset& row) override;

    /// The folders that the last save stamped, each with the stamp it had just before, and the stamp it gave them; none
    /// when that save changed nothing. A window that read a folder at one stamp tells by it whether anybody else
    /// changed the folder in between.
    struct Stamped {
        QVarLengthArray<std::pair<int, Date>, 2> before;
        Date stamp;
    };
    const Stamped& lastStamped() const { return mStamped; }

    /// Writes the display rows, and then those of each sub-record. The captions are those of GetFieldsArray.
    bool Save2File(const QString& path, const QString& custom1 = {}, const QString& custom2 = {}) const;
    /// The display rows as lines, each ended by CR LF.
    QString ToString() const;

    /// The text of a list cell. Keys are column names in their exact spelling, "CAT_Name", and those that the class
    /// adds; any other key gives no text.
    QString Field2String(const QString& key) const { return fieldText(listValue(key)); }
    /// The value behind Field2String, to sort by.
    virtual FieldValue listValue(const QString& key) const;
    /// The field whose value listValue gives for `key` as it is; null where listValue makes the value otherwise, or
    /// gives none. A class that makes a value of its own for a key says so here too.
    virtual const RecordField* listedField(const QString& key) const;
    /// What the item is called: its full name, name, title or text.
    virtual QString displayName() const = 0;

    /// Turns a stored item into an unsaved copy of itself, with new IDs. Fails by throwing.
    void becomeDuplicate();
    /// Deletes the row and those of the sub-records. Fails by throwing.
    void deleteRows();
    /// Loads the sub-records of freshly read items of one kind, with one statement for each class of sub-record.
    static void loadParts(std::span<ItemRecord* const> items);

protected:
    /// A sub-record, and the member that holds its ID.
    struct Part {
        SubRecord* record;
        int* link;
    };
    using Parts = QVarLengthArray<Part, 3>;

    explicit ItemRecord(const ItemTable& table) : Record(table) {}

    /// In the order of the text file.
    virtual Parts parts() { return {}; }
    /// Makes the sub-records as they are in a new item.
    virtual void clearParts() {}
    /// Keeps in step what follows from the item, once it is written; `rowWritten` is false when it had not changed.
    virtual void storeDependents(bool /*rowWritten*/) {}
    /// The folder that shows all items of this kind and is stamped with each of them; below 1 for none.
    virtual int overviewFolderID() const { return 0; }

    void store() override;
    void rowVanished() override;
    /// The item's row, when anything of the item is written, and those of the sub-records that are.
    void refuseChangedRows() const override;

    /// Copies the fields, ID, session and flags. The target keeps its own sub-records and custom fields.
    template <typename Self>
    std::shared_ptr<Self> cloneInto(std::shared_ptr<Self> target) const
    {
        if (!target)
            target = std::make_shared<Self>();
        copyTo(*target);
        return target;
    }

private:
    const ItemTable& itemTable() const { return static_cast<const ItemTable&>(recordTable()); }
    QVarLengthArray<const SubRecord*, 3> subRecords() const;
    bool hasRow() const;
    void storePart(const Part& part);
    void deletePart(const SubRecord& record, int id);
    void stampFolders(Date now);
    void copyTo(ItemRecord& target) const;

    Stamped mStamped;
};
