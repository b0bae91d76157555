#include "ZuduComponents/records/CNotification.h"

#include "ZuduComponents/session/Sequences.h"
#include "platform/database/Connection.h"

using enum RecordField::Trait;

namespace {

QString statusName(const Record&, const FieldValue& status)
{
    return QStringList{"Not sent", "Sent OK", "Errors", "Inactive"}.value(std::get<int>(status));
}

} // namespace

const RecordTable CNotification::table{
    "CNotification",
    "Notifications",
    {"NTF_ID", sequence::notification, RecordTable::OnFirstSave},
    {
        {"NTF_Email", &CNotification::mEmail, "Email to:"},
        {"NTF_CC", &CNotification::mCC, "CC:"},
        {"NTF_BCC", &CNotification::mBCC, "BCC:"},
        {"NTF_Subject", &CNotification::mSubject, "Subject:"},
        {"NTF_Message", &CNotification::mMessage, "Message:"},
        {"NTF_Status", &CNotification::mStatus, "Status:", Incidental, statusName},
        {"NTF_SendingDate", &CNotification::mSendingDate, "Sending date", Incidental},
        {"NTF_Type", &CNotification::mNType, nullptr, Incidental},
    },
};

void CNotification::saveOutcome(Connection& database, int id, NotificationStatus status, Date sendingDate)
{
    database.execute("UPDATE Notifications SET NTF_Status=?, NTF_SendingDate=? WHERE NTF_ID=?",
                     {int(status), sendingDate, id});
}
