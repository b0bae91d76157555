#pragma once

#include "platform/base/Date.h"

#include <QHash>
#include <QStringList>

#include <variant>
#include <vector>

class Record;

/// The value of one column. Enumerations and flags are numbers.
using FieldValue = std::variant<QString, int, Date>;

/// A text as it is, a number in decimal, a date in the general format; the zero date gives no text.
QString fieldText(const FieldValue& value);

/// One column of a record class: the member that holds it, and how it is stored and shown.
struct RecordField {
    enum Trait {
        Incidental = 1 << 0, ///< A record may be empty whatever this field holds.
        Unlisted = 1 << 1,   ///< Field2String does not answer to this column.
        Stamp = 1 << 2,      ///< The time of saving is stored, whatever the member holds.
        Trimmed = 1 << 3,    ///< Stored without blanks at either end.
        NeverNull = 1 << 4,  ///< An empty text is inserted as such, not as Null.
        NoneIfNull = 1 << 5, ///< Null loads as -1, not as 0.
        Captioned = 1 << 6,  ///< The caller may supply the label.
        Internal = Incidental | Unlisted,
    };
    using Member = std::variant<QString Record::*, int Record::*, Date Record::*>;
    using Display = QString (*)(const Record& record, const FieldValue& value);

    template <typename Value, typename Owner>
    RecordField(const char* column, Value Owner::*member, const char* label = nullptr, int traits = 0,
                Display display = nullptr)
        : column(column), member(static_cast<Value Record::*>(member)), label(label), traits(traits), display(display)
    {
    }

    bool is(Trait trait) const { return (traits & trait) != 0; }

    QString column;
    Member member;
    /// Of the display row, with its own colon and blank. A field without a label has no display row.
    QString label;
    int traits;
    /// Makes the text of the display row; fieldText when null.
    Display display;
};

/// How a record class maps to its table. It drives loading, saving and the field arrays.
class RecordTable {
public:
    /// When a new record draws its ID. Those that wait for the first Save are not stored until something is entered.
    enum KeyDrawn { AtCreation, OnFirstSave };

    struct Key {
        QString column;
        /// The row of table Sequences.
        int sequence;
        KeyDrawn drawn = AtCreation;
    };

    /// `fields` are all columns but the key, in the order of the display rows.
    RecordTable(QString className, QString name, Key key, std::vector<RecordField> fields);

    /// The field of a column, named in any letter case; null when there is none.
    const RecordField* find(const QString& column) const;

    const QString className;
    const QString name;
    const Key key;
    const std::vector<RecordField> fields;

    /// "SELECT key, fields FROM table"
    const QString select;
    /// These two take the fields in order, and then the key.
    const QString insert;
    const QString update;

private:
    QHash<QString, const RecordField*> mByColumn;
};
