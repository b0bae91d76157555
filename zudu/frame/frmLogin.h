#pragma once

#include <QDialog>

#include <memory>

class CUser;
class QCheckBox;
class QLabel;
class QLineEdit;

/// Asks for a name and a password until they match a user of the open database, and remembers them as asked.
class frmLogin : public QDialog {
public:
    explicit frmLogin(QWidget* parent);

    /// Shows the dialog. Null when it was cancelled.
    std::shared_ptr<CUser> ask();

    void accept() override;

private:
    void remember() const;

    QLineEdit* mUserName;
    QLineEdit* mPassword;
    QCheckBox* mRememberPassword;
    QLabel* mHelp;
    std::shared_ptr<CUser> mUser;
};
