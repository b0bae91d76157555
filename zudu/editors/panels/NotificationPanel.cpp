#include "zudu/editors/panels/NotificationPanel.h"

#include "ZuduComponents/records/CNotification.h"
#include "platform/base/DateFormat.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/TextBoxes.h"
#include "zudu/editors/panels/Form.h"

namespace {

/// In the order of NotificationPanel::texts().
QStringList textsOf(const CNotification& notification)
{
    return {notification.Email(), notification.CC(), notification.BCC(), notification.Subject(),
            notification.Message()};
}

} // namespace

NotificationPanel::NotificationPanel(const QString& note, Owner owner) : mOwner(owner)
{
    const QString labelPrefix = owner == Owner::Task ? "lbl" : "lblNotification";
    auto* form = new Form(this);
    mSendTo = form->add("Send To", named<TextBox>("txtSendTo"));
    mCC = form->add("CC", named<TextBox>("txtCC"));
    mBCC = form->add("BCC", named<TextBox>("txtBCC"));
    mSubject = form->add("Subject", named<TextBox>("txtSubject"));
    mMessage = form->add("Message", named<MemoBox>("txtMessage"));
    form->addLineBreakHint();
    mStatus = form->add("Status", plainLabel(labelPrefix + "Status"));
    mSendingDate = form->add("Sending Date", plainLabel(labelPrefix + "SendingDate"));
    form->addRow(hintLabel("lblNote", note));
}

void NotificationPanel::load(const CNotification& notification)
{
    mProposal.reset();
    mSendTo->setValue(notification.Email());
    mCC->setValue(notification.CC());
    mBCC->setValue(notification.BCC());
    mSubject->setValue(notification.Subject());
    mMessage->setValue(notification.Message());
    mStatus->setText(QStringList{"Not sent", "Sent OK", "Errors", "Inactive"}.value(notification.Status()));

    // A mail not yet sent has no sending date, whatever a row of an earlier version holds.
    const Date date = notification.SendingDate();
    if (notification.Status() == NS_NOTSENT)
        mSendingDate->setText(mOwner == Owner::Event ? "-" : "");
    else
        mSendingDate->setText(date.isZero() ? QString() : formatDate(date));
}

QStringList NotificationPanel::texts() const
{
    return {mSendTo->value(), mCC->value(), mBCC->value(), mSubject->value(), mMessage->value()};
}

void NotificationPanel::store(CNotification& notification) const
{
    QStringList values = texts();
    if (mProposal && values == mProposal->proposed)
        values = mProposal->before;
    notification.SetEmail(values[0]);
    notification.SetCC(values[1]);
    notification.SetBCC(values[2]);
    notification.SetSubject(values[3]);
    notification.SetMessage(values[4]);
}

void NotificationPanel::saved(const CNotification& notification)
{
    if (textsOf(notification) == texts())
        mProposal.reset();
}

void NotificationPanel::propose(const QString& address, const QString& subject)
{
    QStringList before = texts();
    if (mProposal && before == mProposal->proposed)
        before = mProposal->before;
    if (mSendTo->value().isEmpty())
        mSendTo->setValue(address);
    if (mSubject->value().isEmpty())
        mSubject->setValue(subject);
    if (texts() != before)
        mProposal = Proposal{before, texts()};
}
