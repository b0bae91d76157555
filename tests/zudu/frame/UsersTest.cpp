#include "ZuduComponents/session/CUser.h"
#include "platform/base/Files.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/frame/frmUsers.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

class UsersTest : public DatabaseTest {
protected:
    UsersTest()
    {
        gobjSession = session;
        anna = addUser("anna", "Anna\tSmith", "old word", 2);
    }
    ~UsersTest() override { resetGlobals(); }

    std::shared_ptr<CUser> addUser(const QString& name, const QString& fullName, const QString& password, int rights)
    {
        auto user = std::make_shared<CUser>();
        user->SetSession(session);
        user->SetName(name);
        user->SetFullName(fullName);
        user->SetPassword(password);
        user->SetEmail(name + "@example.com");
        user->SetRights(rights);
        EXPECT_TRUE(user->Save());
        return user;
    }

    /// The IDs of the accounts that the list shows.
    static QList<int> listedIDs(const frmUsers& users)
    {
        const auto& list = child<QTreeWidget>(users, "lvUsers");
        QList<int> ids;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            ids << list.topLevelItem(row)->data(0, Qt::UserRole).toInt();
        return ids;
    }

    void selectAnna(const frmUsers& users) const
    {
        auto& list = child<QTreeWidget>(users, "lvUsers");
        list.setCurrentItem(list.topLevelItem(int(listedIDs(users).indexOf(anna->ID()))));
    }

    /// Opens Anna's account in the user editor and works it with `drive`.
    void editAnna(const std::function<void(QWidget&)>& drive)
    {
        frmUsers users(nullptr);
        selectAnna(users);
        const ExpectedDialog editor("frmUserProperties", drive);
        click(users, "cmdProperties");
    }

    bool annaLogsInWith(const QString& password) const { return session->CheckUser("anna", password) != nullptr; }

    ScriptedPrompts prompts;
    std::shared_ptr<CUser> anna;
};

TEST_F(UsersTest, TheExportKeepsThePasswordColumnEmptyAndEveryValueOnItsLine)
{
    addUser("bert", "Bert\r\nJones", "s3cret", 4);
    const QString path = homePath("users.txt");
    prompts.answerFile(path);
    frmUsers users(nullptr);
    click(users, "cmdExport");

    const QStringList lines = readTextFile(path).split("\r\n");
    EXPECT_EQ(lines.first(), "Full name\tName\tPassword\tEmail\tRights");
    EXPECT_TRUE(lines.contains("Anna Smith\tanna\t\tanna@example.com\tRead/Write"));
    EXPECT_TRUE(lines.contains("Bert  Jones\tbert\t\tbert@example.com\tRead Only"));
    EXPECT_FALSE(readTextFile(path).contains("s3cret"));
    EXPECT_FALSE(readTextFile(path).contains("old word"));
}

TEST_F(UsersTest, TheExportIsForTheReadersOfTheDatabase)
{
    const mode_t umaskBefore = umask(022);
    ASSERT_EQ(chmod(QFile::encodeName(database().path()).constData(), 0600), 0);
    const QString path = homePath("users.txt");
    prompts.answerFile(path);
    frmUsers users(nullptr);
    click(users, "cmdExport");
    EXPECT_EQ(QFileInfo(path).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    umask(umaskBefore);
}

TEST_F(UsersTest, ThePasswordBoxesNeverShowTheStoredPassword)
{
    const struct {
        const char* name;
        std::optional<QString> typed;
        const char* logsIn;
        const char* isRefused;
    } cases[] = {
        {"untouched boxes keep it", std::nullopt, "old word", ""},
        {"a typed one replaces it", "new word", "new word", "old word"},
        {"emptied boxes remove it", "", "", "old word"},
    };
    for (const auto& c : cases) {
        // The editor of the last round changed her row.
        anna = session->GetUser(anna->ID());
        anna->SetPassword("old word");
        ASSERT_TRUE(anna->Save());
        editAnna([&](QWidget& editor) {
            for (const char* box : {"txtPwd", "txtPwdConfirm"}) {
                const QString shown = child<QLineEdit>(editor, box).text();
                EXPECT_FALSE(shown.isEmpty()) << c.name;
                EXPECT_NE(shown, "old word") << c.name;
                if (c.typed)
                    typeInto(editor, box, *c.typed);
            }
            typeInto(editor, "txtFullName", "Anna Jones");
            click(editor, "cmdOK");
        });
        EXPECT_TRUE(annaLogsInWith(c.logsIn)) << c.name;
        EXPECT_FALSE(annaLogsInWith(c.isRefused)) << c.name;
    }
}

TEST_F(UsersTest, SavingOnTheTitleBarsCloseComparesThePasswordsToo)
{
    editAnna([&](QWidget& editor) {
        typeInto(editor, "txtPwd", "new word");
        typeInto(editor, "txtPwdConfirm", "other word");
        prompts.expect("Do you want to save it?", QMessageBox::Yes);
        prompts.expect("The passwords don't match, please retype them.");
        editor.close();
        EXPECT_TRUE(editor.isVisible());

        typeInto(editor, "txtPwdConfirm", "NEW WORD");
        prompts.expect("Do you want to save it?", QMessageBox::Yes);
        editor.close();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_TRUE(annaLogsInWith("new word"));
}

TEST_F(UsersTest, AnAccountThatAnotherUserDeletedIsSaidToBeGoneAndLeavesTheList)
{
    frmUsers users(nullptr);
    selectAnna(users);
    ASSERT_TRUE(otherSession()->DeleteUser(anna->ID()));
    prompts.expect("This user was deleted by another user.");
    click(users, "cmdProperties");
    EXPECT_FALSE(listedIDs(users).contains(anna->ID()));
    EXPECT_FALSE(listedIDs(users).isEmpty());
}

TEST_F(UsersTest, AnAccountThatAnotherUserDeletedWhileItWasEditedIsNotSaved)
{
    bool stayedOpen = false;
    editAnna([&](QWidget& editor) {
        ASSERT_TRUE(otherSession()->DeleteUser(anna->ID()));
        typeInto(editor, "txtFullName", "Anna Jones");
        prompts.expect("This user was deleted by another user.");
        QTest::mouseClick(&child<QPushButton>(editor, "cmdOK"), Qt::LeftButton);
        stayedOpen = editor.isVisible();
        click(editor, "cmdCancel");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(rowCount(QString("Users WHERE USR_ID = %1").arg(anna->ID())), 0);
    EXPECT_EQ(rowCount("Users WHERE USR_FullName = 'Anna Jones'"), 0);
}

} // namespace
