#include "zudu/frame/Login.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/CUser.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/frame/frmLogin.h"

namespace {

void becomeAnonymousAdministrator()
{
    gobjSession->SetAdministratorRights();
    gobjSession->SetUserID(0);
    gstrUserFullName.clear();
    gstrUserEmail.clear();
}

void become(const CUser& user)
{
    gobjSession->SetUserRights(user.Rights());
    gobjSession->SetUserID(user.ID());
    gstrUserFullName = user.FullName();
    gstrUserEmail = user.Email();
}

std::shared_ptr<CUser> rememberedUser()
{
    const QString token = setting::LastUserPwd();
    return token.isEmpty() ? nullptr : gobjSession->checkLoginToken(setting::LastUserName(), token);
}

} // namespace

bool logIn(QWidget* parent, RememberedLogin remembered)
{
    const int userCount = gobjSession->GetUsersNo();
    if (userCount < 0) {
        ShowErrorMessage(parent, sessionFailure().description());
        return false;
    }
    if (userCount == 0) {
        becomeAnonymousAdministrator();
        return true;
    }

    if (remembered == RememberedLogin::Forget)
        setting::LastUserPwd.set({});
    std::shared_ptr<CUser> user = rememberedUser();
    if (!user)
        user = frmLogin(parent).ask();
    if (user)
        become(*user);
    return user != nullptr;
}
