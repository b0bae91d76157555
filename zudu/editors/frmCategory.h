#pragma once

#include "zudu/editors/RecordDialog.h"

class CCategory;
class QLineEdit;

/// Edits a category's name and its two colours. The category must be bound to the session.
class frmCategory : public RecordDialog {
public:
    frmCategory(CCategory& category, QWidget* parent);

private:
    class ColorBox;

    void UpdateObjectFromControls() override;
    bool mayBeSaved() override;

    CCategory& mCategory;
    QLineEdit* mName;
    ColorBox* mColor;
    ColorBox* mBackColor;
};
