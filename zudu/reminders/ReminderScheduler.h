#pragma once

#include "platform/database/Connection.h"
#include "platform/desktop/MailMessage.h"
#include "zudu/reminders/DueReminders.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CSession;

/// Announces each due occurrence of the alarms or events once to each user: it opens its pop-up, marks it seen and
/// sends its mail.
///
/// What is due follows from the items, the seen marks and the time alone, so a restart, a second program on the file or
/// a clock that jumps changes nothing. The items loaded for a day are kept for the next tick until anybody writes to
/// the file; the seen marks are always read afresh. A failure ends the tick by throwing a Failure; what was announced
/// until then stays marked, and the rest waits for the next tick.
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
    /// An item with the occurrences whose reminders come due on the day it was loaded for.
    struct PendingItem {
        ItemPtr item;
        std::vector<PendingOccurrence> occurrences;
    };

    /// The items of one kind that have reminders coming due on `day`, as they stood at `revision` of the session's
    /// file.
    struct Loaded {
        std::weak_ptr<CSession> session;
        std::weak_ptr<Connection> database;
        Connection::Revision revision;
        Date day;
        std::vector<PendingItem> items;
    };

    /// A copy, which a tick that opens an error box meanwhile cannot change.
    std::vector<PendingItem> itemsOf(ReminderKind kind, const std::shared_ptr<CSession>& session, Date now) const;
    void announce(ReminderKind kind, const ItemPtr& item, const DueOccurrence& due) const;
    void notify(const ItemPtr& item, const DueOccurrence& due) const;

    Hooks mHooks;
    mutable std::array<Loaded, 2> mLoaded;
};
