#include "zudu/telephony/frmPhoneCall.h"

#include "ZuduComponents/records/CPhoneLog.h"
#include "platform/base/DateFormat.h"
#include "zudu/common/Widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

frmPhoneCall::frmPhoneCall(CPhoneLog& call, const QString& contactName, const QString& company, QWidget* parent)
    : RecordDialog("frmEditPhoneLog", "Edit Phone Log", call, parent), mCall(call),
      mSubject(named<QLineEdit>("txtSubject", call.Subject())), mNotes(named<QPlainTextEdit>("txtNotes"))
{
    mNotes->setPlainText(call.Notes());
    mNotes->setTabChangesFocus(true);

    form()->addRow("Phone Number:", plainLabel("lblPhoneNumeber", call.PhoneNumber()));
    form()->addRow("Calling Date:", plainLabel("lblCallingDate", formatDate(call.RecordDate())));
    form()->addRow("Contact Name:", plainLabel("lblContactName", contactName));
    form()->addRow("Company:", plainLabel("lblCompany", company));
    form()->addRow(labelFor(mSubject, "Subject:"), mSubject);
    form()->addRow(labelFor(mNotes, "Notes:"), mNotes);
    addButtons();
}

void frmPhoneCall::UpdateObjectFromControls()
{
    mCall.SetNotes(mNotes->toPlainText());
    mCall.SetSubject(mSubject->text());
}
