#pragma once

// The columns that every export format writes, one table per kind of item. What the formats do differently with a
// column is data of the column (its date forms) or of the kind (its names and page layout).

#include "ZuduComponents/session/FolderType.h"
#include "platform/base/Date.h"

#include <QString>

#include <array>
#include <functional>
#include <variant>
#include <vector>

class ItemRecord;

/// The names that an export writes in place of IDs. They never fail: an unknown ID gives the empty text.
class NameLookups {
public:
    virtual ~NameLookups() = default;
    virtual QString GetCategoryName(int id) = 0;
    virtual QString GetStatusName(int id) = 0;
    virtual QString GetContactName(int id) = 0;
};

/// The file formats, as far as the columns tell them apart.
enum class ExportStyle { Text, Csv, Html, Xml };
constexpr int exportStyleCount = 4;

enum class DateForm : quint8 {
    ShortDate,   ///< the date alone
    GeneralDate, ///< the date, and the time of day unless it is midnight
    MonthFirst,  ///< two-digit month and day, then the four-digit year, with the locale's separator
};

/// How one format writes a date column.
struct DateColumnForm {
    DateForm form = DateForm::GeneralDate;
    /// The zero date is written as a time of day, where otherwise the value is empty.
    bool zeroWritten = false;
};

using ExportCell = std::variant<QString, int, Date>;

struct ExportColumn {
    /// Its words with blanks between them, as the page shows them.
    QString caption;
    std::function<ExportCell(const ItemRecord&, NameLookups&)> value;
    /// By ExportStyle; only date columns use them.
    std::array<DateColumnForm, exportStyleCount> dateForms{};
};

/// A formatted value, ready for a writer.
struct ExportValue {
    QString text;
    bool isNumber = false;
};

struct ExportKind {
    FolderType type;
    QString plural;   ///< "Contacts": the page's title, the document's root, part of the writers' names
    QString singular; ///< "Contact": the element of an item
    /// The text and CSV headers keep the blanks between words; other kinds write "StartDate".
    bool textCaptionsKeepBlanks = false;
    /// The page writes all rows on one line, and no line break after its title.
    bool pageRowsOnOneLine = false;
    std::vector<ExportColumn> columns;
};

/// Throws an Error for a type without items.
const ExportKind& exportKind(FolderType type);

QString columnHeader(const ExportKind& kind, const ExportColumn& column, ExportStyle style);
ExportValue formatCell(const ExportCell& cell, const ExportColumn& column, ExportStyle style);

/// "03/04/2024" for 4 March 2024 where the separator is a slash.
QString monthFirstDate(Date date);
