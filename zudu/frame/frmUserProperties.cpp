#include "zudu/frame/frmUserProperties.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/CUser.h"
#include "platform/base/Text.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"
#include "zudu/frame/UserRoles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

/// Shows that a password is set. It is made of a private-use character, which no keyboard types.
constexpr QChar filler(0xE000);
const QString placeholder(8, filler);

QLineEdit* passwordBox(const QString& name, bool hasPassword)
{
    auto* box = named<QLineEdit>(name, hasPassword ? placeholder : QString());
    box->setEchoMode(QLineEdit::Password);
    // The first edit takes the whole placeholder away, so that none of it ends up in a password.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](QString text) {
        if (text.contains(filler))
            box->setText(text.remove(filler));
    });
    return box;
}

} // namespace

frmUserProperties::frmUserProperties(CUser& user, QWidget* parent)
    : RecordDialog("frmUserProperties", "User Properties", user, parent), mUser(user),
      mName(named<QLineEdit>("txtName", user.Name())), mPassword(passwordBox("txtPwd", user.hasPassword())),
      mConfirmation(passwordBox("txtPwdConfirm", user.hasPassword())),
      mFullName(named<QLineEdit>("txtFullName", user.FullName())), mEmail(named<QLineEdit>("txtEmail", user.Email())),
      mType(named<QComboBox>("cmbType"))
{
    for (const UserRole& role : userRoles)
        mType->addItem(role.caption, role.rights);
    mType->setCurrentIndex(mType->findData(user.Rights()));

    form()->addRow("Name:", mName);
    form()->addRow("Password:", mPassword);
    form()->addRow("Confirm Password:", mConfirmation);
    form()->addRow("Full Name:", mFullName);
    form()->addRow("Email:", mEmail);
    form()->addRow("Permissions:", mType);
    addButtons();
}

void frmUserProperties::accept()
{
    if (passwordsMatch())
        RecordDialog::accept();
}

void frmUserProperties::UpdateObjectFromControls()
{
    if (mType->currentIndex() < 0)
        throw Error(errorNumber::invalidArgument, "Please select the permissions first");
    mUser.SetName(mName->text());
    mUser.SetFullName(mFullName->text());
    mUser.SetEmail(mEmail->text());
    mUser.SetRights(mType->currentData().toInt());
    if (mPassword->text() != placeholder)
        mUser.SetPassword(mPassword->text());
}

bool frmUserProperties::mayBeSaved()
{
    if (!passwordsMatch())
        return false;
    const int namesake = mUser.Session()->GetUserID4Name(mUser.Name());
    if (namesake >= 0 && (mUser.IsNew() || namesake != mUser.ID()))
        throw Failure("An user with this connect name already exists");
    return true;
}

bool frmUserProperties::passwordsMatch()
{
    if (equalsIgnoringCase(mPassword->text(), mConfirmation->text()))
        return true;
    prompt::show(this, {"The passwords don't match, please retype them."});
    return false;
}
