#pragma once

#include <QStringList>
#include <QWidget>

#include <optional>

class CNotification;
class MemoBox;
class QLabel;
class TextBox;

/// The page on which the e-mail notification of an event, alarm or task is edited. It sends nothing.
class NotificationPanel : public QWidget {
public:
    /// Whose page it is: that names its labels, and an event's shows a dash for the date of a mail not yet sent.
    enum class Owner { Task, Alarm, Event };

    NotificationPanel(const QString& note, Owner owner);

    void load(const CNotification& notification);
    void store(CNotification& notification) const;
    /// A proposal that was saved is the user's from then on.
    void saved(const CNotification& notification);

    /// Fills those of the two boxes that are empty. What it fills is stored only once the user has changed one of the
    /// boxes since.
    void propose(const QString& address, const QString& subject);

private:
    QStringList texts() const;

    struct Proposal {
        QStringList before;
        QStringList proposed;
    };
    std::optional<Proposal> mProposal;
    Owner mOwner;
    TextBox* mSendTo;
    TextBox* mCC;
    TextBox* mBCC;
    TextBox* mSubject;
    MemoBox* mMessage;
    QLabel* mStatus;
    QLabel* mSendingDate;
};
