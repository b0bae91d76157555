#include "zudu/frame/Login.h"

#include "ZuduComponents/session/CUser.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/frame/frmLogin.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class Login : public DatabaseTest {
protected:
    Login()
    {
        gobjSession = session;
        administrator = session->CheckUser("administrator", "");
        administrator->SetPassword("s3cret word");
        EXPECT_TRUE(administrator->Save());
    }
    ~Login() override { resetGlobals(); }

    /// Logs in through the dialog, which must come with an empty password box.
    bool logInAsking(const QString& password, bool rememberPassword, RememberedLogin remembered = RememberedLogin::Use)
    {
        const ExpectedDialog dialog("frmLogin", [&](QWidget& login) {
            EXPECT_EQ(child<QLineEdit>(login, "txtPassword").text(), "");
            EXPECT_FALSE(child<QCheckBox>(login, "chkRememberPwd").isChecked());
            typeInto(login, "txtPassword", password);
            child<QCheckBox>(login, "chkRememberPwd").setChecked(rememberPassword);
            click(login, "cmdOK");
        });
        return logIn(nullptr, remembered);
    }

    std::shared_ptr<CUser> administrator;
};

} // namespace

TEST_F(Login, ARememberedLoginIsATokenThatEndsWithThePassword)
{
    ASSERT_TRUE(logInAsking("s3cret word", true));
    EXPECT_EQ(setting::LastUserName(), "administrator");
    const QString token = setting::LastUserPwd();
    EXPECT_FALSE(token.isEmpty());
    EXPECT_FALSE(token.contains("s3cret"));

    // The next start needs no dialog.
    gstrUserFullName.clear();
    EXPECT_TRUE(logIn(nullptr, RememberedLogin::Use));
    EXPECT_EQ(session->UserID(), administrator->ID());
    EXPECT_EQ(gstrUserFullName, administrator->FullName());

    // Another user's data asks again, and forgets the token.
    ASSERT_TRUE(logInAsking("s3cret word", false, RememberedLogin::Forget));
    EXPECT_EQ(setting::LastUserPwd(), "");

    // A new password ends the remembered login.
    ASSERT_TRUE(logInAsking("s3cret word", true));
    administrator->SetPassword("new word");
    ASSERT_TRUE(administrator->Save());
    EXPECT_TRUE(logInAsking("new word", true));
}

TEST_F(Login, ALoginWithoutRememberingForgetsTheEarlierPassword)
{
    ASSERT_TRUE(logInAsking("s3cret word", true));
    {
        // As when the user is changed while the token still works.
        const ExpectedDialog dialog("frmLogin", [](QWidget& login) {
            typeInto(login, "txtPassword", "s3cret word");
            click(login, "cmdOK");
        });
        EXPECT_TRUE(frmLogin(nullptr).ask());
    }
    EXPECT_EQ(setting::LastUserPwd.stored(), "");

    const ExpectedDialog dialog("frmLogin", [](QWidget& login) { click(login, "cmdCancel"); });
    EXPECT_FALSE(logIn(nullptr, RememberedLogin::Use));
}

TEST_F(Login, AWrongPasswordIsRefusedAndTheDialogStaysOpen)
{
    ScriptedPrompts prompts;
    prompts.expect("Invalid Name/Password, try again!");
    const ExpectedDialog dialog("frmLogin", [](QWidget& login) {
        typeInto(login, "txtPassword", "guess");
        click(login, "cmdOK");
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(child<QLineEdit>(login, "txtPassword").selectedText(), "guess");
        click(login, "cmdCancel");
    });
    EXPECT_FALSE(logIn(nullptr, RememberedLogin::Use));
    EXPECT_EQ(prompts.shown().at(0).title, "Login");
    EXPECT_FALSE(setting::LastUserName.exists());
}
