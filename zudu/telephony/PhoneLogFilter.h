#pragma once

// Which logged calls the phone log lists, and the texts of its rows.

#include "ZuduComponents/records/CPhoneLog.h"
#include "platform/database/Value.h"

#include <QDate>

#include <optional>
#include <vector>

class CSession;

/// A choice of logged calls. Both days take in the whole of their day.
struct PhoneLogFilter {
    /// None for calls in both directions.
    std::optional<CallDirection> direction;
    /// The first day of calls shown.
    std::optional<QDate> after;
    /// The last day of calls shown.
    std::optional<QDate> before;

    /// The condition on PhoneLogs, with its values bound: direction, lower bound, upper bound. Empty for all calls.
    QString criteria() const;
    Values values() const;
};

/// One listed call, with the texts of its columns.
struct PhoneLogRow {
    int id = 0;
    CallDirection direction = DIR_INCOMING;
    QString number;
    /// Empty when the call has no contact, or its contact is gone.
    QString name;
    QString company;
    /// The call's moment in the general date form.
    QString date;
    QString subject;
};

/// The chosen calls in the session's order, with the names and companies of all their contacts read in one further
/// statement. A failure throws the session's error as a Failure.
std::vector<PhoneLogRow> loadPhoneLogRows(CSession& session, const PhoneLogFilter& filter);
