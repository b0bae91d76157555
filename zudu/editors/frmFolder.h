#pragma once

#include "zudu/editors/RecordDialog.h"

class CFolder;
class ChoiceBox;
class QLineEdit;
class QPlainTextEdit;

/// Edits a folder's name and description, and the item type of a new one.
class frmFolder : public RecordDialog {
public:
    frmFolder(CFolder& folder, QWidget* parent);

private:
    void LoadObjectInControls();
    void UpdateObjectFromControls() override;

    CFolder& mFolder;
    QLineEdit* mName;
    ChoiceBox* mItemsType;
    QPlainTextEdit* mDescription;
};
