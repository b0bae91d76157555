#pragma once

#include "platform/desktop/MailMessage.h"
#include "zudu/reminders/DueReminders.h"

#include <functional>
#include <memory>
#include <optional>

class CSession;

/// Announces each due occurrence of the alarms or events once to each user: it opens its pop-up, marks it seen and
/// sends its mail.
///
/// It keeps nothing from one tick to the next but what the database holds, so a restart, a second program on the file
/// or a clock that jumps changes nothing: what is due follows from the items, the seen marks and the time. A failure
/// ends the tick by throwing a Failure; what was announced until then stays marked, and the rest waits for the next
/// tick.
class ReminderScheduler {
public:
    using ItemPtr = std::shared_ptr<ReminderItem>;
    /// Called later, once, with the error text, or with nothing when the mail went out or had no recipient.
    using MailDone = std::function<void(const std::optional<QString>& error)>;

    struct Hooks {
        /// Shows the occurrence's pop-up. Throws when it cannot; the occurrence then stays unmarked.
        std::function<void(ReminderKind, ItemPtr, Date start)> announce;
        /// Starts sending the mail and returns at once; by default sendEmailMessage.
        std::function<void(const MailMessage&, MailDone)> send;
    };

    explicit ReminderScheduler(Hooks hooks);

    /// Does nothing without a connected session and a logged-in user.
    void tick(ReminderKind kind, const std::shared_ptr<CSession>& session, Date now) const;

private:
    void announce(ReminderKind kind, const ItemPtr& item, const DueOccurrence& due) const;
    void notify(const ItemPtr& item, const DueOccurrence& due) const;

    Hooks mHooks;
};
