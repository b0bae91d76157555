#include "zudu/editors/panels/NotificationPanel.h"

#include "ZuduComponents/records/CNotification.h"
#include "platform/base/DateFormat.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/TextBoxes.h"
#include "zudu/editors/panels/Form.h"

NotificationPanel::NotificationPanel(const QString& note, DateShown dateShown) : mDateShown(dateShown)
{
    const QString labelPrefix = dateShown == DateShown::Always ? "lbl" : "lblNotification";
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
    mSendTo->setValue(notification.Email());
    mCC->setValue(notification.CC());
    mBCC->setValue(notification.BCC());
    mSubject->setValue(notification.Subject());
    mMessage->setValue(notification.Message());
    mStatus->setText(QStringList{"Not sent", "Sent OK", "Errors", "Inactive"}.value(notification.Status()));

    const Date date = notification.SendingDate();
    if (mDateShown == DateShown::OnceTried && notification.Status() == NS_NOTSENT)
        mSendingDate->setText("-");
    else
        mSendingDate->setText(mDateShown == DateShown::Always || !date.isZero() ? formatDate(date) : QString());
}

void NotificationPanel::store(CNotification& notification) const
{
    notification.SetEmail(mSendTo->value());
    notification.SetCC(mCC->value());
    notification.SetBCC(mBCC->value());
    notification.SetSubject(mSubject->value());
    notification.SetMessage(mMessage->value());
}

void NotificationPanel::propose(const QString& address, const QString& subject)
{
    if (mSendTo->value().isEmpty())
        mSendTo->setValue(address);
    if (mSubject->value().isEmpty())
        mSubject->setValue(subject);
}
