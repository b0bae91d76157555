#pragma once

#include "ZuduComponents/records/SubRecord.h"

class Connection;

enum NotificationStatus : int { NS_NOTSENT = 0, NS_SENTOK = 1, NS_ERRORS = 2, NS_INACTIVE = 3 };
enum NotificationType : int { NT_EMPTY = 0, NT_EVENTS = 1, NT_TASKS = 2, NT_ALARMS = 3 };

/// The e-mail that announces an alarm, event or task. It is empty while its five texts are.
class CNotification final : public SubRecord {
public:
    static const RecordTable table;

    CNotification() : SubRecord(table) {}

    RECORD_PROPERTY(QString, Subject)
    RECORD_PROPERTY(QString, Message)
    RECORD_PROPERTY(QString, Email)
    RECORD_PROPERTY(QString, CC)
    RECORD_PROPERTY(QString, BCC)
    /// When the mail was last sent or tried; none until then.
    RECORD_PROPERTY(Date, SendingDate)
    RECORD_PROPERTY(NotificationStatus, Status, NS_NOTSENT)

    /// Records how an attempt to send went, in the stored row alone: what an editor saved meanwhile stays, and a row
    /// deleted meanwhile stays deleted. The answer may come after the session has let go of the file, so it is written
    /// through the connection that the mail was sent from. Throws an Error.
    static void saveOutcome(Connection& database, int id, NotificationStatus status, Date sendingDate);

    NotificationType NType() const { return NotificationType(mNType); }
    /// Does not mark the notification modified, so the type alone never makes a row.
    void SetNType(NotificationType type) { mNType = type; }

private:
    int mNType = NT_EMPTY;
};
