#pragma once

#include "ZuduComponents/records/RecordTable.h"
#include "platform/base/Error.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class CSession;
class Recordset;

/// Declares the member `mName` with `Name()` and `SetName()`, which marks the record modified when the value changes.
/// A third argument is the initial value.
#define RECORD_PROPERTY(Type, Name, ...)                                                                               \
protected:                                                                                                             \
    Record::Stored<Type> m##Name{__VA_ARGS__};                                                                         \
                                                                                                                       \
public:                                                                                                                \
    Type Name() const                                                                                                  \
    {                                                                                                                  \
        return static_cast<Type>(m##Name);                                                                             \
    }                                                                                                                  \
    void Set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        assign(m##Name, static_cast<Record::Stored<Type>>(value));                                                     \
    }

enum FieldType {
    FN_DATABASE = 1,  ///< column names and SQL literals
    FN_SERIALIZE = 2, ///< labels and display texts
};

struct FieldRow {
    QString label;
    QString text;

    bool operator==(const FieldRow&) const = default;
};
using FieldRows = std::vector<FieldRow>;

/// What Save does when another program has changed the stored row since this record read or last wrote it.
enum class IfChanged {
    Refuse,    ///< fails with sessionError::changedMeanwhile, and writes nothing
    Overwrite, ///< writes all the same: the one who saves last wins
};

/// One row of one table, which knows whether it is stored and whether it was changed since.
///
/// A class declares its properties with RECORD_PROPERTY and lists them in a static RecordTable named `table`. Whatever
/// reaches the database needs the session to be set. An operation that returns false or nothing has left its failure in
/// the session's error state.
class Record {
public:
    virtual ~Record() = default;

    int ID() const { return mID; }
    void SetID(int id) { mID = id; }
    const std::shared_ptr<CSession>& Session() const { return mSession; }
    virtual void SetSession(std::shared_ptr<CSession> session) { mSession = std::move(session); }

    bool IsNew() const { return mIsNew; }
    virtual bool IsModified() const { return mIsModified; }
    virtual void ResetFlagsX(bool modified, bool isNew);
    void ResetFlags() { ResetFlagsX(true, true); }
    /// Whether nothing has been entered: no text, no date and no number above 0, but in incidental fields.
    virtual bool IsEmpty() const;

    /// Loads the current row, which must hold every column of the table. Throws an Error when it does not.
    virtual void GetValuesFromRS(const Recordset& row);
    /// Reads the row again. When it is gone, the record stays as it is.
    bool Refresh();
    /// All or nothing, also inside a caller's transaction. After a failure the record is as it was before the call.
    /// Refused for a record read in part (PackedRecord), which has to be read whole first.
    ///
    /// A record that was read from its row, or written to it, knows what the row held then, and by itself refuses to
    /// write over a change made since. The stamps do not count: their whole seconds cannot tell two saves apart.
    bool Save(IfChanged ifChanged = IfChanged::Refuse);
    /// Whether the stored row holds other values than when this record last read or wrote it. False for a record
    /// that has none or does not know. A record read in part compares the columns it read, its stamp among them, which
    /// changes with every save of the others. Throws.
    bool rowChanged() const;
    /// The captions, where not empty, replace the labels of the two custom fields of a contact or task.
    std::optional<FieldRows> GetFieldsArray(FieldType type, const QString& custom1 = {},
                                            const QString& custom2 = {}) const;

    const RecordTable& recordTable() const { return *mTable; }
    /// `field` is one of recordTable()'s.
    FieldValue value(const RecordField& field) const;
    /// Like the property's setter. The value must have the field's type.
    void setValue(const RecordField& field, const FieldValue& value);

protected:
    template <typename Type>
    using Stored = std::conditional_t<std::is_enum_v<Type> || std::is_same_v<Type, bool>, int, Type>;
    using Undo = std::function<void()>;

    explicit Record(const RecordTable& table) : mTable(&table) {}
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

    template <typename Value>
    void assign(Value& member, const Value& value)
    {
        if (member != value) {
            member = value;
            mIsModified = true;
        }
    }

    /// Called when the members have been filled from a row.
    virtual void loaded() {}
    /// Whether Save refuses a data viewer.
    virtual bool checksRights() const { return true; }
    /// What Save does inside its transaction; fails by throwing. By itself it writes the row when that is due.
    virtual void store();
    /// Called when the row to be read or updated is gone, which another user has deleted. Throws, unless the row may be
    /// written anew.
    virtual void rowVanished() = 0;
    /// Draws the ID of a record that receives it on its first Save. A failure stays recorded as the draw's own.
    virtual int drawID();
    /// Gives what takes back the changes that store() makes to this object. By itself, those to the ID and to what
    /// the record knows of its row.
    virtual Undo checkpoint();
    /// Throws sessionError::changedMeanwhile when a row that Save is going to write over has changed since it was
    /// read. By itself, the record's own row.
    virtual void refuseChangedRows() const;
    /// What refuseChangedRows throws.
    static Error changedMeanwhile();
    /// What Save and Refresh fail with when the row of a record that stands alone is gone: "This `what` was deleted by
    /// another user."
    static Error deletedMeanwhile(const QString& what);
    /// The display rows; by itself one for each field with a label.
    virtual FieldRows displayRows(const QStringList& captions) const;

    template <typename Self>
    static Undo checkpointOf(Self& self)
    {
        return [&self, before = self] { self = before; };
    }

    /// Whether store() is going to write the row.
    bool isRowDue() const;
    /// Inserts or updates the row, with `now` in its stamps.
    void writeRow(Date now);
    void insertRow(Date now);

    /// "Class.operation"
    QString procedure(const char* operation) const;
    /// Throws an Error when none is set.
    CSession& session() const;
    /// The display rows as lines: label, text, CR LF.
    QString displayText(const QStringList& captions = {}) const;

private:
    friend class PackedRecord;
    friend class RowReader;

    /// A hash of the values of a row but its stamps, which a save sets whatever they were.
    class RowPrint {
    public:
        /// The stamps count only where `withStamps`: in a record read in part, whose stamp then stands for the
        /// columns it did not read.
        void add(const RecordField& field, const FieldValue& value, bool withStamps = false);
        size_t value() const { return mHash; }

    private:
        size_t mHash = 0;
    };

    FieldValue storedValue(const RecordField& field, Date now) const;
    int executeWithFields(const QString& sql, Date now, bool emptyAsNull);
    FieldRows databaseRows() const;

    const RecordTable* mTable;
    std::shared_ptr<CSession> mSession;
    int mID = 0;
    bool mIsNew = true;
    bool mIsModified = false;
    /// What the row held when the record last read or wrote it; none when that is not known.
    std::optional<size_t> mRowPrint;
    /// For a record read in part, the fields that its print covers, by their place in the table; empty for all.
    std::vector<bool> mPrintedFields;
    /// Read without some of its columns or its sub-records, as a list reads it.
    bool mReadInPart = false;
};
