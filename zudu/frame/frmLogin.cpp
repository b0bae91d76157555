#include "zudu/frame/frmLogin.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/CUser.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Icons.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>

frmLogin::frmLogin(QWidget* parent)
    : QDialog(parent), mUserName(named<QLineEdit>("txtUserName")), mPassword(named<QLineEdit>("txtPassword")),
      mRememberPassword(named<QCheckBox>("chkRememberPwd", "Remember Login Password")),
      mHelp(plainLabel("lblHelp",
                       "First Time Logging in? Keep the password box blank and use the User Name: administrator"))
{
    setObjectName("frmLogin");
    setWindowTitle("Please Login - " + productName);

    auto* icon = new QLabel;
    icon->setPixmap(programIcon().pixmap(64));
    QLabel* currentUser = plainLabel("lblCurrentUser");
    mUserName->setMinimumWidth(fontMetrics().averageCharWidth() * 34);
    mPassword->setEchoMode(QLineEdit::Password);
    mHelp->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow("&User Name:", mUserName);
    form->addRow("&Password:", mPassword);
    form->addRow(QString(), mRememberPassword);
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addLayout(form, 0, 1);
    layout->addWidget(currentUser, 1, 1);
    layout->addWidget(mHelp, 2, 1);
    layout->addWidget(okCancelButtons(this, "&OK", "Cancel"), 3, 0, 1, 2);
    form->setSpacing(6);

    const QString lastName = setting::LastUserName();
    mUserName->setText(lastName.isEmpty() ? "administrator" : lastName);
    mUserName->selectAll();
    mHelp->setVisible(lastName.isEmpty());
    if (gstrUserFullName.isEmpty())
        currentUser->hide();
    else
        currentUser->setText("The current user is: " + gstrUserFullName);
}

std::shared_ptr<CUser> frmLogin::ask()
{
    return exec() == Accepted ? mUser : nullptr;
}

void frmLogin::accept()
{
    mUser = nullptr;
    const bool checked = guarded(this, {}, [&] {
        mUser = unlessFailed([&] { return gobjSession->CheckUser(mUserName->text(), mPassword->text()); });
    });
    if (mUser) {
        remember();
        QDialog::accept();
        return;
    }
    if (checked)
        prompt::warn(this, "Invalid Name/Password, try again!", "Login");
    mHelp->hide();
    mPassword->setFocus();
    mPassword->selectAll();
}

void frmLogin::remember() const
{
    setting::LastUserName.set(mUserName->text());
    setting::LastUserPwd.set(mRememberPassword->isChecked() ? gobjSession->issueLoginToken(*mUser) : QString());
}
