#pragma once

#include "ZuduComponents/records/RecurrenceRule.h"

#include <QString>

class CSession;
class Record;

/// A kind of calendar entry that mirrors a date of a contact or task. It is found by its type, its link and its
/// protected folder, so one that the user has moved elsewhere is left alone. Failures are thrown.
struct DerivedEntry {
    static const DerivedEntry birthday;
    static const DerivedEntry anniversary;
    static const DerivedEntry dueDate;

    /// Creates or refreshes the owner's entry, or removes it when `date` is the zero date.
    void update(const Record& owner, Date date, const QString& name, const RecurrenceRule& rule) const;
    void remove(const CSession& session, int ownerID) const;

    const char* eventType;
    const char* folderName;
    /// Follows the owner's name in the entry's text.
    const char* ending;
};
