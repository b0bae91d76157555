#pragma once

// The statement behind a search: which items of one kind hold every criterion.

#include "ZuduComponents/session/FolderType.h"
#include "platform/database/Value.h"

#include <QString>

#include <vector>

class Recordset;

/// One condition of a search: the text that one field, or any field, must contain.
struct FindCriterion {
    /// A column of the kind's find fields; empty for all of them.
    QString column;
    /// Matched anywhere in the field, in any letter case; "%" and "_" stand for any text and any one character.
    QString value;

    bool operator==(const FindCriterion&) const = default;
};

/// What a search looks for.
struct FindRequest {
    FolderType type = FT_Notes;
    /// Only in the given folder, or in the whole database.
    bool inFolder = false;
    std::vector<FindCriterion> criteria;
};

/// A statement and the values of its question marks. No value ever becomes part of the text.
struct BoundQuery {
    QString sql;
    Values values;
};

/// Selects "ID" and "FolderID", and with `listed` the columns that matchText() reads, of the items that match and whose
/// ID is above `afterID`, in ascending order of ID. A date field matches its date as the lists show it, and an item
/// without that date matches none. Throws an Error for a type that is none of the five and for an unknown column.
BoundQuery buildFindQuery(const FindRequest& request, int folderID, int afterID, bool listed = false);

/// The text under which the results list shows the current row of a listed query: a contact's full name, or its
/// company when the name is empty; the title, name or text of the others.
QString matchText(FolderType type, const Recordset& row);
