#pragma once

#include <QStringList>
#include <QUrl>

/// An e-mail, and the forms in which other programs take it. Its texts may come from anyone: whatever they hold, they
/// add no header and no option.
struct MailMessage {
    /// Lists of "address" or "Name <address>", separated by semicolons.
    QString to;
    QString cc;
    QString bcc;
    QString subject;
    QString body;

    bool hasRecipients() const;

    QUrl toMailto() const;

    /// The bare addresses of all three lists. Throws for an entry that is no address.
    QStringList recipients() const;
    /// Headers and body for sendmail, without the blind copies. Throws for an entry that is no address.
    QByteArray toMime() const;
};
