#pragma once

#include "zudu/editors/RecordDialog.h"

class CUser;
class QComboBox;
class QLineEdit;

/// Edits a user account, which must be bound to the session. The password stays as it is unless its boxes are edited.
class frmUserProperties : public RecordDialog {
public:
    frmUserProperties(CUser& user, QWidget* parent);

    void accept() override;

private:
    void UpdateObjectFromControls() override;
    bool mayBeSaved() override;
    bool passwordsMatch();

    CUser& mUser;
    QLineEdit* mName;
    QLineEdit* mPassword;
    QLineEdit* mConfirmation;
    QLineEdit* mFullName;
    QLineEdit* mEmail;
    QComboBox* mType;
};
