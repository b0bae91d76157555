#pragma once

#include "ZuduComponents/records/Record.h"
#include "ZuduComponents/session/Rights.h"

/// A user account. A new one gets its ID when it is first saved, and is not stored while nothing has been entered.
///
/// Save refuses a data viewer, as the other saves do. Changing the password ends the user's remembered logins.
class CUser final : public Record {
public:
    static const RecordTable table;

    CUser();

    /// The login name.
    RECORD_PROPERTY(QString, Name)
    RECORD_PROPERTY(QString, FullName)
    RECORD_PROPERTY(QString, Email)
    /// Bits of userRight.
    RECORD_PROPERTY(int, Rights)
    /// Save writes the present time, but leaves this as it was read.
    RECORD_PROPERTY(Date, DateLastUpdate)
    RECORD_PROPERTY(Date, CreationDate)

    /// Only a hash is kept, so the password cannot be read back. An empty one, or one of blanks, removes it.
    void SetPassword(const QString& password);
    bool hasPassword() const { return !mPasswordHash.isEmpty(); }
    const QString& passwordHash() const { return mPasswordHash; }

    bool IsAdministrator() const { return (mRights & userRight::administrator) != 0; }
    bool IsDataEditor() const { return (mRights & userRight::dataEditor) != 0; }
    bool IsDataViewer() const { return (mRights & userRight::dataViewer) != 0; }
    /// The highest of the rights in words; empty when there is none.
    QString UserType() const;

private:
    void store() override;
    void rowVanished() override;

    QString mPasswordHash;
};
