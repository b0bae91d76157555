#pragma once

#include "ZuduComponents/records/RecordTable.h"

/// The ways in which items show a field, for their field tables.
namespace display {

/// The day alone; no text for the zero date.
QString shortDate(const Record& record, const FieldValue& date);
/// The general format, even for the zero date.
QString anyDate(const Record& record, const FieldValue& date);
/// No text for a negative number.
QString minutes(const Record& record, const FieldValue& reminder);

/// These give no text for an ID that names nothing.
QString folderName(const Record& record, const FieldValue& id);
QString categoryName(const Record& record, const FieldValue& id);
QString statusName(const Record& record, const FieldValue& id);

} // namespace display
