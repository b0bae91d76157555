#pragma once

// Importing the rows of a source table through a field map: each pair names a field of the source and a destination
// of the kind of item, such as "Last Name" or "Start Date". Destinations that the kind does not know do nothing.
//
// A field feeds every destination it is paired with. A row whose paired fields are all null or empty is left out and
// not counted; so is a contact, task or note that holds nothing. An empty text in a date or number field counts as
// null. A contact value that does not convert is passed over; for the other kinds it stops the import, and what was
// saved before stays. An event with a start but no end ends at its start, or at the next midnight when the start has
// no time of day. The fields "StartDate" and "DueDate" of a task file hold their dates month first, as our own export
// writes them, in any locale.

#include "ZuduComponents/session/FolderType.h"
#include "ZuduIO/FieldMap.h"
#include "ZuduIO/import/DelimitedText.h"

#include <QString>

class ImportRun;

/// The IDs of names that an import looks up; -1 for an unknown name.
class IDLookups {
public:
    virtual ~IDLookups() = default;
    virtual int GetCategoryID(const QString& name) = 0;
    virtual int GetStatusID(const QString& text) = 0;
};

/// Throws the failure that stops an import.
void importRows(ImportRun& run, FolderType type, const SourceTable& source, const FieldMap& map, IDLookups& ids);

/// The name under which the import of `type` records its failures: "ImportContactsFromRecordset".
QString fieldMapImporterName(FolderType type);
