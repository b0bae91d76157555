#pragma once

#include "zudu/editors/RecordDialog.h"

class CPhoneLog;
class QLineEdit;
class QPlainTextEdit;

/// Edits the subject and notes of one logged call; the rest is shown only. The name and company are shown as given.
///
/// exec() gives Accepted exactly when the call was saved.
class frmPhoneCall : public RecordDialog {
public:
    frmPhoneCall(CPhoneLog& call, const QString& contactName, const QString& company, QWidget* parent);

private:
    void UpdateObjectFromControls() override;

    CPhoneLog& mCall;
    QLineEdit* mSubject;
    QPlainTextEdit* mNotes;
};
